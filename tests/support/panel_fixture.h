#pragma once
// A panel started as the program starts it, on a fresh storage root, with its ticks driven by
// the test instead of timers.

#include <gtest/gtest.h>

#include <QApplication>

#include "panel/app/main_window.h"
#include "panel/app/panel_ticks.h"
#include "panel/app/startup.h"
#include "platform/clock.h"
#include "platform/widgets/ce_window.h"
#include "support/english_texts.h"
#include "support/temp_root.h"
#include "support/utf16_file.h"

namespace kelvor::testing {

inline QApplication& TestApp() {
  static int argc = 1;
  static char arg0[] = "panel_tests";
  static char* argv[] = {arg0, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

class PanelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    Start();
  }
  void Start(const std::string& device = "/dev/kelvor-no-port") {
    panel.reset();
    panel = app::StartPanel(root.fs(), clock, {device, false, {}});
    ASSERT_TRUE(panel);
  }
  // The panel started with the English language file in place and its texts loaded.
  void StartInEnglish() {
    root.Write("Languages/EN/EnglishStrings.txt", Utf16File(EnglishTexts()));
    Start();
    panel->texts.LoadLanguageStrings();
  }
  app::MainWindow& main() { return *panel->main; }
  app::PanelTicks& ticks() { return *panel->ticks; }
  kit::PanelState& state() { return panel->state; }
  platform::CeWindow* window(kit::PanelWindow w) { return main().window(w); }
  bool visible(kit::PanelWindow w) { return window(w)->isVisible(); }

  TempRoot root;
  platform::FakeClock clock{{2026, 12, 18, 10, 0, 0}};
  std::unique_ptr<app::Panel> panel;
};

}  // namespace kelvor::testing
