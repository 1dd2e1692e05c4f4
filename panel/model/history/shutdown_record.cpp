/*
 * Turns node and warning numbers into the texts a shutdown record stores: the board's name, and
 * the warning line led by its ids in hex.
 */
#include "panel/model/history/shutdown_record.h"

#include <array>

namespace kelvor::history {

std::u16string_view ShutdownNodeName(int node) {
  static constexpr std::array<std::u16string_view, 16> kNames = {
      u"",
      u"DISPLAY I/O",
      u"FAN/HEATER #1",
      u"FAN/HEATER #2",
      u"FAN/HEATER #3",
      u"FAN/HEATER #4",
      u"FAN/HEATER #5",
      u"FAN/HEATER #6",
      u"FAN/HEATER INT #1",
      u"FAN/HEATER INT #2",
      u"FAN/HEATER INT #3",
      u"FAN/HEATER INT #4",
      u"FAN/HEATER INT #5",
      u"FAN/HEATER INT #6",
      u"MAIN I/O",
      u"MOISTURE CONT",
  };
  // Id 0 is in range and gives its own empty entry; a negative id is caught before the cast would
  // turn it into a huge index.
  if (node < 0 || static_cast<size_t>(node) >= kNames.size()) return {};
  return kNames[static_cast<size_t>(node)];
}

std::u16string ShutdownText(int node, int warning, std::u16string_view warningText) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  // Two hex digits per id, low byte only: node 9 and warning 5 give "0905", node 15 and warning 18
  // give "0F12".
  const char16_t prefix[] = {kHex[(node >> 4) & 0xF], kHex[node & 0xF], kHex[(warning >> 4) & 0xF],
                             kHex[warning & 0xF]};
  const std::u16string_view ids(prefix, 4);
  std::u16string text;
  if (warningText.substr(0, 4) == ids) {
    text = warningText;
  } else {
    text = ids;
    if (!warningText.empty()) {
      text += u' ';
      text += warningText;
    }
  }
  if (text.size() > kShutdownTextLimit) text.resize(kShutdownTextLimit);
  return text;
}

ShutdownRecord AutoStartAcceptedRecord(const platform::LocalTime& now) {
  return {u"User Accepted Auto-Start MC Setup", u"Global", now};
}

}  // namespace kelvor::history
