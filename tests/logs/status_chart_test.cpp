/*
 * Checks the chart of logged samples: how one 18-byte record turns into row texts, how the chart
 * pages through the log, when it rereads and repaints, and what its two dialogs do to the logger
 * and the stored settings. Log files are written straight into the test root, and the chart picks
 * them up on Refresh or RefreshAfterTick, not while painting. DrawnTexts captures the strings of a
 * paint, so the tests compare text and not pixels.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "logs/views_fixture.h"
#include "panel/app/dialog_registry.h"
#include "panel/logs/clear_table_dialog.h"
#include "panel/logs/sample_period_dialog.h"
#include "panel/logs/status_chart_window.h"
#include "panel/model/link/dialog_ids.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/text_record.h"
#include "support/paint_counter.h"

namespace kelvor::logs {
namespace {

using kit::PanelWindow;

// Builds one 18-byte record: six big-endian 16-bit values (12 bytes), then six single bytes with
// hour, minute, month and day among them. A negative grain temperature goes in as its two's
// complement, so -50 is stored as 0xFFCE.
std::vector<uint8_t> Sample(uint8_t hour, uint8_t minute, uint8_t month, uint8_t day,
                            uint16_t dryerGrainTemp, int16_t grainTempOut) {
  std::vector<uint8_t> r;
  testing::AppendBigEndian(r, dryerGrainTemp);
  testing::AppendBigEndian(r, 600);
  testing::AppendBigEndian(r, 205);
  testing::AppendBigEndian(r, static_cast<uint16_t>(grainTempOut));
  testing::AppendBigEndian(r, 150);
  testing::AppendBigEndian(r, 42);
  r.insert(r.end(), {0, hour, minute, 0, month, day});
  return r;
}

TEST(ChartRowTest, RowsReadAsTheChartShowsThem) {
  struct Case {
    uint8_t hour, minute;
    uint16_t dryer;
    int16_t out;
    bool si;
    std::u16string time, dryerText, outText;
  } cases[] = {
      {0, 5, 180, -50, false, u"12:05AM 4/11", u"180\u00B0F", u"-5\u00B0F"},
      {13, 0, 180, 900, true, u" 1:00PM 4/11", u"82\u00B0C", u"32\u00B0C"},
      {12, 30, 100, 1000, false, u"12:30PM 4/11", u"100\u00B0F", u"100\u00B0F"},
  };
  // The dryer temperature is in whole degrees Fahrenheit, the outgoing one in tenths: -50 reads
  // -5, and 900 is 90 °F, which is 32 °C after (90 - 32) * 5 / 9. Hour 0 reads 12 AM, hour 12
  // reads 12 PM, and a one-digit hour gets a leading space. Moisture 205 is 20.5 % in every case.
  for (const Case& c : cases) {
    const auto bytes = Sample(c.hour, c.minute, 4, 11, c.dryer, c.out);
    const ChartRowTexts row = ChartRow(std::span<const uint8_t, 18>(bytes.data(), 18), c.si);
    EXPECT_EQ(row.time, c.time);
    EXPECT_EQ(row.dryerGrainTemp, c.dryerText);
    EXPECT_EQ(row.grainTempOut, c.outText);
    EXPECT_EQ(row.moistureIn, u"20.5%");
    EXPECT_EQ(row.meterRollSpeed, u"42 %");
  }
}

class StatusChartTest : public testing::ViewsFixture {
 protected:
  StatusChartWindow& chart() {
    return *main().windowAs<StatusChartWindow>(PanelWindow::kAverageValues);
  }
  // Record i is stamped i minutes after midnight and holds 100 + i degrees, so a temperature text
  // tells which record is on the page. Every call writes the same file name, so a second call with
  // a larger count makes the log grow.
  void LayRecords(uint32_t count) {
    std::vector<uint8_t> all;
    for (uint32_t i = 0; i < count; ++i) {
      const auto r = Sample(static_cast<uint8_t>(i / 60 % 24), static_cast<uint8_t>(i % 60), 4, 11,
                            static_cast<uint16_t>(100 + i), 0);
      all.insert(all.end(), r.begin(), r.end());
    }
    root.Write("Hard Disk/ShortTermDataLog/DATA_LOG_24HR26_04_11_00_00_00.DAT", all);
  }
  // The texts a paint of the chart draws, in the order drawn.
  std::vector<QString> DrawnTexts() {
    struct Texts : platform::TextRecorder {
      std::vector<QString> drawn;
      void Text(const platform::DrawnText& t) override { drawn.push_back(t.text); }
      void Picture(const platform::DrawnPicture&) override {}
    } texts;
    // The recorder set before is put back after the grab, because `texts` is a local and must not
    // stay registered once this method returns.
    platform::TextRecorder* earlier = platform::SetTextRecorder(&texts);
    chart().grab();
    platform::SetTextRecorder(earlier);
    return texts.drawn;
  }
  // Matches a whole drawn text, so the leading space of a time like " 3:45PM 4/12" has to be
  // given.
  static bool Shows(const std::vector<QString>& drawn, const QString& text) {
    return std::find(drawn.begin(), drawn.end(), text) != drawn.end();
  }
  // The dialog is made through the registry entry of its ID, with the chart as the first argument,
  // and the caller owns it.
  std::unique_ptr<platform::CeDialog> Dialog(int resource) {
    auto c = context();
    return app::FindDialog(resource)->make(&chart(), c);
  }
};

TEST_F(StatusChartTest, ScrollBarAppearsWithTheNinthRecordAtTheLastPage) {
  LayRecords(8);
  StartWithSettings();
  chart().Refresh();
  // Eight records still fit without a bar; with nine the bar shows and the page starts at 9 - 7 =
  // 2.
  EXPECT_TRUE(chart().scrollBar()->isHidden());
  LayRecords(9);
  chart().Refresh();
  EXPECT_FALSE(chart().scrollBar()->isHidden());
  EXPECT_EQ(chart().position(), 2u);  // count - 7: the newest page
  EXPECT_TRUE(chart().followsNewest());
}

TEST_F(StatusChartTest, ScrollingIsKeptToTheRecordsThatExistAndFollowsTheNewestPage) {
  LayRecords(30);
  StartWithSettings();
  chart().Refresh();
  QScrollBar* bar = chart().scrollBar();
  // The newest page of 30 records starts at 30 - 7 = 23. One step back leaves it, which ends the
  // following, so the 31st record must not move the page.
  EXPECT_EQ(chart().position(), 23u);
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(chart().position(), 22u);
  EXPECT_FALSE(chart().followsNewest());
  LayRecords(31);  // a new record leaves the page where it is
  chart().Refresh();
  EXPECT_EQ(chart().position(), 22u);
  for (int i = 0; i < 10; ++i) bar->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(chart().position(), 0u);
  // A position past the end is held to 31 - 7 = 24, and landing on the newest page turns the
  // following on again.
  chart().ScrollTo(1000);
  EXPECT_EQ(chart().position(), 24u);
  EXPECT_TRUE(chart().followsNewest());
  EXPECT_EQ(bar->value(), 24);
}

TEST_F(StatusChartTest, ANewSampleShowsOnceTheLogIsWrittenAndPaintsDrawWhatWasRead) {
  LayRecords(10);
  StartWithSettings();
  chart().Refresh();
  EXPECT_TRUE(Shows(DrawnTexts(), "109\u00B0F"));  // the newest record's dryer grain temp

  // 231 degrees lies outside the 100 to 109 that LayRecords wrote, so that text can only come from
  // the appended record.
  const auto bytes = Sample(15, 45, 4, 12, 231, 0);
  logging::SampleRecord record;
  std::copy(bytes.begin(), bytes.end(), record.begin());
  ASSERT_TRUE(panel->logger.shortTermLog().AppendShortTermRecord(
      record, platform::LocalTime{2026, 4, 12, 15, 45, 0}));
  chart().RefreshAfterTick();  // the 1 s tick, after it wrote the log
  std::vector<QString> drawn = DrawnTexts();
  // With 11 records the newest page starts at 11 - 7 = 4, so its first row reads 104 degrees and
  // its last is the new sample.
  EXPECT_TRUE(Shows(drawn, " 3:45PM 4/12"));
  EXPECT_TRUE(Shows(drawn, "231\u00B0F"));
  EXPECT_FALSE(Shows(drawn, "102\u00B0F"));  // scrolled off the top of the page

  // Repaints between two writes of the log show the page as it was read, even with the log's
  // files gone from the disk under the chart.
  std::filesystem::remove_all(root.path() / "Hard Disk" / "ShortTermDataLog");
  drawn = DrawnTexts();
  EXPECT_TRUE(Shows(drawn, " 3:45PM 4/12"));
  EXPECT_TRUE(Shows(drawn, "104\u00B0F"));
  // Only this reread notices that the files are gone; the grab just before it still drew the rows
  // held in memory.
  chart().Refresh();
  drawn = DrawnTexts();
  EXPECT_FALSE(Shows(drawn, " 3:45PM 4/12"));
  EXPECT_FALSE(Shows(drawn, "104\u00B0F"));
}

TEST_F(StatusChartTest, TheSecondsTickRepaintsTheChartOnlyWhenWhatItShowsChanged) {
  LayRecords(10);
  StartWithSettings();
  // Qt sends paint events only to visible widgets, so without both calls the counter would stay at
  // 0 whatever the chart did.
  chart().window()->show();
  chart().show();
  chart().Refresh();
  // Paints owed to the showing and the first Refresh are worked off before the counter starts to
  // watch.
  Settle();
  testing::PaintCounter counter;
  counter.Watch(&chart());
  for (int i = 0; i < 3; ++i) chart().RefreshAfterTick();
  Settle();
  EXPECT_EQ(counter.paints, 0) << "nothing changed";

  // No record changes here, only the unit, so the tick has to compare the unit as well as the log.
  panel->shared.derived.siUnits.store(1);
  chart().RefreshAfterTick();
  Settle();
  EXPECT_GT(counter.paints, 0) << "the temperatures turn to degrees Celsius";
  EXPECT_FALSE(Shows(DrawnTexts(), "109\u00B0F"));
}

TEST_F(StatusChartTest, SamplePeriodDialogAppliesStoresAndRestartsTheSampling) {
  Store(logging::kTempDataLogSampleTime, 1);
  StartWithSettings();
  auto dialog = Dialog(link::DialogId::kSamplePeriod);
  auto* d = static_cast<logs::SamplePeriodDialog*>(dialog.get());
  EXPECT_EQ(d->markedChoice(), 0);  // 1 MINUTE, kept
  // The choice reaches the logger at once (15 minutes), while the registry keeps 1 until ACCEPT.
  d->sendCommand(logs::kSamplePeriodButtons[3]);
  EXPECT_EQ(panel->logger.samplePeriodMinutes(), 15);
  EXPECT_EQ(Stored(logging::kTempDataLogSampleTime), 1);
  d->sendCommand(logs::kSamplePeriodAccept);
  EXPECT_EQ(Stored(logging::kTempDataLogSampleTime), 15);
  EXPECT_EQ(chart().samplePeriodButton()->text(), "SAMPLE 15 MIN");
}

TEST_F(StatusChartTest, AnInvalidPeriodBecomesFiveMinutesStoredAtOnce) {
  StartWithSettings();
  // Set directly on the logger, since the dialog offers no 7. Making the dialog is enough to
  // replace it with 5, choice 1, and to store that without ACCEPT.
  panel->logger.SetSamplePeriodMinutes(7);
  auto dialog = Dialog(link::DialogId::kSamplePeriod);
  EXPECT_EQ(static_cast<logs::SamplePeriodDialog*>(dialog.get())->markedChoice(), 1);
  EXPECT_EQ(panel->logger.samplePeriodMinutes(), 5);
  EXPECT_EQ(Stored(logging::kTempDataLogSampleTime), 5);
}

TEST_F(StatusChartTest, ClearTableYesDeletesTheLogNoKeepsIt) {
  LayRecords(20);
  StartWithSettings();
  // Each answer gets a dialog of its own. After NO all 20 records remain; after YES the count is 0
  // and the chart hides its bar without a Refresh from the test.
  Dialog(link::DialogId::kClearTable)->sendCommand(logs::kClearTableNo);
  EXPECT_EQ(panel->logger.shortTermLog().CountShortTermRecords(), 20u);
  auto dialog = Dialog(link::DialogId::kClearTable);
  EXPECT_EQ(dialog->caption(), "CLEAR TABLE");
  dialog->sendCommand(logs::kClearTableYes);
  EXPECT_EQ(panel->logger.shortTermLog().CountShortTermRecords(), 0u);
  EXPECT_TRUE(chart().scrollBar()->isHidden());
}

}  // namespace
}  // namespace kelvor::logs
