#include "panel/link/status_decoder.h"

namespace kelvor::link {

// The values of the frame are not taken yet: the image keeps its start values until the
// decoding of the status values is in place.
void DecodeStatusFrame(const uint8_t*, LinkShared&) {}

}  // namespace kelvor::link
