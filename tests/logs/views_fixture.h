#pragma once
// A panel with its view settings in a registry file of the test root, and graph log files laid
// into that root.

#include <QCoreApplication>

#include "model/logging/log_test_support.h"
#include "panel/app/command_ids.h"
#include "panel/kit/panel_context.h"
#include "panel/model/link/status_offsets.h"
#include "platform/registry.h"
#include "support/panel_fixture.h"

namespace kelvor::testing {

class ViewsFixture : public PanelFixture {
 protected:
  void SetUp() override { TestApp(); }
  void StartWithSettings() {
    // The build's languages, English chosen: the screens show their real texts.
    const std::filesystem::path built =
        std::filesystem::path(KELVOR_BINARY_DIR) / "panel-root" / "Hard Disk";
    std::filesystem::create_directories(root.path() / "Hard Disk");
    // (Copied: the storage root keeps its paths from leaving it, links included.)
    if (!std::filesystem::exists(root.path() / "Hard Disk" / "Languages" / "EN")) {
      std::filesystem::create_directories(root.path() / "Hard Disk" / "Languages");
      std::filesystem::copy(built / "Languages" / "EN",
                            root.path() / "Hard Disk" / "Languages" / "EN",
                            std::filesystem::copy_options::recursive);
      root.Write("Hard Disk/KelvorLangConfig.txt", std::string_view("English"));
    }
    panel.reset();
    panel = app::StartPanel(root.fs(), clock, {"/dev/kelvor-no-port", false, settingsFile()});
    ASSERT_TRUE(panel);
  }
  std::filesystem::path settingsFile() const { return root.path() / "KelvorDryer.ini"; }
  void Store(std::string_view name, uint8_t value) {
    platform::RegistryKey(settingsFile()).SetBinary(name, std::span<const uint8_t>(&value, 1));
  }
  std::optional<uint8_t> Stored(std::string_view name) {
    auto v = platform::RegistryKey(settingsFile()).QueryBinary(name);
    if (!v || v->size() != 1) return std::nullopt;
    return (*v)[0];
  }
  // Graph records `first`.. laid as one graph file of the given time stamp.
  void LayGraphFile(const std::string& stamp, const std::vector<uint8_t>& records) {
    root.Write("Hard Disk/GraphDataLog/GRAPH_DATA_LOG_24HR" + stamp + ".DAT", records);
    WaitForFileClockStep(root);
  }
  kit::PanelContext& context() { return main().context(); }
  void Settle() { QCoreApplication::processEvents(); }
};

// `count` graph records that all hold the same values (tenths where the record keeps tenths).
inline std::vector<uint8_t> SteadyGraphRecords(uint32_t count, uint16_t moistureIn) {
  std::vector<uint8_t> out;
  for (uint32_t i = 0; i < count; ++i) {
    AppendBigEndian(out, 150);                    // dryer grain temperature
    AppendBigEndian(out, 600);                    // grain temperature in, tenths
    AppendBigEndian(out, moistureIn);             // moisture in, tenths
    AppendBigEndian(out, 900);                    // grain temperature out
    AppendBigEndian(out, 150);                    // moisture out
    AppendBigEndian(out, 50);                     // meter roll speed
    out.insert(out.end(), {0, 10, 0, 0, 4, 11});  // reserved, 10:00:00 on 4/11
  }
  return out;
}

}  // namespace kelvor::testing
