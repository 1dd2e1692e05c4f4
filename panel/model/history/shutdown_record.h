#pragma once
// One entry of the shutdown history: which warning (its text in the language of the moment),
// which board raised it, and when.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace kelvor::history {

inline constexpr size_t kShutdownTextLimit = 149;  // as the warning text lookup hands it out
inline constexpr std::string_view kHistoryDatePicture = "MMM dd',' yyy";  // "Oct 03, 2015"
inline constexpr std::string_view kHistoryTimePicture = "h':'mm tt";      // "7:05 AM"

struct ShutdownRecord {
  std::u16string shutdownText;  // begins with "NNWW": node id and warning id in hex
  std::u16string nodeName;
  platform::LocalTime time;

  bool operator==(const ShutdownRecord&) const = default;
};

// "DISPLAY I/O", "FAN/HEATER #1" ... "MOISTURE CONT"; empty for ids outside 1..15.
std::u16string_view ShutdownNodeName(int node);

// The warning text with its four hex digits in front. A board without warning texts, or a
// language file that lacks the line, still leaves the ids: "0905" alone, or "0905 " + text when
// the text does not begin with them. At most 149 characters.
std::u16string ShutdownText(int node, int warning, std::u16string_view warningText);

// The record made when the operator accepts the settings at the end of auto-start.
ShutdownRecord AutoStartAcceptedRecord(const platform::LocalTime& now);

}  // namespace kelvor::history
