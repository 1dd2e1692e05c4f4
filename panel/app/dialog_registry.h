#pragma once
// Every dialog of the panel by its resource number: the function that makes it (each dialog is
// a file of its own) and the window it opens over. Menus, deferred commands and panel-shot open
// dialogs through this table; a new dialog is its file and one row here.

#include <span>

#include "panel/kit/dialog_maker.h"

namespace kelvor::app {

std::span<const kit::DialogEntry> DialogTable();
const kit::DialogEntry* FindDialog(int resource);

}  // namespace kelvor::app
