/*
 * Follows the primary host's STATE messages and reports only the moments when the host comes
 * online or goes offline.
 */
#include "remote/telemetry/primary_host.h"

#include "remote/common/sparkplug/host_state.h"

namespace kelvor::telemetry {

PrimaryHost::PrimaryHost(std::string hostId) : hostId_(std::move(hostId)) {}

void PrimaryHost::OnSession() {
  online_.reset();
}

PrimaryHost::Change PrimaryHost::OnState(std::string_view payload) {
  const auto state = sparkplug::DecodeHostState(payload);
  if (!named() || !state) return Change::kNone;
  // An equal timestamp passes, so the same retained STATE counts again after a reconnect.
  if (lastTimestamp_ && state->timestamp < *lastTimestamp_) return Change::kNone;
  lastTimestamp_ = state->timestamp;
  // Unknown counts as offline: a session's first STATE reports kCameOnline if online, and kNone if
  // offline.
  const bool wasOnline = online_.value_or(false);
  online_ = state->online;
  if (state->online == wasOnline) return Change::kNone;
  return state->online ? Change::kCameOnline : Change::kWentOffline;
}

bool PrimaryHost::MayPublish() const {
  return !named() || online_.value_or(false);
}

}  // namespace kelvor::telemetry
