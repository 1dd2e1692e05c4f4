// The record store: what a record keeps, the three sorts as the window lists them, many
// records, clearing, the panel without a hard disk, and a storage that is damaged, foreign,
// full or read-only.
#include <sqlite3.h>

#include <algorithm>
#include <fstream>

#include "history_fixture.h"
#include "support/faulty_storage.h"

namespace kelvor::history {
namespace {

using testing::FaultyStorage;
using testing::kFaultyStorage;

// The same moment at which the fixture's clock starts, so records stamped by the clock and records
// made with this value compare equal as long as a test does not advance it.
const platform::LocalTime kMorning{2015, 10, 3, 7, 5, 0};
const platform::LocalTime kNoon{2015, 10, 3, 12, 0, 0};
const platform::LocalTime kEvening{2015, 10, 3, 19, 45, 30};
const platform::LocalTime kNextYear{2016, 1, 2, 0, 15, 0};

// The records are made out of time order (7:05, 19:45, 12:00), so reading them back as 0, 2, 1
// proves that the sort and not the order of storing decides. One text has letters outside ASCII
// and must come back unchanged.
TEST_F(HistoryTest, RecordsKeepTheirThreePropertiesAcrossARestart) {
  ASSERT_TRUE(history.InitShutdownHistory().ok());
  EXPECT_TRUE(root.fs().IsFile("\\Hard Disk\\ShutdownHistoryDB"));
  const std::vector<ShutdownRecord> made = {
      Record(u"0E05 REAR DISCHARGE PLUGGED", u"MAIN I/O", kMorning),
      Record(u"0305 HIGH LIMIT", u"FAN/HEATER #2", kEvening),
      Record(u"0E01 PRZECIĄŻENIE SILNIKA", u"MAIN I/O", kNoon),
  };
  for (const auto& r : made) ASSERT_TRUE(history.RecordShutdown(r).ok());

  // The second object shares only the root and the clock with the first, so whatever it lists must
  // have come from the file.
  ShutdownHistory afterRestart(root.fs(), clock);
  ASSERT_TRUE(afterRestart.InitShutdownHistory().ok());
  EXPECT_EQ(All(afterRestart), (std::vector<ShutdownRecord>{made[0], made[2], made[1]}));
  EXPECT_EQ(Count(afterRestart), 3u);
}

TEST_F(HistoryTest, EachSortIsListedReversedWithTheColumnLimits) {
  // 5 characters of code plus 144 make 149, well over the 99 that a list row keeps. The node name
  // below is likewise longer than its limit of 24.
  const std::u16string longText = u"0E0C " + std::u16string(144, u'X');  // 149 characters
  const std::u16string longNode = u"A NODE NAME OF THIRTY CHARS!!";
  const std::vector<ShutdownRecord> made = {
      Record(u"0E05 B", u"MAIN I/O", kNoon),          // 0
      Record(u"0305 A", u"FAN/HEATER #2", kEvening),  // 1
      Record(u"0E05 B", u"FAN/HEATER #2", kMorning),  // 2
      Record(longText, longNode, kNextYear),          // 3
      Record(u"0E05 B", u"MAIN I/O", kNoon),          // 4: equal to 0, made later
  };
  ASSERT_TRUE(history.RecordShutdowns(made).ok());

  struct Case {
    ShutdownSortOrder order;
    std::vector<size_t> topDown;  // the list from its first row
  };
  // The numbers are indices into `made`. Ties show the further sort keys: by node, records 2 and 1
  // share FAN/HEATER #2, and 2 comes first because 0E05 is above 0305, although 1 is later in
  // time. Records 0 and 4 are equal in all three properties, so the one made later is listed first
  // in each sort.
  const Case cases[] = {
      {ShutdownSortOrder::kByWarning, {3, 4, 0, 2, 1}},  // shutdown text descending
      {ShutdownSortOrder::kByNode, {4, 0, 2, 1, 3}},     // node name descending
      {ShutdownSortOrder::kByTime, {3, 1, 4, 0, 2}},     // newest first
  };
  for (const Case& c : cases) {
    // A row is already there, so a fill that appended instead of replacing would fail the size
    // check below.
    ShutdownList list = {{u"stale row", u"", u"", u""}};
    ASSERT_TRUE(history.FillShutdownList(list, c.order).ok());
    ASSERT_EQ(list.size(), made.size());
    for (size_t row = 0; row < list.size(); ++row) {
      const ShutdownRecord& r = made[c.topDown[row]];
      // The limits apply to the list rows only. Taking substr from 0 leaves shorter texts whole,
      // so the same comparison serves all five records.
      EXPECT_EQ(list[row].shutdownId, r.shutdownText.substr(0, 99)) << "row " << row;
      EXPECT_EQ(list[row].nodeId, r.nodeName.substr(0, 24)) << "row " << row;
    }
  }
  ShutdownList list;
  ASSERT_TRUE(history.FillShutdownList(list, ShutdownSortOrder::kByTime).ok());
  EXPECT_EQ(list[0].shutdownId.size(), 99u);
  EXPECT_EQ(list[0].nodeId, u"A NODE NAME OF THIRTY CH");
  // A quarter past midnight, 0:15, is shown as 12:15 AM. The day keeps its leading zero, while the
  // hour in the rows below has none: 19:45:30 becomes 7:45 PM, with the seconds dropped.
  EXPECT_EQ(list[0], (ShutdownListRow{longText.substr(0, 99), u"A NODE NAME OF THIRTY CH",
                                      u"Jan 02, 2016", u"12:15 AM"}));
  EXPECT_EQ(list[1], (ShutdownListRow{u"0305 A", u"FAN/HEATER #2", u"Oct 03, 2015", u"7:45 PM"}));
  EXPECT_EQ(list[4], (ShutdownListRow{u"0E05 B", u"FAN/HEATER #2", u"Oct 03, 2015", u"7:05 AM"}));
}

// Init is deliberately not called: listing and counting must succeed with no file there, and must
// not create one as a side effect. Count starts from 999999, so a count that was never written
// would show.
TEST_F(HistoryTest, NoHistoryYetListsNothingAndCountsNothing) {
  ShutdownList list = {{u"stale", u"", u"", u""}};
  ASSERT_TRUE(history.FillShutdownList(list, ShutdownSortOrder::kByTime).ok());
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(Count(history), 0u);
  EXPECT_FALSE(root.fs().Exists("\\Hard Disk\\ShutdownHistoryDB")) << "reading creates nothing";
}

TEST_F(HistoryTest, MoreRecordsThanSixteenBitsCountAreAllCountedAndListed) {
  std::vector<ShutdownRecord> many;
  for (int i = 0; i < 70000; ++i) {
    // One minute per record gives each its own time, so the last one made is the single newest and
    // its place in the list is certain.
    clock.Advance(60000);
    many.push_back(Record(u"0E05 #" + std::u16string(1, u'0' + i % 10), u"MAIN I/O", clock.Now()));
  }
  many.back().shutdownText = u"0E06 THE NEWEST";
  ASSERT_TRUE(history.RecordShutdowns(many).ok());
  // A 16-bit counter would wrap here and give 70000 - 65536 = 4464.
  EXPECT_EQ(Count(history), 70000u);
  ShutdownList list;
  ASSERT_TRUE(history.FillShutdownList(list, ShutdownSortOrder::kByTime).ok());
  ASSERT_EQ(list.size(), 70000u);
  EXPECT_EQ(list.front().shutdownId, u"0E06 THE NEWEST");
}

TEST_F(HistoryTest, AClearEmptiesTheHistoryAndRecordingGoesOn) {
  ASSERT_TRUE(history.InitShutdownHistory().ok());
  ASSERT_TRUE(history.RecordShutdown(Record(u"0E05 A", u"MAIN I/O", kMorning)).ok());
  // The same object is used before and after the clear, so it must go on working with the new file
  // without another init.
  ASSERT_TRUE(history.ClearShutdownHistory().ok());
  EXPECT_EQ(Count(history), 0u);
  EXPECT_TRUE(root.fs().IsFile("\\Hard Disk\\ShutdownHistoryDB")) << "made anew, empty";
  ASSERT_TRUE(history.RecordShutdown(Record(u"0E06 B", u"MAIN I/O", kNoon)).ok());
  ASSERT_TRUE(history.RecordAutoStartAccepted().ok());
  // The clock still stands at 7:05: the auto-start record sorts first.
  EXPECT_EQ(All(history), (std::vector<ShutdownRecord>{
                              Record(u"User Accepted Auto-Start MC Setup", u"Global", kMorning),
                              Record(u"0E06 B", u"MAIN I/O", kNoon),
                          }));
}

TEST_F(HistoryTest, WithoutAHardDiskTheHistoryLivesAtTheRootAndNoHardDiskIsMade) {
  // This remove works only on an empty folder, so it has to come before the first record. The
  // fixture makes the folder after `history` is constructed, so the place of the file has to be
  // found when the history is used, not in its constructor.
  std::filesystem::remove(root.path() / "Hard Disk");
  ASSERT_TRUE(history.InitShutdownHistory().ok());
  ASSERT_TRUE(history.RecordShutdown(Record(u"0E05 A", u"MAIN I/O", kMorning)).ok());
  EXPECT_TRUE(std::filesystem::is_regular_file(root.path() / "ShutdownHistoryDB"));
  EXPECT_FALSE(root.fs().Exists("\\Hard Disk"));
  EXPECT_EQ(Count(history), 1u);
}

// Bytes of a history with enough records to span many pages.
std::string HistoryBytes(const platform::Clock& clock) {
  // A root of its own keeps the test's root untouched. The file is read while `h` still exists, so
  // the records must be in it as soon as RecordShutdowns returns.
  testing::TempRoot other;
  other.MakeFolder("Hard Disk");
  ShutdownHistory h(other.fs(), clock);
  std::vector<ShutdownRecord> records(
      500, ShutdownRecord{u"0E05 " + std::u16string(100, u'Y'), u"MAIN I/O", kMorning});
  EXPECT_TRUE(h.RecordShutdowns(records).ok());
  return other.Read("Hard Disk/ShutdownHistoryDB");
}

// The sort by warning's index holds entries of another sort: listing by warning would show the
// history wrongly without any error.
std::string HistoryWithAMismatchedIndex(const platform::Clock& clock) {
  testing::TempRoot other;
  other.MakeFolder("Hard Disk");
  ShutdownHistory h(other.fs(), clock);
  // The two records differ in both text and node name, so exchanging these columns in the index
  // definition makes its stored entries disagree with it.
  EXPECT_TRUE(h.RecordShutdowns(std::vector<ShutdownRecord>{{u"0E05 A", u"MAIN I/O", kMorning},
                                                            {u"0305 B", u"FAN/HEATER #2", kNoon}})
                  .ok());
  const auto file = other.path() / "Hard Disk/ShutdownHistoryDB";
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  // Only the text of the definition is changed: the first two columns swap places, but the index
  // entries are not rebuilt and stay as stored under the old definition. SQLite refuses updates of
  // sqlite_master unless writable_schema is on.
  sqlite3_exec(db,
               "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, "
               "'(shutdown_text, node_name', '(node_name, shutdown_text') "
               "WHERE name = 'shutdowns_by_warning';",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return other.Read("Hard Disk/ShutdownHistoryDB");
}

// A sound SQLite file that opens without error; only its schema, which has a recipes table, tells
// that it is not a history.
std::string ForeignDatabaseBytes() {
  testing::TempRoot other;
  const auto file = other.path() / "other.db";
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE recipes (name TEXT); INSERT INTO recipes VALUES ('corn');",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return other.Read("other.db");
}

// The start reads the header and the schema only; what lies deeper is found by the check of
// the whole file once the panel is up. Either way the file is kept aside and a new history made.
TEST_F(HistoryTest, ADamagedOrForeignFileIsKeptAsideAndANewHistoryStarted) {
  const std::string history500 = HistoryBytes(clock);
  struct Case {
    const char* what;
    std::string bytes;
    bool foundAtStart;
    // A named pipe in the file's place, which would hold the writer in its first read.
    bool pipe = false;
  };
  // The overwritten page covers bytes 8192 to 12287, behind the header, so it is the one case that
  // passes the start and is found later. The format case replaces bytes 44 to 47; its string needs
  // the explicit length 4, because it begins with a zero byte and would otherwise end up empty.
  const Case cases[] = {
      {"not a database", std::string(3000, '\x5A'), true},
      {"a history cut short", history500.substr(0, history500.size() / 2), true},
      {"a history with a page overwritten",
       history500.substr(0, 8192) + std::string(4096, '\xFF') + history500.substr(12288), false},
      {"a database of another program", ForeignDatabaseBytes(), true},
      {"a history in a file format this SQLite does not know",
       history500.substr(0, 44) + std::string("\0\0\0\x2C", 4) + history500.substr(48), true},
      {"a history whose index no longer matches its records", HistoryWithAMismatchedIndex(clock),
       true},
      {"a named pipe", "", true, true},
  };
  const std::vector<std::string> keptAside = {"ShutdownHistoryDB",
                                              "ShutdownHistoryDB.damaged-2015-10-03_07-05-00"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The clock stands still, so every case gives its copy the same stamp. Copies left from the
    // case before would make the next one take a suffixed name and break the comparison with
    // `keptAside`.
    for (const auto& name : FilesStartingWith("Hard Disk", "ShutdownHistoryDB")) {
      std::filesystem::remove(root.path() / "Hard Disk" / name);
    }
    if (c.pipe) {
      ASSERT_EQ(::mkfifo((root.path() / "Hard Disk/ShutdownHistoryDB").c_str(), 0600), 0);
    } else {
      root.Write("Hard Disk/ShutdownHistoryDB", c.bytes);
    }
    // One `history` object meets all the cases in turn, so init must judge the file now in place
    // and not rely on what it found before.
    ASSERT_TRUE(history.InitShutdownHistory().ok());
    // Two files mean the damaged one was moved and a new one made; one means the damaged file is
    // still in place and unnoticed.
    EXPECT_EQ(FilesStartingWith("Hard Disk", "ShutdownHistoryDB").size(), c.foundAtStart ? 2u : 1u)
        << "found at the start";
    // For cases already settled at the start this check sees the new, whole history and must leave
    // it alone, so the list of files stays at exactly two.
    ASSERT_TRUE(history.CheckShutdownHistoryWhole().ok());
    EXPECT_EQ(FilesStartingWith("Hard Disk", "ShutdownHistoryDB"), keptAside);
    ASSERT_TRUE(history.RecordShutdown(Record(u"0E05 A", u"MAIN I/O", kMorning)).ok());
    EXPECT_EQ(Count(history), 1u);
    // The prefix would also match a journal left beside the database, so this shows that recording
    // leaves no extra file behind.
    EXPECT_EQ(FilesStartingWith("Hard Disk", "ShutdownHistoryDB"), keptAside);
    const std::string aside = "Hard Disk/ShutdownHistoryDB.damaged-2015-10-03_07-05-00";
    // Opening the pipe to compare its bytes would block with nobody at the other end, so only its
    // type is checked.
    if (c.pipe) {
      EXPECT_TRUE(std::filesystem::is_fifo(root.path() / aside));
    } else {
      EXPECT_EQ(root.Read(aside), c.bytes) << "kept as it was";
    }
  }
}

TEST_F(HistoryTest, TheCheckOfTheWholeFileKeepsAWholeHistory) {
  // The 300 records are identical and all must be counted, as equal shutdowns are not merged. They
  // are recorded before init, which must then accept the existing file as it is.
  ASSERT_TRUE(history
                  .RecordShutdowns(
                      std::vector<ShutdownRecord>(300, Record(u"0E05 A", u"MAIN I/O", kMorning)))
                  .ok());
  ASSERT_TRUE(history.InitShutdownHistory().ok());
  ASSERT_TRUE(history.CheckShutdownHistoryWhole().ok());
  EXPECT_EQ(Count(history), 300u);
  EXPECT_EQ(FilesStartingWith("Hard Disk", "ShutdownHistoryDB"),
            std::vector<std::string>{"ShutdownHistoryDB"});
}

TEST_F(HistoryTest, ADamagedFileFoundByARecordIsMovedAsideEvenWithoutARestart) {
  ASSERT_TRUE(history.RecordShutdown(Record(u"0E05 A", u"MAIN I/O", kMorning)).ok());
  root.Write("Hard Disk/ShutdownHistoryDB", std::string(2048, '\x01'));
  // Listing reports the damage and leaves the file for the writer.
  ShutdownList list = {{u"before", u"", u"", u""}};
  // A failed fill does not touch the caller's list, whereas a successful one replaces it.
  const HistoryResult listed = history.FillShutdownList(list, ShutdownSortOrder::kByTime);
  EXPECT_EQ(listed.message, "ERROR: Handler (11)");
  EXPECT_EQ(list.size(), 1u) << "left as it was";
  EXPECT_EQ(FilesStartingWith("Hard Disk", "ShutdownHistoryDB").size(), 1u);

  // The copy's name carries the moment the damage was found by the writer: 7:06, not the 7:05 at
  // which the file was overwritten nor the noon of the record.
  clock.Advance(60000);
  ASSERT_TRUE(history.RecordShutdown(Record(u"0E06 B", u"MAIN I/O", kNoon)).ok());
  EXPECT_EQ(All(history), (std::vector<ShutdownRecord>{Record(u"0E06 B", u"MAIN I/O", kNoon)}));
  // A second damage in the same second keeps the first one's copy too.
  root.Write("Hard Disk/ShutdownHistoryDB", std::string(2048, '\x02'));
  // The clock has not moved since the first copy, so the name is taken and this copy gets -1 added
  // instead of replacing it.
  ASSERT_TRUE(history.RecordShutdown(Record(u"0E07 C", u"MAIN I/O", kNoon)).ok());
  EXPECT_EQ(FilesStartingWith("Hard Disk", "ShutdownHistoryDB.damaged"),
            (std::vector<std::string>{"ShutdownHistoryDB.damaged-2015-10-03_07-06-00",
                                      "ShutdownHistoryDB.damaged-2015-10-03_07-06-00-1"}));
}

// SQLite takes a file of zero bytes as a new, empty database, so this is not treated as damage and
// no copy is kept aside.
TEST_F(HistoryTest, AnEmptyFileLeftByACutAtCreationBecomesTheHistory) {
  root.Write("Hard Disk/ShutdownHistoryDB", "");
  ASSERT_TRUE(history.InitShutdownHistory().ok());
  ASSERT_TRUE(history.RecordShutdown(Record(u"0E05 A", u"MAIN I/O", kMorning)).ok());
  EXPECT_EQ(FilesStartingWith("Hard Disk", "ShutdownHistoryDB"),
            (std::vector<std::string>{"ShutdownHistoryDB"}));
}

// The faulty storage is one shared instance, so it is reset before and after each test; otherwise
// a limit set in one would carry over to the next. The destructor's body runs before `faulty` is
// destroyed, so that happens on a working storage.
class FaultyStorageTest : public HistoryTest {
 protected:
  FaultyStorageTest() { storage.Reset(); }
  ~FaultyStorageTest() override { storage.Reset(); }
  FaultyStorage& storage = FaultyStorage::Instance();
  ShutdownHistory faulty{root.fs(), clock, kFaultyStorage};
};

TEST_F(FaultyStorageTest, AFullDiskRefusesTheRecordAndKeepsTheEarlierOnes) {
  ASSERT_TRUE(faulty.RecordShutdown(Record(u"0E05 A", u"MAIN I/O", kMorning)).ok());
  storage.writeBudget = 0;
  const HistoryResult refused = faulty.RecordShutdown(Record(u"0E06 B", u"MAIN I/O", kNoon));
  // The low byte of an extended SQLite code is its primary code, so the comparison holds whichever
  // variant is returned. The message carries that number too, 13 for SQLITE_FULL.
  EXPECT_EQ(refused.code & 0xFF, SQLITE_FULL);
  EXPECT_EQ(refused.message, "ERROR: Handler (13)");
  EXPECT_EQ(All(faulty), (std::vector<ShutdownRecord>{Record(u"0E05 A", u"MAIN I/O", kMorning)}));
  storage.writeBudget = -1;
  // The refused record was not kept for later: the caller has to record it again, and the count of
  // 2 shows it is stored once.
  ASSERT_TRUE(faulty.RecordShutdown(Record(u"0E06 B", u"MAIN I/O", kNoon)).ok());
  EXPECT_EQ(Count(faulty), 2u);
  // A full disk is not damage, so the history must not have been moved aside.
  EXPECT_TRUE(FilesStartingWith("Hard Disk", "ShutdownHistoryDB.damaged").empty());
}

TEST_F(FaultyStorageTest, AReadOnlyStorageStillListsButRecordsNothing) {
  ASSERT_TRUE(faulty.RecordShutdown(Record(u"0E05 A", u"MAIN I/O", kMorning)).ok());
  storage.readOnly = true;
  // The history exists by now, so the refusal comes from writing the record, not from creating the
  // file.
  const HistoryResult refused = faulty.RecordShutdown(Record(u"0E06 B", u"MAIN I/O", kNoon));
  EXPECT_EQ(refused.code & 0xFF, SQLITE_READONLY);
  EXPECT_FALSE(refused.message.empty());
  ShutdownList list;
  ASSERT_TRUE(faulty.FillShutdownList(list, ShutdownSortOrder::kByTime).ok());
  EXPECT_EQ(list.size(), 1u);
  EXPECT_FALSE(faulty.ClearShutdownHistory().ok());
  EXPECT_EQ(Count(faulty), 1u) << "a refused clear leaves the history";

  // Nothing there yet and nothing can be made: the open fails with its message.
  std::filesystem::remove(root.path() / "Hard Disk" / "ShutdownHistoryDB");
  // This object has already stored a record, yet init must look at the storage again and report
  // the failure, not rest on the earlier success.
  EXPECT_EQ(faulty.InitShutdownHistory().message, "ERROR: CeMountDBVol failed (14)");
}

}  // namespace
}  // namespace kelvor::history
