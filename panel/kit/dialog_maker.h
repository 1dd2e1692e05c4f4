#pragma once
// How a dialog is made and run. Each dialog is a file of its own with one maker; the program's
// table lists the makers by resource number, and a screen that opens another dialog by number
// asks the context, so no screen needs to know every other one.

#include <QWidget>
#include <memory>
#include <optional>

#include "panel/kit/dialog_refresh.h"
#include "panel/kit/panel_window.h"
#include "panel/model/link/change_requests.h"

namespace kelvor::platform {
class CeDialog;
}

namespace kelvor::kit {

struct PanelContext;

using DialogMaker = std::unique_ptr<platform::CeDialog>(QWidget* owner, PanelContext& context);

// The control that leaves a dialog without sending anything (0: the Escape key), and the one
// request a dialog may send as it opens, before the operator did anything.
struct DialogWayOut {
  int control;
  std::optional<link::ChangeRequest> sentOnOpening;
};
constexpr DialogWayOut LeaveBy(int control,
                               std::optional<link::ChangeRequest> sentOnOpening = std::nullopt) {
  return {control, sentOnOpening};
}
inline constexpr DialogWayOut kLeaveByEscape{0, std::nullopt};

struct DialogEntry {
  int resource;
  DialogMaker* make;
  std::optional<PanelWindow> owner;  // nullopt: the main window
  DialogRefresh refresh;
  DialogWayOut wayOut;
};

// The row of dialog `resource` in the program's table; nullptr when the program has none.
using DialogFinder = const DialogEntry* (*)(int resource);

// Makes the dialog and runs it modally over `owner`; returns when it is closed.
void RunDialog(const DialogEntry& entry, QWidget* owner, PanelContext& context);
// The same by resource number; false when the program has no such dialog.
bool RunDialog(int resource, QWidget* owner, PanelContext& context);
// Dialog `resource` made over `owner` but not run; null when the program has no such dialog.
std::unique_ptr<platform::CeDialog> MakeDialog(int resource, QWidget* owner, PanelContext& context);

}  // namespace kelvor::kit
