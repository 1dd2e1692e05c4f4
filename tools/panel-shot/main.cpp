// panel-shot: draws KelvorDryer's main screen, one of its windows or one of its dialogs for a
// dryer-sim scenario, in a chosen language, into a PNG file, without a display.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/version.h"
#include "platform/widgets/fonts.h"
#include "tools/panel-shot/shot_panel.h"
#include "tools/panel-shot/shot_scene.h"

namespace {

// The option names below are matched one by one in main's if chain, so an option added or renamed
// there needs its line here too. --help prints this text to stdout and ends with 0.
constexpr const char* kUsage = R"(Usage: panel-shot [--scenario FILE] [options] --output FILE.png

Draws KelvorDryer's screens for the status image a dryer-sim scenario file describes.

  --scenario FILE     the dryer's values ("set" lines of a dryer-sim scenario; default: the
                      dryer dryer-sim runs without one, running and unloading)
  --set NAME=VALUE    one more value, as "set NAME VALUE" in the file (repeatable)
  --at SECONDS        run the simulated dryer and the file's timeline this far first
  --root DIR          storage root with the language folders (default: $KELVOR_ROOT, else the
                      build's panel-root beside this program)
  --language CODE     EN, DE, FR ... or a language's name (default: English)
  --ticks N           100 ms ticks before drawing, so moving parts have moved (default 1)
  --blink on|off      blinking texts shown or not (default on)
  --window CLASS      draw one window ("DRYER_PIC_WINDOW") instead of the whole screen
  --dialog N          draw dialog resource N instead of the whole screen
  --output FILE.png   where the picture goes (the only file written)
  --help, --version
)";

// Prints the reason and hands back the exit code 2 without ending the program, so main has to
// write "return Fail(...)" for the run to stop.
int Fail(const std::string& why) {
  std::fprintf(stderr, "panel-shot: %s\n", why.c_str());
  return 2;
}

// A non-empty KELVOR_ROOT wins. Otherwise the root is sought from the program's real path, two
// levels up: /build/bin/panel-shot gives /build/panel-root. When /proc/self/exe cannot be
// resolved, argv[0] takes its place, which may be relative to the current folder.
std::filesystem::path DefaultRoot(const char* argv0) {
  if (const char* env = std::getenv("KELVOR_ROOT"); env && *env) return env;
  std::error_code ec;
  const auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  const auto base = ec ? std::filesystem::path(argv0).parent_path() : exe.parent_path();
  return base.parent_path() / "panel-root";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kelvor;
  std::string scenarioFile, output, window, language;
  std::vector<std::string> sets;
  std::filesystem::path root;
  // Negative means the simulation is not advanced; Scene tests for >= 0, so "--at 0" does go
  // through the timeline, up to its entries at time 0.
  double at = -1;
  // 0 stands for "no dialog", so "--dialog 0" draws the main screen.
  int dialog = 0;
  shot::ShotOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Moves the loop's own i forward, so the value is not read as an option in the next round;
    // call it once per option. A lambda cannot return from main, hence the exit when the arguments
    // run out.
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "panel-shot: %s needs a value\n", arg.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    try {
      if (arg == "--help" || arg == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
      } else if (arg == "--version") {
        std::printf("panel-shot %s\n", ProgramVersion());
        return 0;
      } else if (arg == "--scenario") {
        scenarioFile = value();
      } else if (arg == "--set") {
        const std::string v = value();
        // The split is at the first '=', so a value may hold more of them: "A=B=C" becomes "set A
        // B=C".
        const auto eq = v.find('=');
        if (eq == std::string::npos) return Fail("--set wants NAME=VALUE, not '" + v + "'");
        sets.push_back("set " + v.substr(0, eq) + " " + v.substr(eq + 1));
      } else if (arg == "--at") {
        at = std::stod(value());
      } else if (arg == "--root") {
        root = value();
      } else if (arg == "--language") {
        language = value();
      } else if (arg == "--ticks") {
        options.ticks = std::stoi(value());
      } else if (arg == "--blink") {
        const std::string v = value();
        if (v != "on" && v != "off") return Fail("--blink is on or off");
        options.blink = v == "on";
      } else if (arg == "--window") {
        window = value();
      } else if (arg == "--dialog") {
        dialog = std::stoi(value());
      } else if (arg == "--output") {
        output = value();
      } else {
        return Fail("unknown option '" + arg + "' (see --help)");
      }
    } catch (const std::exception&) {
      // std::stod and std::stoi throw when the text does not start with a number or the number is
      // out of range; arg still names the option at fault.
      return Fail("bad value for " + arg);
    }
  }
  if (output.empty()) return Fail("--output is needed");
  // Checked after the loop, so the order of the options on the command line does not matter.
  if (!window.empty() && dialog != 0) return Fail("--window or --dialog, not both");
  if (options.ticks < 0 || options.ticks > 100000) return Fail("--ticks from 0 to 100000");
  // Has to be refused here: Scene falls back to language 0 for a name it does not find and would
  // draw the wrong language without a word.
  if (!language.empty() && !shot::FindLanguage(language)) {
    return Fail("unknown language '" + language + "'");
  }

  std::string error;
  std::optional<sim::Scenario> scenario = sim::DefaultScenario();
  // A file replaces the default scenario as a whole; the two are not merged.
  if (!scenarioFile.empty()) scenario = sim::LoadScenarioFile(scenarioFile, &error);
  if (!scenario) return Fail(error);
  std::stringstream extra;
  for (const std::string& s : sets) extra << s << "\n";
  // The --set values pass through the same parser as a scenario file, so names and values follow
  // the same rules. Without --set it gets an empty text.
  const auto more = sim::ParseScenario(extra.str(), &error);
  if (!more) return Fail("--set: " + error);
  // Appended behind the scenario's own values, in command-line order.
  scenario->initial.insert(scenario->initial.end(), more->initial.begin(), more->initial.end());

  // Drawing needs no screen.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt picks its platform plugin in this constructor, so the variable has to be set before it, and
  // the fonts and widgets that follow need the application to exist.
  QApplication app(argc, argv);
  platform::LoadPanelFonts();

  // The panel keeps a reference to the scene, so the scene is declared first and destroyed last.
  shot::Scene scene(*scenario, {root.empty() ? DefaultRoot(argv[0]) : root, language, at});
  shot::ShotPanel panel(scene, options);
  std::optional<QImage> image;
  if (!window.empty()) {
    image = panel.Window(window);
    if (!image) return Fail("no window class '" + window + "'");
  } else if (dialog != 0) {
    image = panel.Dialog(dialog);
    if (!image) return Fail("no dialog resource " + std::to_string(dialog));
  } else {
    image = panel.MainScreen();
  }
  // Boxes are reported on stderr and do not change the exit code; the picture is still written.
  for (const auto& box : panel.boxes()) {
    std::fprintf(stderr, "panel-shot: the screen opened a message box \"%s\": %s\n",
                 qPrintable(box.caption), qPrintable(box.text));
  }
  // The format is named, so the file is a PNG whatever its extension. Every failed lookup has
  // returned by now, so image holds a value.
  if (!image->save(QString::fromStdString(output), "PNG")) return Fail("cannot write " + output);
  return 0;
}
