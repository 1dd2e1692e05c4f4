#include "panel/link/change_request_builder.h"

namespace kelvor::link {

// No change request is raised yet, so every cycle sends a poll.
bool BuildChangeRequestFrame(uint8_t*, LinkShared&) { return false; }

}  // namespace kelvor::link
