/*
 * Maps a zero-based fan/heater number to its burner mode byte and change request, and reads or
 * changes the air switch testing bit across them. SetAirSwitchTestingDisabled joins the count
 * lookup to the request mapping, so it raises requests for fitted units only.
 */
#include "panel/model/rules/fan_heater_bytes.h"

#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"

namespace kelvor::rules {
namespace {}  // namespace

size_t BurnerModeOffset(size_t heater) {
  // The bytes run downwards: heater 0 gives kBurnerModes + 5 and heater 5 gives kBurnerModes
  // itself, so heater must stay within 0 to 5.
  return link::status::kBurnerModes + 5 - heater;
}

link::ChangeRequest BurnerModeRequest(size_t heater) {
  return static_cast<link::ChangeRequest>(static_cast<size_t>(link::ChangeRequest::kBurnerMode1) -
                                          heater);
}

size_t FittedFanHeaters(uint8_t countIndex) {
  static constexpr size_t kFitted[] = {1, 2, 3, 4, 6};
  return countIndex < std::size(kFitted) ? kFitted[countIndex] : 0;
}

bool AnyAirSwitchTestingDisabled(const link::SharedBytes& image) {
  for (size_t h = 0; h < 6; ++h) {
    const int n = static_cast<int>(h) + 1;
    if (link::StatusView(image).BurnerModeByte(n) & link::status::kAirSwitchTestingDisabled)
      return true;
  }
  return false;
}

bool AirSwitchTestingLocked(const link::SharedBytes& image) {
  return link::StatusView(image).AirSwitchTestingLocked();
}

void SetAirSwitchTestingDisabled(link::LinkShared& shared, bool disabled) {
  const size_t fitted = FittedFanHeaters(link::StatusView(shared.image).FanHeaterCountIndex());
  // An unknown count index makes fitted 0, and then no request is raised.
  for (size_t h = 0; h < fitted; ++h) {
    link::RaiseSettingBits(shared, BurnerModeRequest(h),
                           disabled ? link::status::kAirSwitchTestingDisabled : 0,
                           disabled ? 0 : link::status::kAirSwitchTestingDisabled);
  }
}

}  // namespace kelvor::rules
