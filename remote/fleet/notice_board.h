#pragma once
// When a notice goes out: once when an alarm arrives, not again for an alarm of the same
// dryer and kind that is already out and unacknowledged (a warning that flickers makes one
// notice), and again every repeat period until someone acknowledges it.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "remote/fleet/fleet_state.h"

namespace kelvor::fleet {

class NoticeBoard {
 public:
  explicit NoticeBoard(uint64_t repeatMs) : repeatMs_(repeatMs) {}

  // true when the alarm's notice is to go out now.
  bool Raise(int64_t alarmId, const std::string& node, AlarmEvent event, int warning,
             uint64_t nowMs);
  void Acknowledge(int64_t alarmId);
  // Alarms whose repeat is due; each counts as sent again.
  std::vector<int64_t> Due(uint64_t nowMs);
  size_t Open() const { return open_.size(); }

 private:
  using Key = std::tuple<std::string, AlarmEvent, int>;
  struct Pending {
    Key key;
    uint64_t lastSentMs;
  };
  uint64_t repeatMs_;
  std::map<int64_t, Pending> open_;
};

// Whether an alarm of this kind is told to a person (online again and a cleared warning are not).
bool IsNoticed(AlarmEvent event);

}  // namespace kelvor::fleet
