/*
 * Builds a menu's buttons from a table of rows and carries their presses to the rows' targets. The
 * constructor makes a button per row and connects it to onCommand, which looks the row up by
 * command, tests its condition, follows the target and then adapts the menu again. The template
 * holds a span, not a copy, so the row table must outlive the window.
 */
#include "panel/kit/menu_window.h"

#include "panel/kit/menu_button.h"
#include "panel/kit/navigator.h"
#include "panel/kit/panel_context.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_view.h"
#include "panel/resources/resource_bitmaps.h"
#include "platform/widgets/bitmap_button.h"

namespace kelvor::kit {
namespace {

platform::BitmapButton* MakeRowButton(MenuWindow* menu, language::LanguageTexts& texts,
                                      const MenuRow& row) {
  // The program's own picture is set once here; a language picture goes through MakeMenuButton,
  // which registers the button to receive its bitmap.
  if (const auto* own = std::get_if<ResourcePicture>(&row.picture)) {
    auto* button = new platform::BitmapButton(menu, row.button, row.text,
                                              row.place.translated(menu->clientRect().topLeft()));
    button->setPicture(resources::LoadResourceBitmap(own->number));
    return button;
  }
  const int picture = std::get<LanguagePicture>(row.picture).number;
  return MakeMenuButton(menu, texts, {row.button, row.text, picture, row.place});
}

}  // namespace

MenuWindow::MenuWindow(QWidget* parent, const QString& className, const QString& caption,
                       const QRect& place, const platform::WindowStyle& style,
                       PanelContext& context, MenuTemplate menu)
    : platform::CeWindow(parent, className, caption, place, style), context_(context), menu_(menu) {
  for (const MenuRow& row : menu_.rows) {
    connect(MakeRowButton(this, context_.texts, row), &platform::BitmapButton::command, this,
            &MenuWindow::onCommand);
  }
  AdaptToDryer();
}

platform::BitmapButton* MenuWindow::button(int command) const {
  return FindMenuButton(this, command);
}

const MenuRow* MenuWindow::RowOf(int command) const {
  for (const MenuRow& row : menu_.rows) {
    if (row.button == command) return &row;
  }
  return nullptr;
}

void MenuWindow::showEvent(QShowEvent* event) {
  // Adapted before the base class handles the event, so rows and caption are current when the menu
  // appears.
  AdaptToDryer();
  platform::CeWindow::showEvent(event);
}

void MenuWindow::AdaptToDryer() {
  setCaption(QString::fromStdU16String(context_.texts.Text(menu_.caption)));
  const link::StatusView dryer(context_.shared.image);
  for (const MenuRow& row : menu_.rows) {
    // The constructor made a button for every row, so the lookup finds one; rows without a
    // condition are left as they are.
    if (row.shownWhen) button(row.button)->setVisible(row.shownWhen(dryer));
  }
  update();
}

void MenuWindow::onCommand(int command) {
  const MenuRow* row = RowOf(command);
  if (!row) return;
  // The condition is tested again because the status image may have changed since the buttons were
  // last shown or hidden.
  if (!row->shownWhen || row->shownWhen(link::StatusView(context_.shared.image))) {
    Follow(row->target);
  }
  AdaptToDryer();
}

void MenuWindow::Follow(const MenuTarget& target) {
  Navigator& navigator = *context_.navigator;
  if (const auto* dialog = std::get_if<DialogTarget>(&target)) {
    navigator.OpenDialog(dialog->resource, dialog->over ? navigator.WindowOf(*dialog->over) : this);
  } else if (const auto* screen = std::get_if<ScreenTarget>(&target)) {
    hide();
    navigator.ShowFullScreen(screen->window);
  } else {
    // Only the third alternative is left here, so std::get cannot throw.
    std::get<MenuAction>(target)(*this);
  }
}

}  // namespace kelvor::kit
