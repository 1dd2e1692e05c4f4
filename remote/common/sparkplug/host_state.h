#pragma once
// A host application's STATE: spBv1.0/STATE/<host id>, a retained JSON object
// {"online":true|false,"timestamp":<UTC ms>}. The timestamp names the host's session: the
// online message and the will of one session carry the same one, so that an edge node can tell
// a late will of an old session from the death of the current one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvor::sparkplug {

// The host id kelvor-fleet announces and kelvor-telemetry waits for unless told otherwise.
inline constexpr char kDefaultHostId[] = "kelvor-fleet";

struct HostState {
  bool online = false;
  uint64_t timestamp = 0;

  bool operator==(const HostState&) const = default;
};

std::string HostStateTopic(std::string_view hostId);

std::string EncodeHostState(const HostState& state);

// nullopt unless `json` is one object with a boolean "online" and a whole-number "timestamp";
// other members are passed over.
std::optional<HostState> DecodeHostState(std::string_view json);

}  // namespace kelvor::sparkplug
