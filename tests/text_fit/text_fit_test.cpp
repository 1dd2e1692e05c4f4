// What an operator can read on every screen, window and dialog, in each of the thirteen
// languages: the panel is drawn as panel-shot draws it for scenes that cover the states of the
// screens, and every text drawn is looked at. No reading may lose a digit; a text cut by its
// box or drawn over another fails unless it is one of the few cases accepted below. A table per
// language goes to the output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "common/languages.h"
#include "panel/app/dialog_registry.h"
#include "panel/app/main_window.h"
#include "panel/app/permanent_windows.h"
#include "panel/main_screen/warning_window.h"
#include "panel/model/history/history_writer.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/panel_box.h"
#include "support/panel_fixture.h"
#include "tools/panel-shot/shot_panel.h"
#include "tools/panel-shot/shot_scene.h"
#include "tools/panel-shot/text_check.h"

namespace kelvor::shot {
namespace {

const std::filesystem::path kScenarios =
    std::filesystem::path(KELVOR_SOURCE_DIR) / "tools" / "panel-shot" / "scenarios";
const std::filesystem::path kBuiltRoot = std::filesystem::path(KELVOR_BINARY_DIR) / "panel-root";

// The build's languages under a root of the test's own, where the history window's records are
// stored and thrown away afterwards. Hard links beside the build's root make it at once and keep
// every file a regular one.
class ScratchRoot {
 public:
  ScratchRoot()
      : path_(std::filesystem::path(KELVOR_BINARY_DIR) /
              ("text-fit-root-" + std::to_string(::getpid()))) {
    namespace fs = std::filesystem;
    const auto disk = path_ / "Hard Disk";
    fs::create_directories(disk);
    fs::copy(kBuiltRoot / "Hard Disk" / "Languages", disk / "Languages",
             fs::copy_options::recursive | fs::copy_options::create_hard_links);
    fs::copy_file(kBuiltRoot / "Hard Disk" / "KelvorLangConfig.txt", disk / "KelvorLangConfig.txt");
  }
  ~ScratchRoot() { std::filesystem::remove_all(path_); }
  ScratchRoot(const ScratchRoot&) = delete;
  ScratchRoot& operator=(const ScratchRoot&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Shutdowns of the main board and of a fan/heater, each warning text of the language, at the
// widest date and time, for the history window to list.
void RecordShutdowns(ShotPanel& panel, language::LanguageTexts& texts) {
  ASSERT_TRUE(panel.history().InitShutdownHistory().ok());
  std::vector<history::ShutdownRecord> records;
  for (const uint8_t node : {0x10, 0x21}) {
    for (int warning = 1; warning <= 64; ++warning) {
      records.push_back(history::MakeShutdownRecord(
          {node, static_cast<uint8_t>(warning), {2026, 12, 28, 22, 58, 59}}, texts));
    }
  }
  ASSERT_TRUE(panel.history().RecordShutdowns(records).ok());
}

struct SceneCase {
  const char* name;
  const char* file;   // a scenario of tools/panel-shot/scenarios
  const char* extra;  // status values set over it
  bool dialogs;       // every dialog is drawn over this scene too
};

const SceneCase kScenes[] = {
    {"single module", "single-module", "", true},
    {"two modules", "two-modules", "", false},
    {"three modules", "three-modules", "", false},
    {"tower", "tower", "", false},
    {"auto-start", "auto-start", "", false},
    // The batch drying panel in its single and its dual layout, drying mode 3 with and without
    // the dual bit.
    {"staged batch", "single-module", "set drying_mode 1\n", false},
    {"staged batch, dual", "three-modules", "set drying_mode 1\nset 257 0x02\n", false},
    {"drying mode 3", "three-modules", "set drying_mode 3\n", false},
    {"drying mode 3, dual", "three-modules", "set drying_mode 3\nset 257 0x02\n", false},
    // Grain temperature control shows the three modules' grain setpoints: one in continuous
    // flow, high and low in drying mode 3, and in staged batch through the dual-mode bits.
    {"grain control", "three-modules", "set moisture_control 0x81\n", false},
    {"grain control, drying mode 3", "three-modules",
     "set moisture_control 0x81\nset drying_mode 3\n", false},
    {"grain control, staged batch", "three-modules", "set drying_mode 1\nset 257 0x30\n", false},
    // The plenum window's layouts.
    {"one fan/heater", "single-module", "set fan_heater_count_index 0\n", false},
    {"three fan/heaters", "two-modules", "set fan_heater_count_index 2\n", false},
    {"five fan/heaters", "three-modules", "set fan_heater_count_index 3\n", false},
    // Status bar cases: stopped, an alarm, unloading, grain below its setpoint.
    {"stopped", "single-module", "set dryer_state 0x00\nset motion_a 0x00\n", false},
    {"alarm", "two-modules", "set alarm_flags 0x01\nset warning_id 5\nset warning_node_id 0x10\n",
     false},
    {"the largest values", "single-module",
     "set drying_mode 1\nset heat_timer 200:00\nset cool_timer 188:59\nset unload_timer 199:59\n"
     "set total_bushels 4294967295\nset capacity 65535\nset unload_rate 9999\n"
     "set 93 65496 u16le\nset incoming_moisture 999\nset discharged_moisture 999\n"
     "set plenum_setpoint_1 250\nset plenum_setpoint_2 65496\nset plenum_setpoint_3 250\n"
     "set plenum_setpoint_4 250\nset plenum_setpoint_5 250\nset plenum_setpoint_6 250\n"
     "set fan_heater_count_index 4\nset grain_temperature_setpoint 180\n",
     false},
};

struct Accepted {
  TextFault fault;
  const char* where;  // part of the drawing's name
  const char* text;   // part of the text
  const char* reason;
};

// Cases looked at and left as they are, each with its reason.
const Accepted kAccepted[] = {
    // The dryer picture's status lines stand 10 pixels apart for a 12-pixel font, and in a
    // 60-pixel column Romanian's words come down to 10 pixels: the comma below the Ș of the
    // batch line touches the breve of the Ă under it. Both lines read whole.
    {TextFault::kOverText, "", "F\u0102R\u0102 CRITERII",
     "accent against the comma below of the line above"},
};

bool IsAccepted(const TextFinding& f) {
  for (const Accepted& a : kAccepted) {
    if (a.fault == f.fault && f.where.find(a.where) != std::string::npos &&
        f.text.contains(QString::fromUtf8(a.text))) {
      return true;
    }
  }
  return false;
}

struct LanguageTally {
  int checked = 0, clipped = 0, overlapping = 0;
  std::vector<TextFinding> failing;
};

void Count(const std::vector<TextFinding>& found, LanguageTally& tally) {
  for (const TextFinding& f : found) {
    const bool overlap = f.fault == TextFault::kOverText || f.fault == TextFault::kOverPicture;
    (overlap ? tally.overlapping : tally.clipped)++;
    if (f.fault == TextFault::kLostDigit || !IsAccepted(f)) tally.failing.push_back(f);
  }
}

std::unique_ptr<sim::Scenario> Load(const SceneCase& c, bool celsius) {
  std::ifstream in(kScenarios / (std::string(c.file) + ".txt"));
  std::stringstream file;
  file << in.rdbuf();
  std::string text = file.str() + "\n" + c.extra;
  if (celsius) text += "set panel_options 0x80\n";
  std::string error;
  auto scenario = sim::ParseScenario(text, &error);
  EXPECT_TRUE(scenario) << c.name << ": " << error;
  return scenario ? std::make_unique<sim::Scenario>(*scenario) : nullptr;
}

void DrawEverything(const SceneCase& c, bool celsius, int language, TextCapture& capture,
                    LanguageTally& tally) {
  const auto scenario = Load(c, celsius);
  if (!scenario) return;
  const std::string code(Language(language).folderCode);
  std::optional<ScratchRoot> root;
  if (c.dialogs) root.emplace();
  Scene scene(*scenario, {root ? root->path() : kBuiltRoot, code, -1});
  const std::string scene_name = code + " " + c.name + (celsius ? " °C" : " °F");
  ShotPanel panel(scene, {1, true});
  // Every trace of the graph on, so that each axis shows its labels.
  panel.settings().graphTraces = 0x3F;
  capture.Forget();  // what the start drew is drawn again below
  int checked = 0;
  panel.MainScreen();
  Count(capture.Take(scene_name + ": main screen", checked), tally);
  for (const app::PanelWindowSpec& spec : app::PanelWindowTable()) {
    panel.Window(spec.className);
    Count(capture.Take(scene_name + ": " + spec.className, checked), tally);
  }
  // The warning window's view of a lost link.
  auto* warning = panel.main().windowAs<main_screen::WarningWindow>(kit::PanelWindow::kWarning);
  scene.shared.link.linkAlive = 0;
  warning->ShowLinkState(true);
  panel.Window("WARNING_WINDOW");
  Count(capture.Take(scene_name + ": lost link", checked), tally);
  scene.shared.link.linkAlive = link::kLinkAliveRefresh;
  warning->ShowLinkState(false);
  if (c.dialogs) {
    RecordShutdowns(panel, scene.texts);
    for (const kit::DialogEntry& d : app::DialogTable()) {
      const std::string where = scene_name + ": dialog " + std::to_string(d.resource);
      panel.Dialog(d.resource, [&](const QWidget& dialog) {
        Count(ControlFindings(dialog, where, checked), tally);
      });
      Count(capture.Take(where, checked), tally);
    }
  }
  // The boxes the screens and dialogs asked, each as the operator sees it: their text and
  // caption are what is measured, whatever buttons they had.
  for (const platform::ShownBox& asked : panel.boxesAsked()) {
    platform::PanelBox box(&panel.main(), asked.text, asked.caption);
    box.setStandardButtons(QMessageBox::Ok);
    box.show();
    QCoreApplication::processEvents();
    box.grab();
    const std::string where = scene_name + ": box \"" + asked.caption.toStdString() + "\"";
    Count(ControlFindings(box, where, checked), tally);
    Count(capture.Take(where, checked), tally);
  }
  tally.checked += checked;
}

TEST(TextFit, EveryTextOfEveryScreenInEveryLanguage) {
  kelvor::testing::TestApp();
  ASSERT_EQ(platform::LoadPanelFonts(), 4) << "fonts-wine's faces are needed";
  ASSERT_TRUE(std::filesystem::exists(kBuiltRoot / "Hard Disk" / "Languages" / "RU"))
      << "the build generates the thirteen languages";
  TextCapture capture;
  std::printf("%-4s %8s %8s %8s %12s %8s\n", "lang", "checked", "smaller", "clipped", "overlapping",
              "failing");
  for (int language = 0; language < kLanguageCount; ++language) {
    LanguageTally tally;
    int checked = 0;
    const int smallerBefore = capture.smaller();
    for (const SceneCase& c : kScenes) {
      for (const bool celsius : {false, true}) {
        LanguageTally one;
        DrawEverything(c, celsius, language, capture, one);
        checked += one.checked;
        tally.clipped += one.clipped;
        tally.overlapping += one.overlapping;
        tally.failing.insert(tally.failing.end(), one.failing.begin(), one.failing.end());
      }
    }
    std::printf("%-4s %8d %8d %8d %12d %8zu\n", std::string(Language(language).folderCode).c_str(),
                checked, capture.smaller() - smallerBefore, tally.clipped, tally.overlapping,
                tally.failing.size());
    for (const TextFinding& f : tally.failing) {
      ADD_FAILURE() << f.where << ": \"" << f.text.toStdString() << "\" " << FaultName(f.fault)
                    << (f.other.isEmpty() ? "" : " \"" + f.other.toStdString() + "\"") << " "
                    << f.detail;
    }
  }
}

}  // namespace
}  // namespace kelvor::shot
