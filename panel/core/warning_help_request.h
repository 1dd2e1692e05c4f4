#pragma once
// Which warning the warning help dialog (169) shows when a window other than the warning window
// opens it. The shutdown history fills it from a row's four hex digits and sets the mark for as
// long as the help it opened is up: the help's own 100 ms check closes a help that no current
// warning asks for, unless the mark says the history asked for it.

#include <cstdint>

namespace kelvor::core {

struct WarningHelpRequest {
  uint8_t nodeId = 0;
  uint8_t warningId = 0;
  bool openedFromHistory = false;
};

}  // namespace kelvor::core
