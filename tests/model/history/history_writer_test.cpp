// The history writer: what the link thread queues is stored with the texts of the current
// language, a stop stores everything still queued, a hung, full or read-only storage never
// holds up the link thread's decoding, and a simulated dryer's shutdowns are each recorded once.
#include "panel/model/history/history_writer.h"

#include <vector>

#include "common/crc16.h"
#include "history_fixture.h"
#include "panel/model/history/sqlite_database.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_decoder.h"
#include "panel/model/link/status_offsets.h"
#include "support/faulty_storage.h"
#include "support/wait.h"
#include "tools/dryer-sim/scenario.h"
#include "tools/dryer-sim/sim_board.h"

namespace kelvor::history {
namespace {

using testing::FaultyStorage;
using testing::kFaultyStorage;
using testing::WaitUntil;

class WriterTest : public HistoryTest {
 protected:
  WriterTest() {
    WarningsFile("EN", "WarningsMIO.txt",
                 {u"(0)", u"0E01 LOAD AUGER OVERLOAD", u"0E02 UNLOAD AUGER OVERLOAD",
                  u"0E03 OUT OF GRAIN", u"0E04 METER ROLL SENSOR", u"0E05 REAR DISCHARGE PLUGGED"});
    WarningsFile("PL", "WarningsMIO.txt",
                 {u"(0)", u"0E01 PRZECIĄŻENIE SILNIKA ŚLIMAKA ZAŁADOWCZEGO", u"0E02 x", u"0E03 x",
                  u"0E04 x", u"0E05 TYLNY WYSYP ZATKANY"});
    WarningsFile("EN", "WarningsFH2.txt", {u"(0)", u"0301 FLAME FAILURE", u"0302 HIGH LIMIT"});
    // As at the panel's start: the first lookup, on the window thread, loads the language.
    char16_t first[150];
    texts.GetWarningText(14, 1, first);
  }

  // A status frame as the board sends it, decoded as the link thread decodes it.
  void Decode(uint8_t node, uint8_t warning) {
    frame_[link::status::kWarningId] = warning;
    frame_[link::status::kWarningNodeId] = node;
    AppendFrameCrc(frame_.data(), 329);
    link::DecodeStatusFrame(frame_.data(), shared);
  }

  language::LanguageTexts texts{root.fs()};
  link::LinkShared shared;
  std::vector<uint8_t> frame_ = [] {
    std::vector<uint8_t> f(331, 0);
    f[link::status::kMotionByteA] = link::kMotionByteAStart;
    return f;
  }();
};

TEST_F(WriterTest, EachQueuedShutdownIsStoredWithItsWarningTextAndBoard) {
  HistoryWriter writer(shared.shutdowns.queue, history, texts, clock);
  writer.Start();
  auto& queue = shared.shutdowns.queue;
  queue.Push({14, 5, {2015, 10, 3, 7, 5, 0}});
  queue.Push({3, 2, {2015, 10, 3, 7, 6, 0}});
  queue.Push({9, 3, {2015, 10, 3, 7, 7, 0}});   // a fan/heater interface: no warning texts
  queue.Push({14, 9, {2015, 10, 3, 7, 8, 0}});  // a warning the language file lacks
  queue.Push({20, 1, {2015, 10, 3, 7, 9, 0}});  // a board the panel does not know
  writer.RecordAutoStartAccepted();
  writer.Stop();
  EXPECT_EQ(writer.stored(), 6u);
  EXPECT_EQ(All(history),
            (std::vector<ShutdownRecord>{
                Record(u"0E05 REAR DISCHARGE PLUGGED", u"MAIN I/O", {2015, 10, 3, 7, 5, 0}),
                Record(u"User Accepted Auto-Start MC Setup", u"Global", {2015, 10, 3, 7, 5, 0}),
                Record(u"0302 HIGH LIMIT", u"FAN/HEATER #2", {2015, 10, 3, 7, 6, 0}),
                Record(u"0903", u"FAN/HEATER INT #2", {2015, 10, 3, 7, 7, 0}),
                Record(u"0E09", u"MAIN I/O", {2015, 10, 3, 7, 8, 0}),
                Record(u"1401", u"", {2015, 10, 3, 7, 9, 0}),
            }));
}

TEST(ShutdownText, TheFourHexDigitsAreAlwaysInFront) {
  struct Case {
    int node, warning;
    std::u16string warningText, stored;
  };
  const Case cases[] = {
      {14, 5, u"0E05 REAR DISCHARGE PLUGGED", u"0E05 REAR DISCHARGE PLUGGED"},
      {9, 3, u"", u"0903"},
      {15, 0x1F, u"MOISTURE SENSOR", u"0F1F MOISTURE SENSOR"},
      {3, 5, u"0205 FOR ANOTHER BOARD", u"0305 0205 FOR ANOTHER BOARD"},
      {255, 255, u"", u"FFFF"},
      {14, 1, u"0E01 " + std::u16string(144, u'W'), u"0E01 " + std::u16string(144, u'W')},
      {14, 1, std::u16string(149, u'W'), u"0E01 " + std::u16string(144, u'W')},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShutdownText(c.node, c.warning, c.warningText), c.stored)
        << c.node << " " << c.warning;
  }
}

// Damage deep in the file, where the start's check of header and schema does not read: the
// check of the whole file, asked for once the panel is up, keeps it aside before the writer
// stores into it.
TEST_F(WriterTest, TheWholeFileCheckedAfterTheStartKeepsADamagedHistoryAside) {
  ASSERT_TRUE(history
                  .RecordShutdowns(
                      std::vector<ShutdownRecord>(500, Record(u"0E05 " + std::u16string(100, u'Y'),
                                                              u"MAIN I/O", {2015, 10, 1, 7, 5, 0})))
                  .ok());
  // The page of the oldest records: a new record goes to the other end of the table, so only
  // reading the whole file comes across it.
  const auto file = root.path() / "Hard Disk/ShutdownHistoryDB";
  int64_t page = 0, pageSize = 0;
  {
    SqliteDatabase db;
    ASSERT_EQ(db.Open(file, false, {}), SQLITE_OK);
    ASSERT_EQ(db.QueryInt("SELECT min(pageno) FROM dbstat WHERE name = 'shutdowns' AND "
                          "pagetype = 'leaf'",
                          page),
              SQLITE_OK);
    ASSERT_EQ(db.QueryInt("PRAGMA page_size", pageSize), SQLITE_OK);
  }
  ASSERT_GT(page, 1);
  std::string bytes = root.Read("Hard Disk/ShutdownHistoryDB");
  bytes.replace(static_cast<size_t>((page - 1) * pageSize), static_cast<size_t>(pageSize),
                std::string(static_cast<size_t>(pageSize), '\xFF'));
  root.Write("Hard Disk/ShutdownHistoryDB", bytes);

  HistoryWriter writer(shared.shutdowns.queue, history, texts, clock);
  writer.Start();
  writer.CheckHistoryWhole();
  shared.shutdowns.queue.Push({14, 5, {2015, 10, 3, 7, 5, 0}});
  writer.Stop();
  EXPECT_EQ(writer.stored(), 1u);
  EXPECT_EQ(All(history),
            (std::vector<ShutdownRecord>{
                Record(u"0E05 REAR DISCHARGE PLUGGED", u"MAIN I/O", {2015, 10, 3, 7, 5, 0})}));
  EXPECT_EQ(root.Read("Hard Disk/ShutdownHistoryDB.damaged-2015-10-03_07-05-00"), bytes);
}

TEST_F(WriterTest, ShutdownsKeepTheLanguageOfTheMomentWhileTheLanguageChanges) {
  HistoryWriter writer(shared.shutdowns.queue, history, texts, clock);
  writer.Start();
  constexpr int kShutdowns = 40;
  for (int i = 0; i < kShutdowns; ++i) {
    texts.SelectLanguage(i % 2 == 0 ? 8 : 0);  // Polish, English, ...
    platform::LocalTime t{2015, 10, 3, 7, i, 0};
    shared.shutdowns.queue.Push({14, 1, t});
    if (i % 8 == 7) {
      ASSERT_TRUE(WaitUntil([&] { return shared.shutdowns.queue.Empty(); }));
    }
  }
  writer.Stop();
  const auto all = All(history);
  ASSERT_EQ(all.size(), static_cast<size_t>(kShutdowns));
  for (const auto& r : all) {
    EXPECT_TRUE(r.shutdownText == u"0E01 LOAD AUGER OVERLOAD" ||
                r.shutdownText == u"0E01 PRZECIĄŻENIE SILNIKA ŚLIMAKA ZAŁADOWCZEGO")
        << Narrow(r.shutdownText);
  }
}

class WriterOnFaultyStorage : public WriterTest {
 protected:
  WriterOnFaultyStorage() { storage.Reset(); }
  ~WriterOnFaultyStorage() override { storage.Reset(); }
  FaultyStorage& storage = FaultyStorage::Instance();
  ShutdownHistory faulty{root.fs(), clock, kFaultyStorage};
};

TEST_F(WriterOnFaultyStorage, TheLinkThreadDecodesOnWhileTheStorageHangs) {
  shared.shutdowns.SetClock(&clock);
  HistoryWriter writer(shared.shutdowns.queue, faulty, texts, clock);
  storage.CloseGate();
  writer.Start();
  // The writer is stuck in its first flush, creating the history.
  ASSERT_TRUE(WaitUntil([&] { return storage.waitingAtGate() == 1; }));
  // The link thread's work: a new shutdown in every frame, more than the queue holds. None of
  // it waits for the storage; what does not fit is counted as lost.
  constexpr int kFrames = 80;
  for (int i = 0; i < kFrames; ++i) {
    Decode(static_cast<uint8_t>(1 + i % 15), static_cast<uint8_t>(1 + i / 15));
    Decode(0, 0);
  }
  EXPECT_EQ(shared.shutdowns.queue.lost(), kFrames - link::ShutdownQueue::kCapacity);
  EXPECT_EQ(storage.waitingAtGate(), 1) << "the writer still hangs";
  storage.OpenGate();
  writer.Stop();
  EXPECT_EQ(writer.stored(), link::ShutdownQueue::kCapacity);
  EXPECT_EQ(Count(faulty), link::ShutdownQueue::kCapacity);
  EXPECT_EQ(writer.lost(), kFrames - link::ShutdownQueue::kCapacity);
}

TEST_F(WriterOnFaultyStorage, RecordsTheDiskRefusedWaitAndAreStoredOnceItHasRoom) {
  HistoryWriter writer(shared.shutdowns.queue, faulty, texts, clock);
  writer.Start();
  auto& queue = shared.shutdowns.queue;
  queue.Push({14, 1, {2015, 10, 3, 7, 1, 0}});
  ASSERT_TRUE(WaitUntil([&] { return writer.stored() == 1; }));
  storage.writeBudget = 0;
  queue.Push({14, 2, {2015, 10, 3, 7, 2, 0}});
  queue.Push({14, 3, {2015, 10, 3, 7, 3, 0}});
  ASSERT_TRUE(WaitUntil([&] { return writer.refused() >= 1 && queue.Empty(); }));
  EXPECT_EQ(Count(faulty), 1u);
  storage.writeBudget = -1;
  queue.Push({14, 4, {2015, 10, 3, 7, 4, 0}});
  writer.Stop();
  EXPECT_EQ(writer.stored(), 4u);
  EXPECT_EQ(writer.waiting(), 0u);
  EXPECT_EQ(Count(faulty), 4u);
}

TEST_F(WriterOnFaultyStorage, AReadOnlyStorageLosesTheRecordsButNeverHoldsUpTheStop) {
  ASSERT_TRUE(faulty.InitShutdownHistory().ok());
  storage.readOnly = true;
  HistoryWriter writer(shared.shutdowns.queue, faulty, texts, clock);
  writer.Start();
  shared.shutdowns.queue.Push({14, 1, {2015, 10, 3, 7, 1, 0}});
  shared.shutdowns.queue.Push({14, 2, {2015, 10, 3, 7, 2, 0}});
  writer.Stop();
  EXPECT_EQ(writer.stored(), 0u);
  EXPECT_EQ(writer.lost(), 2u);
  storage.readOnly = false;
  EXPECT_EQ(Count(faulty), 0u);
}

// The panel's link cycle against the simulated board: the board answers each poll, the
// decoder queues the shutdowns, the writer stores them, the 1 s timer counts the hold-off down.
class PanelOnSimulatedDryer {
 public:
  PanelOnSimulatedDryer(const std::string& scenario, platform::FakeClock& clock)
      : board_(-1, *sim::ParseScenario(scenario, nullptr), sim::SimOptions{false, "", {}}) {
    shared.shutdowns.SetClock(&clock);
  }
  // Runs the link from `fromMillis` to `toMillis`, one cycle every 350 ms.
  void Run(uint64_t fromMillis, uint64_t toMillis, platform::FakeClock& clock) {
    static const std::vector<uint8_t> kPoll = {0x07, 0x00, 0x00, 0x00, 0x00, 0x91, 0xC0};
    for (uint64_t t = fromMillis; t < toMillis; t += 350) {
      uint8_t answer[1024];
      ASSERT_EQ(board_.Respond(kPoll, t, answer), 331u);
      link::DecodeStatusFrame(answer, shared);
      const uint64_t before = clock.MonotonicMillis() / 1000;
      clock.Advance(350);
      if (clock.MonotonicMillis() / 1000 != before) shared.shutdowns.LowerHoldOff();
    }
  }
  link::LinkShared shared;

 private:
  sim::SimBoard board_;
};

TEST_F(WriterTest, ASimulatedDryersShutdownsAreRecordedOnceAndSurviveARestart) {
  PanelOnSimulatedDryer panel(R"(
set dryer_state 0x40
at 2 set warning_node_id 14
at 2 set warning_id 5
at 4 set warning_id 0
at 6 set warning_id 5
at 8 set warning_node_id 3
at 8 set warning_id 2
at 20 set warning_id 0
at 130 set warning_node_id 14
at 130 set warning_id 5
)",
                              clock);
  {
    HistoryWriter writer(panel.shared.shutdowns.queue, history, texts, clock);
    writer.Start();
    panel.Run(0, 10000, clock);
    writer.Stop();  // the panel is stopped and started again
  }
  ShutdownHistory restarted(root.fs(), clock);
  HistoryWriter writer(panel.shared.shutdowns.queue, restarted, texts, clock);
  writer.Start();
  panel.Run(10000, 140000, clock);
  writer.Stop();
  ShutdownList list;
  ASSERT_TRUE(restarted.FillShutdownList(list, ShutdownSortOrder::kByTime).ok());
  EXPECT_EQ(list, (ShutdownList{
                      {u"0E05 REAR DISCHARGE PLUGGED", u"MAIN I/O", u"Oct 03, 2015", u"7:07 AM"},
                      {u"0302 HIGH LIMIT", u"FAN/HEATER #2", u"Oct 03, 2015", u"7:05 AM"},
                      {u"0E05 REAR DISCHARGE PLUGGED", u"MAIN I/O", u"Oct 03, 2015", u"7:05 AM"},
                  }))
      << "back after 4 s: not again; after another board's shutdown: again";
}

}  // namespace
}  // namespace kelvor::history
