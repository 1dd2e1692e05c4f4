// Status frames recorded from the simulated board, each with the status image it leaves and the
// window requests it raises when the link takes it: one cycle of the link on an in-memory port
// per frame, as the link thread runs it. The frames and what they give are kept under
// tests/golden/frames/, one file per case; a case is the frames a panel takes one after the
// other from its start.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "panel/model/link/controller_link.h"
#include "panel/model/link/link_shared.h"
#include "platform/serial_port.h"
#include "support/fixture_record.h"
#include "tools/dryer-sim/scenario.h"
#include "tools/dryer-sim/status_model.h"

namespace kelvor::link {
namespace {

namespace fs = std::filesystem;

const fs::path kFrames = fs::path(KELVOR_SOURCE_DIR) / "tests" / "golden" / "frames";
constexpr size_t kBytesPerLine = 32;

using Bytes = std::vector<uint8_t>;

// How a frame the board sent reaches the panel.
enum class Damage { kNone, kBadCrc, kShort };

struct Step {
  const char* scenario;  // "set" lines over the dryer dryer-sim runs without a scenario
  Damage damage = Damage::kNone;
};

struct FrameCase {
  const char* name;
  const char* what;
  std::vector<Step> steps;
};

const std::vector<FrameCase>& Cases() {
  static const std::vector<FrameCase> cases = {
      {"first-frame", "The first frame after the start: the whole image is new.", {{""}}},
      {"reading-change",
       "A plenum temperature rises by 7 degrees between two frames.",
       {{""}, {"set plenum_temperature_1 185"}}},
      {"warning-appears",
       "A warning of the main board appears.",
       {{""}, {"set warning_id 12\nset warning_node_id 0x10"}}},
      {"mode-change",
       "The drying mode changes from continuous flow to staged batch.",
       {{""}, {"set drying_mode 1"}}},
      {"bad-crc",
       "A frame with a changed reading whose CRC is wrong is not taken.",
       {{""}, {"set plenum_temperature_1 185", Damage::kBadCrc}}},
      {"short-frame",
       "A frame cut off after 200 bytes is not taken.",
       {{""}, {"set plenum_temperature_1 185", Damage::kShort}}},
  };
  return cases;
}

Bytes SimulatedFrame(const Step& step) {
  sim::Scenario scenario = sim::DefaultScenario();
  std::string error;
  const std::optional<sim::Scenario> more = sim::ParseScenario(step.scenario, &error);
  EXPECT_TRUE(more) << error;
  if (more) {
    scenario.initial.insert(scenario.initial.end(), more->initial.begin(), more->initial.end());
  }
  sim::StatusModel model(scenario);
  std::array<uint8_t, sim::kStatusFrameLength> frame{};
  model.BuildStatusFrame(frame);
  Bytes bytes(frame.begin(), frame.end());
  if (step.damage == Damage::kBadCrc) bytes.back() ^= 0xFF;
  if (step.damage == Damage::kShort) bytes.resize(200);
  return bytes;
}

// "frame 032: 00 1F ..." lines, 32 bytes to a line.
void PutBytes(const char* key, const Bytes& bytes, std::vector<std::string>& lines) {
  for (size_t at = 0; at < bytes.size(); at += kBytesPerLine) {
    char head[24];
    std::snprintf(head, sizeof head, "%s %03zu:", key, at);
    std::string line = head;
    for (size_t i = at; i < std::min(bytes.size(), at + kBytesPerLine); ++i) {
      char hex[4];
      std::snprintf(hex, sizeof hex, " %02X", bytes[i]);
      line += hex;
    }
    lines.push_back(line);
  }
}

std::string Hex32(const char* key, uint32_t value) {
  char text[40];
  std::snprintf(text, sizeof text, "%s 0x%08X", key, value);
  return text;
}

// What the link makes of the frames, one after the other, as the lines of a fixture.
std::vector<std::string> TakeFrames(const std::vector<Bytes>& frames) {
  LinkShared shared;
  ControllerLink link(shared);
  platform::MemorySerialPort port;
  std::vector<std::string> lines;
  for (size_t n = 0; n < frames.size(); ++n) {
    lines.push_back("step " + std::to_string(n + 1));
    PutBytes("frame", frames[n], lines);
    port.Feed(frames[n]);
    EXPECT_TRUE(link.RunCycle(port));
    Bytes image(kStatusFrameLength);
    for (size_t i = 0; i < image.size(); ++i) image[i] = shared.image.Get(i);
    PutBytes("image", image, lines);
    lines.push_back(Hex32("repaint", shared.windows.TakeRepaints()));
    lines.push_back(Hex32("layout", shared.windows.TakeLayout()));
  }
  return lines;
}

// The frames of a kept fixture, in their order.
std::vector<Bytes> KeptFrames(const std::vector<std::string>& lines) {
  std::vector<Bytes> frames;
  for (const std::string& line : lines) {
    if (line.starts_with("step ")) frames.emplace_back();
    if (!line.starts_with("frame ") || frames.empty()) continue;
    std::istringstream bytes(line.substr(line.find(':') + 1));
    for (std::string hex; bytes >> hex;) {
      frames.back().push_back(static_cast<uint8_t>(std::stoul(hex, nullptr, 16)));
    }
  }
  return frames;
}

class StatusFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(StatusFrames, GiveTheImageAndWindowRequestsKept) {
  const FrameCase& c = GetParam();
  const fs::path file = kFrames / (std::string(c.name) + ".txt");
  std::vector<std::string> kept;
  if (testing::RecordingFixtures()) {
    std::vector<Bytes> frames;
    for (const Step& step : c.steps) frames.push_back(SimulatedFrame(step));
    kept = testing::FixtureAt(
        file, TakeFrames(frames),
        std::string(c.what) +
            "\nEach step: the frame the board sent, the status image after the link took it, "
            "and the\nrepaint and layout requests it raised. Written by golden_frames_tests with "
            "KELVOR_RECORD_FIXTURES=1.");
  } else {
    kept = testing::FixtureLines(file);
  }
  const std::vector<Bytes> frames = KeptFrames(kept);
  ASSERT_EQ(frames.size(), c.steps.size()) << file;
  const std::vector<std::string> now = TakeFrames(frames);
  ASSERT_EQ(now.size(), kept.size()) << file;
  for (size_t i = 0; i < now.size(); ++i) {
    EXPECT_EQ(now[i], kept[i]) << file << ", line " << i + 1 << " of its data";
  }
}

INSTANTIATE_TEST_SUITE_P(Recorded, StatusFrames, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace kelvor::link
