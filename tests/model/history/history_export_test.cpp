// The export file on the USB flash drive, byte for byte, in the code page of each language, and
// what a failure leaves on the drive and tells the operator.
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include "history_fixture.h"
#include "panel/model/history/code_pages.h"
#include "panel/model/history/history_messages.h"
#include "panel/model/history/history_writer.h"
#include "panel/model/language/language_texts.h"

namespace kelvor::history {
namespace {

// Records shutdowns, exports them and compares the text file with the expected bytes, after
// checking the code pages and the message texts by themselves. The test's root stands for the
// panel's storage: "Hard Disk" holds the SQLite history and "Hard Disk2" is the USB drive, which
// counts as present only while a marker file lies in the root. The failure tests damage one of
// these at a time and put it back before the next step, because the steps share one history and
// one drive.
constexpr int kEnglish = 0, kBulgarian = 1, kCzech = 2, kGerman = 6, kPolish = 8, kRomanian = 10,
              kRussian = 11;

// AppendInCodePage adds to the string it is given, so each call starts from an empty one.
std::string InPage(std::u16string_view text, CodePage page) {
  std::string out;
  AppendInCodePage(out, text, page);
  return out;
}

TEST(CodePages, EachLanguageWritesInItsWindowsCodePage) {
  EXPECT_EQ(CodePageOfLanguage(kEnglish), CodePage::kWestern1252);
  EXPECT_EQ(CodePageOfLanguage(kGerman), CodePage::kWestern1252);
  for (int central : {kCzech, 7, kPolish, kRomanian}) {
    EXPECT_EQ(CodePageOfLanguage(central), CodePage::kCentralEuropean1250) << central;
  }
  EXPECT_EQ(CodePageOfLanguage(kBulgarian), CodePage::kCyrillic1251);
  EXPECT_EQ(CodePageOfLanguage(kRussian), CodePage::kCyrillic1251);
  // Indices without a page of their own, below and above the languages tested, give the Western
  // page instead of failing.
  EXPECT_EQ(CodePageOfLanguage(-1), CodePage::kWestern1252);
  EXPECT_EQ(CodePageOfLanguage(13), CodePage::kWestern1252);

  struct Case {
    CodePage page;
    std::u16string text;
    std::string bytes;
  };
  // The page decides the byte: the euro sign is 80 in 1252 but 88 in 1251. U+1F525 takes two units
  // yet gives one '?', and so does the lone half D800, hence "A?B?C". Some literals are split
  // because a hex escape would otherwise swallow a following letter such as C or E.
  const Case cases[] = {
      {CodePage::kWestern1252, u"MAIN I/O;", "MAIN I/O;"},
      {CodePage::kWestern1252, u"ÄÖÜß àéû Ø Å Æ Ç Õ €",
       "\xC4\xD6\xDC\xDF \xE0\xE9\xFB \xD8 \xC5 \xC6 \xC7 \xD5 \x80"},
      {CodePage::kCentralEuropean1250, u"ĄĆĘŁŃÓŚŹŻ", "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"},
      {CodePage::kCentralEuropean1250, u"ČĚŘŠŮŽ ŐŰ Ă Î",
       "\xC8\xCC\xD8\x8A\xD9\x8E \xD5\xDB \xC3 \xCE"},
      // Romanian's S and T with comma below go out as the cedilla letters of the page.
      {CodePage::kCentralEuropean1250, u"ȘȚșț ŞŢ", "\xAA\xDE\xBA\xFE \xAA\xDE"},
      {CodePage::kCyrillic1251, u"АЯая Ёё Ъ", "\xC0\xDF\xE0\xFF \xA8\xB8 \xDA"},
      {CodePage::kCyrillic1251, u"€", "\x88"},
      // What the page cannot hold: one '?' per character, a pair of halves included.
      {CodePage::kWestern1252, u"ĄЖ", "??"},
      {CodePage::kCyrillic1251, u"Ä", "?"},
      {CodePage::kCentralEuropean1250,
       u"A\U0001F525B\xD800"
       u"C",
       "A?B?C"},
      {CodePage::kWestern1252, std::u16string(1, char16_t(0x81)), "?"},  // undefined byte
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InPage(c.text, c.page), c.bytes) << Narrow(c.text);
  }
}

TEST(HistoryMessages, TheShapesOfTheMessageBoxesFilledFromSqlite) {
  EXPECT_EQ(VolumeFailedMessage(SQLITE_CANTOPEN), "ERROR: CeMountDBVol failed (14)");
  struct Case {
    int code;
    const char* message;
  };
  // Extended codes are shown whole: SQLITE_IOERR_READ is 10 + 1 * 256 = 266, and
  // SQLITE_IOERR_NOMEM is 10 + 12 * 256 = 3082. The latter is reported by number and not as the
  // memory message of the plain SQLITE_NOMEM.
  const Case cases[] = {
      {SQLITE_NOMEM, "NOT ENOUGHT MEMORY!"},         {SQLITE_MISUSE, "INVALID PARAMETER!"},
      {SQLITE_RANGE, "INVALID PARAMETER!"},          {SQLITE_NOTFOUND, "FILE NOT FOUND!"},
      {SQLITE_CORRUPT, "ERROR: Handler (11)"},       {SQLITE_IOERR_READ, "ERROR: Handler (266)"},
      {SQLITE_IOERR_NOMEM, "ERROR: Handler (3082)"},
  };
  for (const Case& c : cases) EXPECT_EQ(RecordsFailedMessage(c.code), c.message) << c.code;
}

class ExportTest : public HistoryTest {
 protected:
  // The test's root stands for a panel whose drive folders are drives when they exist.
  ExportTest() {
    // The folder alone does not make a drive; the marker file written next is needed as well.
    root.MakeFolder("Hard Disk2");
    root.Write(".simulated-usb-drives", "");
  }
  std::string Exported() const { return root.Read("Hard Disk2/DryerShutdownHistory.txt"); }
  // Tells an empty export from a missing one, which the text alone may not.
  bool Exists() const {
    return std::filesystem::exists(root.path() / "Hard Disk2/DryerShutdownHistory.txt");
  }
  // Lists everything on the drive, so a temporary file left behind would be seen. The order of the
  // names is not defined, which does not matter for the one name expected at most.
  std::vector<std::string> DriveFiles() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(root.path() / "Hard Disk2")) {
      names.push_back(e.path().filename().string());
    }
    return names;
  }
};

TEST_F(ExportTest, OneLinePerRecordOldestFirstFourFieldsEachFollowedBySemicolon) {
  // Recorded out of order on purpose: 19:45 comes before 7:05 of the same day, and the export has
  // to sort them. The hours cover the 12-hour clock: 19 becomes 7 PM and 0 becomes 12 AM. The 30
  // seconds of the first record do not appear.
  ASSERT_TRUE(
      history
          .RecordShutdowns(std::vector<ShutdownRecord>{
              Record(u"0E05 REAR DISCHARGE PLUGGED", u"MAIN I/O", {2015, 10, 3, 19, 45, 30}),
              Record(u"0305 HIGH LIMIT", u"FAN/HEATER #2", {2015, 10, 3, 7, 5, 0}),
              Record(u"User Accepted Auto-Start MC Setup", u"Global", {2016, 1, 2, 0, 15, 0}),
          })
          .ok());
  ASSERT_TRUE(history.ExportShutdownHistory(kEnglish).ok());
  EXPECT_EQ(Exported(),
            "0305 HIGH LIMIT;FAN/HEATER #2;Oct 03, 2015;7:05 AM;\n"
            "0E05 REAR DISCHARGE PLUGGED;MAIN I/O;Oct 03, 2015;7:45 PM;\n"
            "User Accepted Auto-Start MC Setup;Global;Jan 02, 2016;12:15 AM;\n");
  EXPECT_EQ(DriveFiles(), (std::vector<std::string>{"DryerShutdownHistory.txt"}));
}

TEST_F(ExportTest, WarningTextsOfPolishAndRussianInTheirCodePages) {
  // A text's place in the file is its warning number. The entry "(0)" fills place 0, so warning 5
  // finds the sixth entry.
  WarningsFile("PL", "WarningsMIO.txt",
               {u"(0)", u"0E01 PRZECIĄŻENIE SILNIKA ŚLIMAKA", u"0E02 x", u"0E03 y", u"0E04 z",
                u"0E05 TYLNY WYSYP ZATKANY"});
  WarningsFile(
      "RU", "WarningsMIO.txt",
      {u"(0)", u"0E01 x", u"0E02 x", u"0E03 x", u"0E04 x", u"0E05 ЗАДНЯЯ ВЫГРУЗКА ЗАБИТА"});
  language::LanguageTexts texts(root.fs());
  struct Case {
    int language;
    uint8_t warning;
    std::string line;
  };
  const Case cases[] = {
      {kPolish, 1,
       "0E01 PRZECI\xA5\xAF"
       "ENIE SILNIKA \x8CLIMAKA;MAIN I/O;Oct 03, 2015;7:05 AM;\n"},
      {kRussian, 5,
       "0E05 \xC7\xC0\xC4\xCD\xDF\xDF \xC2\xDB\xC3\xD0\xD3\xC7\xCA\xC0 \xC7\xC0\xC1\xC8\xD2\xC0;"
       "MAIN I/O;Oct 03, 2015;7:05 AM;\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // Without clearing, the second export would hold the Polish record too, and the comparison is
    // with a single line.
    ASSERT_TRUE(history.ClearShutdownHistory().ok());
    texts.SelectLanguage(c.language);
    const link::ShutdownEvent event{14, c.warning, clock.Now()};
    ASSERT_TRUE(history.RecordShutdown(MakeShutdownRecord(event, texts)).ok());
    // The language that gave the record its text also picks the code page of the file.
    ASSERT_TRUE(history.ExportShutdownHistory(texts.GetLanguageIndex()).ok());
    EXPECT_EQ(Exported(), c.line);
  }
  // The Russian record exported while the panel speaks Polish: its letters are not in 1250.
  ASSERT_TRUE(history.ExportShutdownHistory(kPolish).ok());
  // The history keeps the Russian letters, and they are lost only on the way out: 6, 8 and 6
  // letters become as many question marks. The code, the spaces and the other fields are the same
  // in every page.
  EXPECT_EQ(Exported(), "0E05 ?????? ???????? ??????;MAIN I/O;Oct 03, 2015;7:05 AM;\n");
}

TEST_F(ExportTest, AnEmptyHistoryGivesAnEmptyFile) {
  // The older export must be replaced even when there is nothing to write, or the operator would
  // take it for the current history.
  root.Write("Hard Disk2/DryerShutdownHistory.txt", "an older export\n");
  ASSERT_TRUE(history.ExportShutdownHistory(kEnglish).ok());
  EXPECT_TRUE(Exists());
  EXPECT_EQ(Exported(), "");
}

// The drive fills up after `bytes`: writes beyond it fail as on a full disk.
class FullDrive {
 public:
  // The limit holds for each file the process writes, not just for those on the drive, so an
  // object of this class should live only around the export.
  explicit FullDrive(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // A write beyond the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that the export can report.
    previous_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Only the soft limit is lowered. The hard one stays, so the destructor can raise the soft
    // limit again without privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDrive() {
    // The limit goes first, while the signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

TEST_F(ExportTest, AFailureLeavesThePreviousFileAndAMessageNeverAHalfFile) {
  // Each exported line is 59 bytes, so the 50 records need 2950 bytes and run well past the 1000
  // allowed below.
  std::vector<ShutdownRecord> records(
      50, Record(u"0E05 REAR DISCHARGE PLUGGED", u"MAIN I/O", {2015, 10, 3, 19, 45, 30}));
  ASSERT_TRUE(history.RecordShutdowns(records).ok());
  const std::string previous = "0305 HIGH LIMIT;FAN/HEATER #2;Oct 03, 2015;7:05 AM;\n";
  root.Write("Hard Disk2/DryerShutdownHistory.txt", previous);

  HistoryResult full;
  {
    FullDrive drive(1000);
    full = history.ExportShutdownHistory(kEnglish);
  }
  EXPECT_FALSE(full.ok());
  // rfind from position 0 compares the start only; the reason in the brackets is left open.
  EXPECT_EQ(full.message.rfind("ERROR: DryerShutdownHistory.txt not written (", 0), 0u)
      << full.message;
  EXPECT_EQ(Exported(), previous);
  EXPECT_EQ(DriveFiles(), (std::vector<std::string>{"DryerShutdownHistory.txt"})) << "no leftovers";

  // The history file cannot be read: the drive's file stays as it was.
  const std::string good = root.Read("Hard Disk/ShutdownHistoryDB");
  // Bytes that are no database at all are reported with code 11, the same as a corrupt one.
  root.Write("Hard Disk/ShutdownHistoryDB", std::string(4096, '\x33'));
  EXPECT_EQ(history.ExportShutdownHistory(kEnglish).message, "ERROR: Handler (11)");
  EXPECT_EQ(Exported(), previous);
  root.Write("Hard Disk/ShutdownHistoryDB", good);

  // The drive pulled before the export: no file appears anywhere.
  std::filesystem::remove_all(root.path() / "Hard Disk2");
  const HistoryResult pulled = history.ExportShutdownHistory(kEnglish);
  EXPECT_EQ(pulled.message, "ERROR: DryerShutdownHistory.txt not written (no USB flash drive)");
  // The export must not create the missing folder itself, or later exports would write to the
  // panel instead of a drive.
  EXPECT_FALSE(root.fs().Exists("\\Hard Disk2"));

  // The drive's folder left behind without a drive in it (a panel's empty mount point).
  root.MakeFolder("Hard Disk2");
  // The folder stays and only the marker goes, so the export has to ask for a drive and not just
  // for the folder.
  std::filesystem::remove(root.path() / ".simulated-usb-drives");
  EXPECT_EQ(history.ExportShutdownHistory(kEnglish).message,
            "ERROR: DryerShutdownHistory.txt not written (no USB flash drive)");
  EXPECT_TRUE(DriveFiles().empty()) << "nothing written into the empty folder";
  root.Write(".simulated-usb-drives", "");

  // And with the drive back, the whole history.
  ASSERT_TRUE(history.ExportShutdownHistory(kEnglish).ok());
  // The 50 records are identical, and each still gets its own line. The failed exports before have
  // cost none of them.
  EXPECT_EQ(
      Exported().size(),
      50 * std::string("0E05 REAR DISCHARGE PLUGGED;MAIN I/O;Oct 03, 2015;7:45 PM;\n").size());
}

TEST_F(ExportTest, AVolumeThatCannotBeOpenedOrHoldsNoHistoryIsReportedByItsMessage) {
  // A database of another program at the volume path: no history in it.
  {
    sqlite3* db = nullptr;
    // Opening creates the file and the table makes it a valid database, so the volume opens and
    // only the history is missing. That is why the message differs from the one for a volume that
    // cannot be opened.
    sqlite3_open((root.path() / "Hard Disk" / "ShutdownHistoryDB").c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE recipes (name TEXT)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  EXPECT_EQ(history.ExportShutdownHistory(kEnglish).message, "FILE NOT FOUND!");
  EXPECT_FALSE(Exists());
  // The volume path leads out of the panel's storage.
  std::filesystem::remove(root.path() / "Hard Disk" / "ShutdownHistoryDB");
  // The old file is removed first because a link cannot be made over an existing path. The link
  // points outside the test's root, and the export has to refuse it with SQLITE_CANTOPEN, 14.
  std::filesystem::create_symlink("/tmp", root.path() / "Hard Disk" / "ShutdownHistoryDB");
  EXPECT_EQ(history.ExportShutdownHistory(kEnglish).message, "ERROR: CeMountDBVol failed (14)");
  EXPECT_FALSE(Exists());
}

}  // namespace
}  // namespace kelvor::history
