#pragma once
// What the panel's ticks do for an open dialog, named in its row: nothing, a step of the
// dialog each second, a step after the data logs took a record, or the dialog's
// statusChanged() when a flag the status decoding raised is up.

#include <atomic>
#include <cstdint>

#include "panel/model/link/link_shared.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::kit {

enum class RefreshCadence { kNone, kEverySecond, kAfterLogRecord, kOnDerivedFlag };

using DerivedFlag = std::atomic<uint8_t> link::StatusDerived::*;

struct DialogRefresh {
  RefreshCadence cadence = RefreshCadence::kNone;
  void (*step)(platform::CeDialog& dialog) = nullptr;
  DerivedFlag flag = nullptr;  // kOnDerivedFlag only
};

namespace detail {
template <auto kStep>
struct DialogStep;
template <class Dialog, void (Dialog::*kStep)()>
struct DialogStep<kStep> {
  static void Run(platform::CeDialog& dialog) {
    if (auto* d = dynamic_cast<Dialog*>(&dialog)) (d->*kStep)();
  }
};
inline void StatusChanged(platform::CeDialog& dialog) {
  dialog.statusChanged();
}
}  // namespace detail

inline constexpr DialogRefresh kNoRefresh{};
template <auto kStep>
inline constexpr DialogRefresh EverySecond{RefreshCadence::kEverySecond,
                                           &detail::DialogStep<kStep>::Run};
template <auto kStep>
inline constexpr DialogRefresh AfterLogRecord{RefreshCadence::kAfterLogRecord,
                                              &detail::DialogStep<kStep>::Run};
template <DerivedFlag kFlag>
inline constexpr DialogRefresh OnDerivedFlag{RefreshCadence::kOnDerivedFlag, &detail::StatusChanged,
                                             kFlag};

}  // namespace kelvor::kit
