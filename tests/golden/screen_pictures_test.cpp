// The panel's screens as panel-shot draws them, kept as reference pictures: the whole screen of
// each scenario, every permanent window and every dialog, in English, German and Russian, in
// deg F and deg C. Any pixel that differs from its reference fails; the picture drawn now and a
// picture of the difference go to the build folder.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLabel>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/version.h"
#include "panel/app/dialog_registry.h"
#include "panel/app/permanent_windows.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/service/software_info_dialog.h"
#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/fonts.h"
#include "support/fixture_record.h"
#include "support/panel_fixture.h"
#include "support/temp_root.h"
#include "tools/panel-shot/shot_panel.h"
#include "tools/panel-shot/shot_scene.h"

namespace kelvor::shot {
namespace {

namespace fs = std::filesystem;

const fs::path kGolden = fs::path(KELVOR_SOURCE_DIR) / "tests" / "golden";
const fs::path kPictures = kGolden / "pictures";
const fs::path kDrawnNow = fs::path(KELVOR_BINARY_DIR) / "golden-pictures";
const fs::path kBuiltLanguages =
    fs::path(KELVOR_BINARY_DIR) / "panel-root" / "Hard Disk" / "Languages";

constexpr const char* kLanguages[] = {"EN", "DE", "RU"};

struct SceneCase {
  const char* name;
  const char* scenario;  // a file of tools/panel-shot/scenarios; nullptr: dryer-sim's own dryer
  bool everyPart;        // each permanent window and each dialog is drawn over it too
};
constexpr SceneCase kScenes[] = {
    {"default", nullptr, true},
    {"single-module", "single-module.txt", false},
    {"two-modules", "two-modules.txt", false},
    {"three-modules", "three-modules.txt", false},
    {"tower", "tower.txt", false},
    {"auto-start", "auto-start.txt", false},
};

// The build's languages that the pictures use, under a root of the test's own: nothing a run of
// the panel left in the build's root (history, logs, settings) shows in a picture.
class LanguageRoot {
 public:
  LanguageRoot() {
    const fs::path disk = root_.path() / "Hard Disk";
    for (const char* code : kLanguages) {
      fs::create_directories(disk / "Languages" / code);
      fs::copy(kBuiltLanguages / code, disk / "Languages" / code, fs::copy_options::recursive);
    }
    root_.Write("Hard Disk/KelvorLangConfig.txt", std::string_view("English\n"));
  }
  const fs::path& path() const { return root_.path(); }

 private:
  testing::TempRoot root_;
};

std::optional<sim::Scenario> LoadScene(const SceneCase& c, bool celsius) {
  std::string error;
  std::optional<sim::Scenario> scenario =
      c.scenario
          ? sim::LoadScenarioFile(
                (fs::path(KELVOR_SOURCE_DIR) / "tools/panel-shot/scenarios" / c.scenario).string(),
                &error)
          : sim::DefaultScenario();
  EXPECT_TRUE(scenario) << error;
  if (scenario && celsius) {
    const auto si = sim::ParseScenario("set panel_options 0x80\n", &error);
    scenario->initial.insert(scenario->initial.end(), si->initial.begin(), si->initial.end());
  }
  return scenario;
}

// The software information shows the build's version and the machine's memory; the pictures
// show fixed ones in their place, laid out as the dialog lays out its own.
void FixMachineFigures(platform::CeDialog& dialog) {
  const auto replace = [&](int line, const QRegularExpression& from, const QString& to) {
    if (const auto* label = qobject_cast<QLabel*>(dialog.control(line))) {
      dialog.setControlText(line, QString(label->text()).replace(from, to));
    }
  };
  replace(service::kSoftwareInfoVersionLine,
          QRegularExpression(QRegularExpression::escape(ProgramVersion())), "1.0-0000000");
  replace(service::kSoftwareInfoTotalMemoryLine, QRegularExpression("[0-9]+"), "2147483648");
  replace(service::kSoftwareInfoFreeMemoryLine, QRegularExpression("[0-9]+"), "1073741824");
}

// One picture: the whole screen, a permanent window or a dialog over a scene.
struct Part {
  std::string name;  // "EN/default-f/main"
  const sim::Scenario* scenario;
  const char* language;
  std::string window;  // a class name, or empty
  int dialog = 0;      // a resource number, or 0
};

std::vector<Part> EveryPart(const std::map<std::string, sim::Scenario>& scenes) {
  std::vector<Part> parts;
  for (const char* language : kLanguages) {
    for (const SceneCase& c : kScenes) {
      for (const char* unit : {"-f", "-c"}) {
        const std::string scene = std::string(c.name) + unit;
        const std::string prefix = std::string(language) + "/" + scene + "/";
        const sim::Scenario* scenario = &scenes.at(scene);
        parts.push_back({prefix + "main", scenario, language, "", 0});
        if (!c.everyPart) continue;
        for (const app::PanelWindowSpec& spec : app::PanelWindowTable()) {
          parts.push_back({prefix + spec.className, scenario, language, spec.className, 0});
        }
        for (const kit::DialogEntry& d : app::DialogTable()) {
          parts.push_back({prefix + "dialog-" + std::to_string(d.resource), scenario, language, "",
                           d.resource});
        }
      }
    }
  }
  return parts;
}

// One part as `panel-shot` draws it.
std::optional<QImage> DrawPart(const Part& part, const fs::path& root) {
  Scene scene(*part.scenario, {root, part.language, -1});
  ShotPanel panel(scene, ShotOptions{});
  if (!part.window.empty()) return panel.Window(part.window);
  if (part.dialog != 0) {
    return panel.Dialog(part.dialog, nullptr,
                        part.dialog == link::DialogId::kSoftwareInfo ? FixMachineFigures : nullptr);
  }
  return panel.MainScreen();
}

int ProcessesAtOnce() {
  cpu_set_t cpus;
  const int usable = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 1;
  return std::clamp(usable, 1, 4);
}

// Every part drawn into `folder` by a child process of its own, which has drawn nothing before,
// as `panel-shot` has not: Qt's glyph caches keep what earlier drawings left, and a big reading
// drawn after other screens comes out a shade different at its edges. A few at a time; the
// parts whose drawing failed, by name.
std::vector<std::string> DrawEveryPart(const std::vector<Part>& parts, const fs::path& root,
                                       const fs::path& folder) {
  std::vector<std::string> failed;
  std::map<pid_t, const Part*> running;
  const auto reap = [&] {
    int status = 0;
    const pid_t pid = ::wait(&status);
    if (pid <= 0 && errno == EINTR) return;
    if (pid <= 0) {
      for (const auto& [child, part] : running) failed.push_back(part->name);
      running.clear();
      return;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed.push_back(running.at(pid)->name);
    running.erase(pid);
  };
  const int atOnce = ProcessesAtOnce();
  for (const Part& part : parts) {
    while (static_cast<int>(running.size()) >= atOnce) reap();
    const fs::path file = folder / (part.name + ".png");
    fs::create_directories(file.parent_path());
    const pid_t pid = ::fork();
    if (pid == 0) {
      const std::optional<QImage> image = DrawPart(part, root);
      ::_exit(image && image->save(QString::fromStdString(file.string()), "PNG") ? 0 : 1);
    }
    if (pid < 0) {
      failed.push_back(part.name);
      continue;
    }
    running[pid] = &part;
  }
  while (!running.empty()) reap();
  return failed;
}

struct Drawn {
  std::string name;
  QImage image;
};

// The deg F picture of the same part for a deg C one, which is kept only where the units show.
std::optional<std::string> SameInFahrenheit(const std::string& name) {
  const auto unit = name.find("-c/");
  if (unit == std::string::npos) return std::nullopt;
  return std::string(name).replace(unit, 3, "-f/");
}

fs::path ReferenceOf(const std::string& name) {
  const fs::path own = kPictures / (name + ".png");
  const auto fahrenheit = SameInFahrenheit(name);
  if (fs::exists(own) || !fahrenheit) return own;
  return kPictures / (*fahrenheit + ".png");
}

// Red where the pixels differ, over a pale copy of the reference.
QImage DifferencePicture(const QImage& kept, const QImage& now) {
  QImage out(now.size().expandedTo(kept.size()), QImage::Format_RGB32);
  out.fill(Qt::white);
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      const bool inKept = kept.valid(x, y), inNow = now.valid(x, y);
      if (inKept && inNow && kept.pixel(x, y) == now.pixel(x, y)) {
        const QRgb p = kept.pixel(x, y);
        out.setPixel(x, y, qRgb(191 + qRed(p) / 4, 191 + qGreen(p) / 4, 191 + qBlue(p) / 4));
      } else {
        out.setPixel(x, y, qRgb(255, 0, 0));
      }
    }
  }
  return out;
}

// "" when the picture is its reference, else what differs and where the pictures went.
std::string Compare(const Drawn& d) {
  const fs::path reference = ReferenceOf(d.name);
  const QImage kept =
      QImage(QString::fromStdString(reference.string())).convertToFormat(QImage::Format_RGB32);
  if (kept == d.image) return "";
  const fs::path now = kDrawnNow / (d.name + ".png");
  fs::create_directories(now.parent_path());
  d.image.save(QString::fromStdString(now.string()), "PNG");
  if (kept.isNull())
    return "no reference " + reference.string() + " (drawn now: " + now.string() + ")";
  const fs::path difference = kDrawnNow / (d.name + "-difference.png");
  DifferencePicture(kept, d.image).save(QString::fromStdString(difference.string()), "PNG");
  int differing = 0;
  for (int y = 0; y < std::min(kept.height(), d.image.height()); ++y) {
    for (int x = 0; x < std::min(kept.width(), d.image.width()); ++x) {
      differing += kept.pixel(x, y) != d.image.pixel(x, y);
    }
  }
  return (kept.size() != d.image.size() ? "size differs, " : "") + std::to_string(differing) +
         " pixels differ from " + reference.string() + " (drawn now: " + now.string() +
         ", difference: " + difference.string() + ")";
}

void Record(const std::vector<Drawn>& drawn) {
  fs::remove_all(kPictures);
  std::map<std::string, const QImage*> byName;
  for (const Drawn& d : drawn) byName[d.name] = &d.image;
  for (const Drawn& d : drawn) {
    const auto fahrenheit = SameInFahrenheit(d.name);
    if (fahrenheit && *byName.at(*fahrenheit) == d.image) continue;
    const fs::path path = kPictures / (d.name + ".png");
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(d.image.save(QString::fromStdString(path.string()), "PNG")) << path;
  }
}

TEST(GoldenPictures, EveryScreenWindowAndDialogIsItsReferencePicture) {
  testing::TestApp();
  ASSERT_EQ(platform::LoadPanelFonts(), 4) << "fonts-wine's faces are needed";
  ASSERT_TRUE(fs::exists(kBuiltLanguages / "RU")) << "the build generates the languages";
  // The graph's traces and scale come from KELVOR_SETTINGS when it is set.
  unsetenv("KELVOR_SETTINGS");
  std::map<std::string, sim::Scenario> scenes;
  for (const SceneCase& c : kScenes) {
    for (const bool celsius : {false, true}) {
      std::optional<sim::Scenario> scenario = LoadScene(c, celsius);
      ASSERT_TRUE(scenario);
      scenes.emplace(std::string(c.name) + (celsius ? "-c" : "-f"), std::move(*scenario));
    }
  }
  const LanguageRoot root;
  const testing::TempRoot folder;
  const std::vector<Part> parts = EveryPart(scenes);
  ASSERT_EQ(DrawEveryPart(parts, root.path(), folder.path()), std::vector<std::string>{});
  std::vector<Drawn> drawn;
  for (const Part& part : parts) {
    const fs::path file = folder.path() / (part.name + ".png");
    drawn.push_back(
        {part.name,
         QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_RGB32)});
  }
  if (testing::RecordingFixtures()) {
    Record(drawn);
    return;
  }
  fs::remove_all(kDrawnNow);
  std::string differing;
  int count = 0;
  for (const Drawn& d : drawn) {
    const std::string difference = Compare(d);
    if (difference.empty()) continue;
    differing += "  " + d.name + ": " + difference + "\n";
    ++count;
  }
  EXPECT_EQ(count, 0) << count << " of " << drawn.size()
                      << " pictures differ from their reference; after a change meant to alter "
                         "them, run golden_pictures_tests with KELVOR_RECORD_FIXTURES=1 and commit "
                         "tests/golden/:\n"
                      << differing;
}

}  // namespace
}  // namespace kelvor::shot
