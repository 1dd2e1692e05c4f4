#pragma once
// The burner mode bytes of the six fan/heaters (#1 at offset 106 down to #6 at 101) and the
// air switch testing that bit 2 of each switches off, for the dialogs that change them.

#include <cstddef>
#include <cstdint>

#include "panel/model/link/change_requests.h"
#include "panel/model/link/status_bits.h"

namespace kelvor::link {
struct LinkShared;
class SharedBytes;
}  // namespace kelvor::link

namespace kelvor::rules {

// Status offset and change request of fan/heater #(heater + 1).
size_t BurnerModeOffset(size_t heater);
link::ChangeRequest BurnerModeRequest(size_t heater);

// How many fan/heaters the count index says are fitted (#1 up): 1, 2, 3, 4 or 6; 0 for an index
// the dryer should not send.
size_t FittedFanHeaters(uint8_t countIndex);

// Some fan/heater has its air switch testing off.
bool AnyAirSwitchTestingDisabled(const link::SharedBytes& image);
// Bit 3 of fan/heater flags byte #1: the dryer does not let the testing be changed.
bool AirSwitchTestingLocked(const link::SharedBytes& image);

// Sets or clears bit 2 of the fitted fan/heaters' burner mode bytes, and only theirs, and raises
// their requests.
void SetAirSwitchTestingDisabled(link::LinkShared& shared, bool disabled);

}  // namespace kelvor::rules
