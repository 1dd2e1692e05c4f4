#include "remote/fleet/notice_board.h"

#include <algorithm>

namespace kelvor::fleet {

bool IsNoticed(AlarmEvent event) {
  return event == AlarmEvent::kWarning || event == AlarmEvent::kShutdown ||
         event == AlarmEvent::kOffline;
}

bool NoticeBoard::Raise(int64_t alarmId, const std::string& node, AlarmEvent event, int warning,
                        uint64_t nowMs) {
  if (open_.contains(alarmId)) return false;
  const Key key{node, event, warning};
  const bool alreadyOut = std::any_of(open_.begin(), open_.end(),
                                      [&](const auto& entry) { return entry.second.key == key; });
  open_[alarmId] = {key, nowMs};
  return !alreadyOut;
}

void NoticeBoard::Acknowledge(int64_t alarmId) {
  const auto it = open_.find(alarmId);
  if (it == open_.end()) return;
  const Key key = it->second.key;
  open_.erase(it);
  // One acknowledgement answers the notices of the same dryer and kind it stood for.
  std::erase_if(open_, [&](const auto& entry) { return entry.second.key == key; });
}

std::vector<int64_t> NoticeBoard::Due(uint64_t nowMs) {
  std::vector<int64_t> due;
  std::vector<Key> seen;
  for (auto& [id, pending] : open_) {
    if (std::find(seen.begin(), seen.end(), pending.key) != seen.end()) continue;
    seen.push_back(pending.key);
    // A clock set back starts the period again rather than holding the repeat for ever.
    if (nowMs < pending.lastSentMs || nowMs - pending.lastSentMs >= repeatMs_) {
      pending.lastSentMs = nowMs;
      due.push_back(id);
    }
  }
  return due;
}

}  // namespace kelvor::fleet
