#pragma once
// What a notice says: which dryer, what happened, when (UTC), and the warning's text.

#include <string>

#include "remote/fleet/history_store.h"
#include "remote/fleet/notice_sender.h"

namespace kelvor::fleet {

// `warningText` in the fleet's language; `repeat` counts the notices of this alarm sent before.
Notice ComposeNotice(const std::string& group, const StoredAlarm& alarm,
                     const std::string& warningText, int repeat);

std::string EventName(AlarmEvent event);
std::string UtcTime(uint64_t ms);

}  // namespace kelvor::fleet
