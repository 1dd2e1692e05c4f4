#pragma once

#include <cstdint>

#include "panel/model/link/link_shared.h"

namespace kelvor::link {

// Copies a valid status frame (331 bytes, CRC checked) into the status image value by value,
// confirms the change requests it echoes and asks for the repaints of what changed.
void DecodeStatusFrame(const uint8_t* frame, LinkShared& shared);

}  // namespace kelvor::link
