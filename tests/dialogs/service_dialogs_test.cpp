// The service dialogs on a running panel: what they show, what they set, and that opening one
// and leaving it sends nothing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <fstream>

#include "common/version.h"
#include "panel/core/dialog_registry.h"
#include "panel/core/panel_context.h"
#include "panel/dialogs/set_time_dialog.h"
#include "panel/dialogs/software_info_dialog.h"
#include "panel/link/change_requests.h"
#include "panel/link/link_shared.h"
#include "platform/widgets/message_box.h"
#include "support/panel_fixture.h"
#include "support/utf16_file.h"

namespace kelvor::dialogs {
namespace {

using platform::LocalTime;

// The English texts of the source tree as the panel's strings file (line N is text N).
std::vector<std::u16string> EnglishTexts() {
  std::ifstream in(std::string(KELVOR_SOURCE_DIR) + "/data/languages/EN/strings.tsv");
  std::vector<std::u16string> lines;
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    // Lines without a tab are passed over, and a line that does not begin with a number gives 0
    // and falls to the range check below.
    if (tab == std::string::npos) continue;
    const int number = std::atoi(line.c_str());
    if (number < 1 || number > 1000) continue;
    // The list grows to the highest number seen, so numbers missing from the file stay as empty
    // lines and the later texts keep their places: text 3 is at index 2 whether or not text 2
    // exists.
    if (lines.size() < static_cast<size_t>(number)) lines.resize(number);
    lines[number - 1] = QString::fromStdString(line.substr(tab + 1)).toStdU16String();
  }
  return lines;
}

class ServiceDialogsTest : public kelvor::testing::PanelFixture {
 protected:
  void SetUp() override {
    kelvor::testing::TestApp();
    // The strings file has to be in place before LoadLanguageStrings reads it, or the captions the
    // tests compare would not be the English ones.
    root.Write("Languages/EN/EnglishStrings.txt", kelvor::testing::Utf16File(EnglishTexts()));
    Start();
    panel->texts.LoadLanguageStrings();
  }
  core::PanelContext context() {
    return {panel->shared, panel->link, panel->texts, clock, panel->logger, panel->state};
  }
  // Gives null for a resource the registry does not know. The dialog is shown before it is
  // returned, so tests can check that a command closes it.
  std::unique_ptr<platform::CeDialog> Open(int resource) {
    const core::DialogEntry* entry = core::FindDialog(resource);
    if (!entry) return nullptr;
    core::PanelContext c = context();
    auto dialog = entry->make(&main(), c);
    dialog->show();
    return dialog;
  }
  // Tries the control as an edit, a label and a button in turn. A missing control fails all three
  // casts and gives a marker text, so the comparison fails readably instead of crashing.
  static QString TextOf(platform::CeDialog& d, int id) {
    QWidget* w = d.control(id);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QPushButton*>(w)) return b->text();
    return "<no control>";
  }
  int PendingRequests() const {
    int n = 0;
    // Counts the slots that are not zero rather than adding up their values, so one request counts
    // once whatever its slot holds.
    for (const auto& p : panel->shared.pending) n += p.load() != 0;
    return n;
  }
};

// Each dialog of this set, opened and left by its way out, raises no change request.
TEST_F(ServiceDialogsTest, OpeningAndLeavingWithoutAChangeSendsNothing) {
  struct Case {
    int resource;
    int leave;
  };
  // The time dialog is left both ways, because ACCEPT with nothing changed must raise no request
  // either. No tick runs in this test, so it covers only what the dialogs raise themselves.
  const Case cases[] = {{kSetTimeDialog, kSetTimeCancel},
                        {kSetTimeDialog, kSetTimeAccept},
                        {kSoftwareInfoDialog, kSoftwareInfoExit}};
  for (const Case& c : cases) {
    auto dialog = Open(c.resource);
    ASSERT_TRUE(dialog) << c.resource;
    dialog->grab();
    dialog->sendCommand(c.leave);
    EXPECT_FALSE(dialog->isVisible()) << c.resource;
    EXPECT_EQ(PendingRequests(), 0) << c.resource;
  }
}

TEST_F(ServiceDialogsTest, SetTimeShowsTheClockOnTheDialAndNamesMonthAndDay) {
  // A quarter past midnight is the edge of the 12-hour dial: hour 0 has to show as 12 with AM, not
  // as 0.
  clock.SetLocalTime({2026, 12, 18, 0, 15, 0});
  auto d = Open(kSetTimeDialog);
  EXPECT_EQ(d->caption(), "Set Time / Date - 18");
  EXPECT_EQ(TextOf(*d, kMonthBox), "DECEMBER");
  EXPECT_EQ(TextOf(*d, kDayBox), " 18");
  EXPECT_EQ(TextOf(*d, kYearBox), " 2026");
  EXPECT_EQ(TextOf(*d, kWeekdayBox), "FRIDAY");
  EXPECT_EQ(TextOf(*d, kHourBox), " 12");
  EXPECT_EQ(TextOf(*d, kMinuteBox), " 15");
  EXPECT_EQ(TextOf(*d, kAmPmBox), "AM");
  EXPECT_EQ(TextOf(*d, kSetTimeAccept), "ACCEPT");
  EXPECT_EQ(TextOf(*d, kSetTimeCancel), "CANCEL");
  d->sendCommand(kPmButton);
  // One day up makes it the 19th, a Saturday.
  d->sendCommand(kDayUp);
  EXPECT_EQ(TextOf(*d, kAmPmBox), "PM");
  EXPECT_EQ(TextOf(*d, kWeekdayBox), "SATURDAY") << "the day of the week follows the date";
}

TEST_F(ServiceDialogsTest, AcceptSetsTheClockWithRunningSecondsAndTheNextTickSendsIt) {
  // The 31st is chosen because the next month has no such day: month up has to fall back to 28
  // February. Hour up then turns 13 into 14, and minute down turns 5 into 4.
  clock.SetLocalTime({2026, 1, 31, 13, 5, 20});
  auto d = Open(kSetTimeDialog);
  d->sendCommand(kMonthUp);     // 31 January -> 28 February
  d->sendCommand(kYearDown);    // 2025
  d->sendCommand(kHourUp);      // 2 PM
  d->sendCommand(kMinuteDown);  // 04
  // The seconds come from the clock at ACCEPT, not from when the dialog opened: 20 + 25 gives 45,
  // while the minute stays at the 4 that was entered.
  clock.Advance(25000);         // the operator took 25 s
  d->sendCommand(kSetTimeAccept);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(clock.Now(), (LocalTime{2025, 2, 28, 14, 4, 45}));

  // ACCEPT sets the clock, and the request is looked for after the one-second tick that follows.
  ticks().Tick1s();
  ASSERT_TRUE(link::IsChangeRequestPending(panel->shared, link::ChangeRequest::kPanelClock));
  uint8_t sent[5] = {};
  link::ReadOutgoing(panel->shared, link::ChangeRequest::kPanelClock, sent);
  // The order on the line is minute, hour, day, month and the year within the century, so 2025
  // goes out as 25. Seconds are not sent.
  EXPECT_EQ(std::vector<uint8_t>(sent, sent + 5), (std::vector<uint8_t>{4, 14, 28, 2, 25}));
}

TEST_F(ServiceDialogsTest, CancelLeavesTheClock) {
  clock.SetLocalTime({2026, 5, 4, 9, 30, 0});
  auto d = Open(kSetTimeDialog);
  d->sendCommand(kHourUp);
  d->sendCommand(kSetTimeCancel);
  EXPECT_EQ(clock.Now(), (LocalTime{2026, 5, 4, 9, 30, 0}));
}

// A clock the system will not set: the operator is told and the dialog stays for CANCEL.
class RefusingClock final : public platform::Clock {
 public:
  // A fixed time, so the dialog has something valid to show while every attempt to set it is
  // refused.
  LocalTime Now() const override { return {2026, 5, 4, 9, 30, 0}; }
  uint64_t MonotonicMillis() const override { return 0; }
  void Pause(uint32_t) override {}
  bool SetLocalTime(const LocalTime&) override { return false; }
};

TEST_F(ServiceDialogsTest, AClockThatCannotBeSetIsReported) {
  RefusingClock refusing;
  // Stands before the command so that the box raised by ACCEPT is recorded here for the checks
  // below.
  platform::MessageBoxScript boxes;
  // Built directly and not through Open, which would hand the dialog the fixture's own clock, and
  // that one can be set.
  SetTimeDialog d(&main(), panel->texts, refusing);
  d.show();
  d.sendCommand(kSetTimeAccept);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].icon, platform::BoxIcon::kError);
  EXPECT_TRUE(d.isVisible());
}

TEST_F(ServiceDialogsTest, SoftwareInfoShowsTheBuildAndTheTickRenewsTheClock) {
  clock.SetLocalTime({2026, 12, 18, 13, 5, 9});
  auto d = Open(kSoftwareInfoDialog);
  EXPECT_EQ(d->caption(), " SYSTEM INFORMATION / SOFTWARE VERSION - 32");
  EXPECT_EQ(TextOf(*d, kSoftwareInfoVersionLine),
            QString("Software Version: %1").arg(ProgramVersion()));
  EXPECT_EQ(TextOf(*d, kSoftwareInfoTimeLine), "1:05:09 PM");
  EXPECT_EQ(TextOf(*d, kSoftwareInfoDateLine), "Friday  Dec 18, 2026");
  EXPECT_EQ(TextOf(*d, kSoftwareInfoNameLine), "Kelvor Dryer Panel");
  // Memory figures are the system's own, as whole 64-bit byte counts.
  for (int line : {kSoftwareInfoTotalMemoryLine, kSoftwareInfoFreeMemoryLine}) {
    const QString text = TextOf(*d, line);
    ASSERT_TRUE(text.endsWith(" Bytes")) << text.toStdString();
    // Drops the label up to the first ": " and keeps the digits before the next blank. The value
    // depends on the machine, so only a lower bound of one mebibyte is checked.
    const QString number = text.section(": ", 1).section(' ', 0, 0);
    bool ok = false;
    EXPECT_GT(number.toULongLong(&ok), 1024ull * 1024) << text.toStdString();
    EXPECT_TRUE(ok) << text.toStdString();
  }
  // 61 seconds carry both seconds and minute, from 1:05:09 to 1:06:10. The tick has to come after
  // the advance, because it is what makes the open dialog read the clock again.
  clock.Advance(61000);
  ticks().Tick1s();
  EXPECT_EQ(TextOf(*d, kSoftwareInfoTimeLine), "1:06:10 PM");
}

}  // namespace
}  // namespace kelvor::dialogs
