#pragma once
// The dialogs' names and the repaint bits of the live ones, made from their rows: the link
// raises a dialog's bit without knowing the dialog, and a screen opens one by its name.

#include <cstdint>

#include "panel/model/link/dialog_rows.h"
#include "panel/model/link/window_requests.h"

namespace kelvor::link {

namespace dialog_ids {
// Unscoped so that a name stands for its resource number where a number is asked for.
#define KELVOR_DIALOG_ID(resource, name, space, maker, owner, live, refresh, way_out) \
  name = resource,
enum DialogId : int { KELVOR_DIALOG_ROWS(KELVOR_DIALOG_ID) };
#undef KELVOR_DIALOG_ID
}  // namespace dialog_ids
using dialog_ids::DialogId;

// The window request bits below this one belong to the permanent windows.
inline constexpr int kFirstDialogRepaintBit = 12;
static_assert(kRepaintMoistureButton < (1u << kFirstDialogRepaintBit),
              "the permanent windows' repaint bits stay below the live dialogs'");

constexpr uint32_t Live(int bit) {
  return 1u << bit;
}
inline constexpr uint32_t kNotLive = 0;

struct DialogRepaint {
  DialogId dialog;
  uint32_t bit;  // kNotLive: no status value repaints it
};

#define KELVOR_DIALOG_REPAINT(resource, name, space, maker, owner, live, refresh, way_out) \
  {DialogId::name, live},
inline constexpr DialogRepaint kDialogRepaints[] = {KELVOR_DIALOG_ROWS(KELVOR_DIALOG_REPAINT)};
#undef KELVOR_DIALOG_REPAINT

constexpr uint32_t RepaintBitOf(DialogId dialog) {
  for (const DialogRepaint& row : kDialogRepaints) {
    if (row.dialog == dialog) return row.bit;
  }
  return kNotLive;
}

namespace detail {
constexpr bool DialogRepaintBitsAreTheirOwn() {
  uint32_t taken = Live(kFirstDialogRepaintBit) - 1;
  for (const DialogRepaint& row : kDialogRepaints) {
    if (row.bit & taken) return false;
    taken |= row.bit;
  }
  return true;
}
}  // namespace detail
static_assert(detail::DialogRepaintBitsAreTheirOwn(),
              "each live dialog needs a repaint bit of its own, above the permanent windows'");

}  // namespace kelvor::link
