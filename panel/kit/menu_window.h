#pragma once
// A menu made from a table of rows. A row is one button: its place, picture and window text, the
// condition on the dryer it shows under and where a press leads. The window lays the rows out,
// shows and hides them as the dryer's options and state change, and carries a press to its target.

#include <QRect>
#include <optional>
#include <span>
#include <variant>

#include "panel/kit/panel_window.h"
#include "platform/widgets/ce_window.h"

namespace kelvor::link {
class StatusView;
}
namespace kelvor::platform {
class BitmapButton;
}

namespace kelvor::kit {

struct PanelContext;
class MenuWindow;

// A dialog by resource number. It opens over the window its registry row names; else over the
// permanent window `over`, else over the menu.
struct DialogTarget {
  int resource;
  std::optional<PanelWindow> over = std::nullopt;
};
// Another full-screen window in place of the menu.
struct ScreenTarget {
  PanelWindow window;
};
// What only this menu does (a road of several steps, a choice sent to the dryer).
using MenuAction = void (*)(MenuWindow& menu);
using MenuTarget = std::variant<DialogTarget, ScreenTarget, MenuAction>;

// A picture of the operator's language, which follows the language choice, or one of the
// program's own.
struct LanguagePicture {
  int number;
};
struct ResourcePicture {
  int number;
};
using MenuPicture = std::variant<LanguagePicture, ResourcePicture>;

// Whether a row is offered for the dryer as its status image describes it now.
using ShowCondition = bool (*)(const link::StatusView& dryer);

struct MenuRow {
  int button;   // the command the button gives
  QRect place;  // client coordinates
  MenuPicture picture;
  const char* text;  // the button's window text, drawn where its picture is missing
  MenuTarget target;
  ShowCondition shownWhen = nullptr;  // always shown when null
};

struct MenuTemplate {
  unsigned caption;  // language text number
  std::span<const MenuRow> rows;
};

class MenuWindow : public platform::CeWindow {
  Q_OBJECT
 public:
  MenuWindow(QWidget* parent, const QString& className, const QString& caption, const QRect& place,
             const platform::WindowStyle& style, PanelContext& context, MenuTemplate menu);

  // The row's button, or nullptr.
  platform::BitmapButton* button(int command) const;
  PanelContext& context() const { return context_; }

  // A press of the row `command`; a row the dryer does not offer now does nothing.
  void onCommand(int command);
  // The caption in the current language and each row shown or hidden by its condition: on the
  // 1 s tick, whenever the menu is shown and after every press (a dialog may have changed what
  // the dryer offers).
  void AdaptToDryer();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const MenuRow* RowOf(int command) const;
  void Follow(const MenuTarget& target);

  PanelContext& context_;
  MenuTemplate menu_;
};

}  // namespace kelvor::kit
