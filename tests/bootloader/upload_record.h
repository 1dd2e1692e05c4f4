#pragma once
// A record of an upload as the boards and the technician see it: every frame written to the
// line ("TX"), every line the log receives ("+", or "~" for one that replaces the last), and
// each board's result at the end. Two runs that judge every answer alike give the same record,
// however their timing differs. Records of the tick path are kept under fixtures/ and compared
// with what the programmer does now.

#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "bootloader/upload/node_programmer.h"
#include "platform/serial_port.h"
#include "support/fixture_record.h"

namespace kelvor::testing {

// A frame as one line: short frames whole, a write command by its head and its CRC (which
// covers the 256 image bytes between).
inline std::string FrameText(std::span<const uint8_t> frame) {
  std::string text;
  char hex[4];
  auto put = [&](uint8_t b) {
    std::snprintf(hex, sizeof hex, "%s%02X", text.empty() ? "" : " ", b);
    text += hex;
  };
  if (frame.size() <= 8) {
    for (uint8_t b : frame) put(b);
    return text;
  }
  for (size_t i = 0; i < 3; ++i) put(frame[i]);
  text += " [" + std::to_string(frame.size() - 5) + " bytes]";
  put(frame[frame.size() - 2]);
  put(frame[frame.size() - 1]);
  return text;
}

inline const char* ResultName(boot::BoardResult r) {
  switch (r) {
    case boot::BoardResult::kNotAttempted:
      return "not attempted";
    case boot::BoardResult::kProgrammed:
      return "programmed";
    case boot::BoardResult::kFileUnreadable:
      return "file unreadable";
    case boot::BoardResult::kFileDamaged:
      return "file damaged";
    case boot::BoardResult::kRefused:
      return "refused";
    case boot::BoardResult::kNoAnswer:
      return "no answer";
    case boot::BoardResult::kUnconfirmed:
      return "unconfirmed";
    case boot::BoardResult::kStopped:
      return "stopped";
  }
  return "?";
}

// Passes everything to the line and writes each frame into the record.
class RecordingPort final : public platform::SerialPort {
 public:
  RecordingPort(platform::SerialPort& line, std::vector<std::string>& record)
      : line_(line), record_(record) {}
  ptrdiff_t Read(std::span<uint8_t> b) override { return line_.Read(b); }
  ptrdiff_t Write(std::span<const uint8_t> b) override {
    record_.push_back("TX " + FrameText(b));
    writes.emplace_back(b.begin(), b.end());
    return line_.Write(b);
  }
  void Purge() override { line_.Purge(); }
  void PurgeOutput() override { line_.PurgeOutput(); }

  std::vector<std::vector<uint8_t>> writes;

 private:
  platform::SerialPort& line_;
  std::vector<std::string>& record_;
};

inline void RecordLog(boot::ProgrammerLists& lists, std::vector<std::string>& record) {
  lists.logWatcher = [&record](const std::string& line, bool replaced) {
    record.push_back((replaced ? "~ " : "+ ") + line);
  };
}

inline void RecordResults(const boot::NodeProgrammer& programmer,
                          std::vector<std::string>& record) {
  for (int node : boot::kUploadOrder) {
    if (programmer.result(node) == boot::BoardResult::kNotAttempted) continue;
    record.push_back("RESULT " + std::string(NodeName(node)) + ": " +
                     ResultName(programmer.result(node)));
  }
}

// The record kept at KELVOR_SOURCE_DIR/tests/bootloader/fixtures/<name> (see FixtureAt).
inline std::vector<std::string> FixtureRecord(const std::string& name,
                                              const std::vector<std::string>& record,
                                              const std::string& header) {
  return FixtureAt(std::filesystem::path(KELVOR_SOURCE_DIR) / "tests/bootloader/fixtures" / name,
                   record, header);
}

}  // namespace kelvor::testing
