#pragma once
// Whether the node may publish, as its primary host's STATE says. A host that historises the
// data and is not subscribed yet would still have the broker acknowledge every message sent, and
// the spool let go of them: with a primary host named, the node publishes (birth, live values,
// spool) only while that host says it is online, and keeps spooling otherwise. Each session
// starts not knowing: the broker hands over the retained STATE right after the subscription. A
// STATE older than the last one heard is an old session's late will and counts for nothing.
// Without a primary host (a broker shared with a host that announces no STATE) the node
// publishes whenever it is connected.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvor::telemetry {

class PrimaryHost {
 public:
  enum class Change { kNone, kCameOnline, kWentOffline };

  explicit PrimaryHost(std::string hostId);

  bool named() const { return !hostId_.empty(); }
  const std::string& hostId() const { return hostId_; }

  // A new session: the host's state is not known until its STATE arrives.
  void OnSession();
  Change OnState(std::string_view payload);
  bool MayPublish() const;

 private:
  std::string hostId_;
  std::optional<bool> online_;
  std::optional<uint64_t> lastTimestamp_;  // kept across sessions: the host's own clock
};

}  // namespace kelvor::telemetry
