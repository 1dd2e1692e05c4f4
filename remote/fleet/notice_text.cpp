/*
 * Turns a stored alarm into the three forms a notice carries: subject, plain text body and JSON.
 * ComposeNotice words the event once and uses that phrase in both subject and body, while the JSON
 * takes the short name from EventName and the raw numbers. Nothing is kept between calls, so the
 * same arguments give the same notice.
 */
#include "remote/fleet/notice_text.h"

#include <ctime>

#include "remote/common/text_escape.h"

namespace kelvor::fleet {

using remote::JsonString;

// These names also go out as the JSON "event" value, so rewording one changes what a webhook
// receives.
std::string EventName(AlarmEvent event) {
  switch (event) {
    case AlarmEvent::kWarning:
      return "warning";
    case AlarmEvent::kCleared:
      return "warning cleared";
    case AlarmEvent::kShutdown:
      return "shutdown";
    case AlarmEvent::kOffline:
      return "offline";
    case AlarmEvent::kOnline:
      return "online";
  }
  return "alarm";
}

std::string UtcTime(uint64_t ms) {
  // Milliseconds are cut off, not rounded: 1999 gives 1970-01-01 00:00:01 UTC.
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return buffer;
}

Notice ComposeNotice(const std::string& group, const StoredAlarm& alarm,
                     const std::string& warningText, int repeat) {
  const std::string dryer = group + "/" + alarm.node;
  std::string what;
  switch (alarm.event) {
    case AlarmEvent::kShutdown:
      what = "shut down: " + warningText;
      break;
    case AlarmEvent::kWarning:
      what = "warning: " + warningText;
      break;
    case AlarmEvent::kOffline:
      what = "silent: the dryer's panel no longer reports";
      break;
    default:
      what = EventName(alarm.event);
  }
  Notice notice;
  notice.alarmId = alarm.id;
  // A repeated offline alarm of dryer d1 in group g reads "[repeat] Dryer g/d1 silent: the dryer's
  // panel no longer reports"; with repeat 0 the prefix is empty.
  notice.subject = (repeat > 0 ? "[repeat] " : "") + std::string("Dryer ") + dryer + " " + what;
  notice.body =
      "Dryer: " + dryer + "\nWhat: " + what + "\nWhen: " + UtcTime(alarm.timestamp) + "\n";
  if (alarm.event == AlarmEvent::kShutdown && !alarm.text.empty())
    notice.body += "Shutdown record: " + alarm.text + "\n";
  if (alarm.event == AlarmEvent::kWarning || alarm.event == AlarmEvent::kShutdown)
    notice.body += "Warning " + std::to_string(alarm.warning) + " of board " +
                   std::to_string(alarm.warningNode) + "\n";
  notice.body += "\nAcknowledge it on the fleet dashboard to stop the repeats.\n";
  // Strings pass through JsonString for quoting; numbers are written bare. All fields are present
  // for every event, even those the body leaves out.
  notice.json =
      "{\"alarm\":" + std::to_string(alarm.id) + ",\"group\":" + JsonString(group) +
      ",\"dryer\":" + JsonString(alarm.node) + ",\"event\":" + JsonString(EventName(alarm.event)) +
      ",\"time\":" + JsonString(UtcTime(alarm.timestamp)) +
      ",\"time_ms\":" + std::to_string(alarm.timestamp) +
      ",\"warning\":" + std::to_string(alarm.warning) +
      ",\"warning_node\":" + std::to_string(alarm.warningNode) +
      ",\"text\":" + JsonString(warningText) + ",\"repeat\":" + std::to_string(repeat) + "}";
  return notice;
}

}  // namespace kelvor::fleet
