#include "remote/common/sparkplug/host_state.h"

#include <nlohmann/json.hpp>

namespace kelvor::sparkplug {

std::string HostStateTopic(std::string_view hostId) {
  return "spBv1.0/STATE/" + std::string(hostId);
}

std::string EncodeHostState(const HostState& state) {
  return nlohmann::json{{"online", state.online}, {"timestamp", state.timestamp}}.dump();
}

std::optional<HostState> DecodeHostState(std::string_view json) {
  // Anything but one object with a boolean "online" and a whole "timestamp" is not a STATE of
  // ours: the words ONLINE/OFFLINE of older hosts, or a message cut short, leave the host as it
  // was. Other members a host adds are let be.
  const nlohmann::json state = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!state.is_object()) return std::nullopt;
  const auto online = state.find("online");
  const auto timestamp = state.find("timestamp");
  if (online == state.end() || !online->is_boolean()) return std::nullopt;
  if (timestamp == state.end() || !timestamp->is_number_unsigned()) return std::nullopt;
  return HostState{online->get<bool>(), timestamp->get<uint64_t>()};
}

}  // namespace kelvor::sparkplug
