/*
 * Makes a menu's picture buttons, ties their pictures to the language texts and finds a button
 * again by its command.
 */
#include "panel/kit/menu_button.h"

#include "panel/resources/held_language_bitmaps.h"
#include "platform/widgets/bitmap_button.h"
#include "platform/widgets/ce_window.h"

namespace kelvor::kit {

platform::BitmapButton* MakeMenuButton(platform::CeWindow* menu, language::LanguageTexts& texts,
                                       const MenuButtonSpec& spec) {
  // With the client area starting at (3, 25), a place at (10, 10) becomes (13, 35) in the window.
  const QRect place = spec.place.translated(menu->clientRect().topLeft());
  auto* button = new platform::BitmapButton(menu, spec.command, spec.name, place);
  // The callback keeps a bare pointer, so it must not run once the button is deleted.
  language::HoldLanguageBitmap(texts, button, spec.languageBitmap, [button](const QImage& image) {
    button->setPicture(image);
    button->update();
  });
  return button;
}

platform::BitmapButton* FindMenuButton(const QWidget* menu, int command) {
  for (auto* b : menu->findChildren<platform::BitmapButton*>()) {
    if (b->commandId() == command) return b;
  }
  return nullptr;
}

}  // namespace kelvor::kit
