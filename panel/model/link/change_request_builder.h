#pragma once

#include <cstdint>

#include "panel/model/link/link_shared.h"

namespace kelvor::link {

// The longest change request frame: 110 bytes before its CRC.
inline constexpr size_t kSendBufferLength = 112;

// Fills the length byte, the item count and the items of the pending change requests into the
// send buffer; true when there is anything to send. The caller appends the CRC.
bool BuildChangeRequestFrame(uint8_t* sendBuffer, LinkShared& shared);

}  // namespace kelvor::link
