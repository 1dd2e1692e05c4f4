#pragma once
// Every dialog of the panel by its resource number, made from its row in
// panel/model/link/dialog_rows.h: the function that makes it (each dialog is a file of its own),
// the window it opens over, what the ticks refresh in it and its way out. Menus, deferred commands
// and panel-shot open dialogs through this table.

#include <span>

#include "panel/kit/dialog_maker.h"

namespace kelvor::app {

std::span<const kit::DialogEntry> DialogTable();
const kit::DialogEntry* FindDialog(int resource);

}  // namespace kelvor::app
