/*
 * Turns the panel's running state into self-contained stream messages. Texts become UTF-8 and
 * times are narrowed to the stream's field widths, while MakeSnapshot copies the whole status
 * image, so encoding needs nothing more from the link or the language texts.
 */
#include "panel/model/stream/stream_messages_of_panel.h"

#include "common/languages.h"
#include "common/utf.h"
#include "panel/model/language/warning_help_text.h"
#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_offsets.h"

namespace kelvor::stream {

status_stream::PanelTime ToPanelTime(const platform::LocalTime& t) {
  return {static_cast<uint16_t>(t.year),  static_cast<uint8_t>(t.month),
          static_cast<uint8_t>(t.day),    static_cast<uint8_t>(t.hour),
          static_cast<uint8_t>(t.minute), static_cast<uint8_t>(t.second)};
}

status_stream::Snapshot MakeSnapshot(const link::LinkShared& shared, int languageIndex,
                                     const platform::LocalTime& now, bool linkConnected,
                                     uint32_t secondsSinceFrame) {
  status_stream::Snapshot s;
  s.time = ToPanelTime(now);
  s.linkConnected = linkConnected;
  s.secondsSinceFrame = secondsSinceFrame;
  s.languageIndex = static_cast<uint8_t>(languageIndex);
  s.languageCode = std::string(Language(languageIndex).folderCode);
  for (size_t i = 0; i < s.image.size(); ++i) s.image[i] = shared.image.Get(i);
  // Tested on the copied image, so the option always matches the bytes sent with it.
  if (s.image[link::status::kPanelOptions] & link::status::kSiUnits)
    s.options |= status_stream::kOptionSiUnits;
  return s;
}

status_stream::Warning MakeWarning(uint8_t nodeId, uint8_t warningId,
                                   language::LanguageTexts& texts) {
  status_stream::Warning w;
  w.nodeId = nodeId;
  w.warningId = warningId;
  // With no warning in force the node id is kept, but no texts are looked up.
  if (warningId == 0) return w;
  std::array<char16_t, 150> text{};
  texts.GetWarningText(nodeId, warningId, text.data());
  w.text = Utf16ToUtf8(text.data());
  const language::WarningHelpText help = language::ReadWarningHelpText(texts, nodeId, warningId);
  w.helpPath = help.cePath;
  for (const std::u16string& line : help.lines) {
    // The separator depends on the text gathered so far, not on the line number: "", "A", "B"
    // gives "A\nB", while "A", "", "B" keeps its blank line.
    if (!w.helpText.empty()) w.helpText += '\n';
    w.helpText += Utf16ToUtf8(line);
  }
  return w;
}

status_stream::HistoryRecord MakeHistoryRecord(const history::ShutdownRecord& record) {
  return {Utf16ToUtf8(record.shutdownText), Utf16ToUtf8(record.nodeName), ToPanelTime(record.time)};
}

}  // namespace kelvor::stream
