/*
 * Expands the shared row list twice: first into a forward declaration of each maker function in
 * its own namespace, then into the constant table that both lookups read.
 */
#include "panel/app/dialog_registry.h"

#include "panel/history/history_window.h"
#include "panel/logs/data_logger_dialog.h"
#include "panel/model/link/dialog_rows.h"
#include "panel/service/software_info_dialog.h"
#include "platform/widgets/ce_dialog.h"

#define KELVOR_DECLARE_MAKER(resource, name, space, maker, owner, live, refresh, way_out) \
  namespace kelvor::space {                                                               \
  kit::DialogMaker maker;                                                                 \
  }
KELVOR_DIALOG_ROWS(KELVOR_DECLARE_MAKER)
#undef KELVOR_DECLARE_MAKER

namespace kelvor::app {
namespace {

// Rows fill DialogEntry by position, so this order must follow its fields; name and live are
// accepted but unused here.
#define KELVOR_DIALOG_ENTRY(resource, name, space, maker, owner, live, refresh, way_out) \
  {resource, &space::maker, owner, refresh, way_out},
const kit::DialogEntry kDialogs[] = {KELVOR_DIALOG_ROWS(KELVOR_DIALOG_ENTRY)};
#undef KELVOR_DIALOG_ENTRY

}  // namespace

std::span<const kit::DialogEntry> DialogTable() {
  return kDialogs;
}

// Linear search; null for an unknown number, which OpenDialog turns into false.
const kit::DialogEntry* FindDialog(int resource) {
  for (const kit::DialogEntry& e : kDialogs) {
    if (e.resource == resource) return &e;
  }
  return nullptr;
}

}  // namespace kelvor::app
