#pragma once
// Every dialog of the panel by its resource number: the function that makes it (each dialog is
// a file of its own) and the window it opens over. Menus, deferred commands and panel-shot open
// dialogs through this table; a new dialog is its file and one row here.

#include <QWidget>
#include <memory>
#include <optional>
#include <span>

#include "panel/core/permanent_windows.h"

namespace kelvor::platform {
class CeDialog;
}

namespace kelvor::core {

struct PanelContext;

using DialogMaker = std::unique_ptr<platform::CeDialog>(QWidget* owner, PanelContext& context);

struct DialogEntry {
  int resource;
  DialogMaker* make;
  std::optional<PanelWindow> owner;  // nullopt: the main window
};

std::span<const DialogEntry> DialogTable();
const DialogEntry* FindDialog(int resource);

// Makes the dialog and runs it modally over `owner`; returns when it is closed.
void RunDialog(const DialogEntry& entry, QWidget* owner, PanelContext& context);

}  // namespace kelvor::core
