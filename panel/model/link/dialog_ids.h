#pragma once
// The dialogs' names and the repaint bits of the live ones, made from their rows: the link
// raises a dialog's bit without knowing the dialog, and a screen opens one by its name.

#include <array>
#include <cstddef>
#include <cstdint>

#include "panel/model/link/dialog_rows.h"
#include "panel/model/link/status_offsets.h"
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

// Status bytes a live dialog shows: `status::kX` for one byte, `Bytes(status::kX, n)` for n.
struct Watched {
  constexpr Watched() : offset(0), count(0) {}
  constexpr Watched(size_t first, size_t count = 1)
      : offset(static_cast<uint16_t>(first)), count(static_cast<uint16_t>(count)) {}
  uint16_t offset;
  uint16_t count;
};
constexpr Watched Bytes(size_t first, size_t count) {
  return {first, count};
}

inline constexpr size_t kMostWatched = 24;
struct LiveDialog {
  uint32_t bit = 0;  // 0: not live, no status value repaints it
  std::array<Watched, kMostWatched> watched{};
  size_t count = 0;
};

// A live dialog: bit n of the window requests, raised when one of the watched bytes changes.
// (A dialog may also be repainted by a rule of the status decoding or while a request it
// sends is pending; those name its bit where they are.)
template <class... Items>
constexpr LiveDialog Live(int bit, Items... watched) {
  static_assert(sizeof...(watched) <= kMostWatched, "raise kMostWatched");
  LiveDialog live{1u << bit, {Watched(watched)...}, sizeof...(watched)};
  return live;
}
inline constexpr LiveDialog kNotLive{};

struct DialogRepaint {
  DialogId dialog;
  LiveDialog live;
};

#define KELVOR_DIALOG_REPAINT(resource, name, space, maker, owner, live, refresh, way_out) \
  {DialogId::name, live},
inline constexpr DialogRepaint kDialogRepaints[] = {KELVOR_DIALOG_ROWS(KELVOR_DIALOG_REPAINT)};
#undef KELVOR_DIALOG_REPAINT

constexpr uint32_t RepaintBitOf(DialogId dialog) {
  for (const DialogRepaint& row : kDialogRepaints) {
    if (row.dialog == dialog) return row.live.bit;
  }
  return 0;
}

// The bits of the live dialogs that show any of the `width` status bytes from `offset`.
constexpr uint32_t DialogsWatching(size_t offset, size_t width) {
  uint32_t bits = 0;
  for (const DialogRepaint& row : kDialogRepaints) {
    for (size_t i = 0; i < row.live.count; ++i) {
      const Watched& w = row.live.watched[i];
      if (w.offset < offset + width && offset < size_t{w.offset} + w.count) bits |= row.live.bit;
    }
  }
  return bits;
}

namespace detail {
constexpr bool DialogRepaintBitsAreTheirOwn() {
  uint32_t taken = (1u << kFirstDialogRepaintBit) - 1;
  for (const DialogRepaint& row : kDialogRepaints) {
    if (row.live.bit & taken) return false;
    taken |= row.live.bit;
  }
  return true;
}
}  // namespace detail
static_assert(detail::DialogRepaintBitsAreTheirOwn(),
              "each live dialog needs a repaint bit of its own, above the permanent windows'");

}  // namespace kelvor::link
