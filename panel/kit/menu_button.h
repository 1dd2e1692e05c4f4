#pragma once
// A menu entry of the full-screen menus: an owner-drawn push button in the window's client area
// that shows a language bitmap and follows the operator's language choice.

#include <QRect>
#include <QString>

class QWidget;

namespace kelvor::language {
class LanguageTexts;
}
namespace kelvor::platform {
class BitmapButton;
class CeWindow;
}  // namespace kelvor::platform

namespace kelvor::kit {

struct MenuButtonSpec {
  int command;
  const char* name;  // the button's text where its bitmap is missing
  int languageBitmap;
  QRect place;  // client coordinates
};

platform::BitmapButton* MakeMenuButton(platform::CeWindow* menu, language::LanguageTexts& texts,
                                       const MenuButtonSpec& spec);

// The menu's button with that command, or nullptr.
platform::BitmapButton* FindMenuButton(const QWidget* menu, int command);

}  // namespace kelvor::kit
