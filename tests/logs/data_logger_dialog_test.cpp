/*
 * Drives the data logger dialog by its commands against a temporary root folder, with scripted
 * answers in place of the message boxes. The on and off marks follow the dryer's status image, and
 * a switch only raises a change request towards the dryer. The send and delete commands work on
 * the long-term log file, so those tests lay a log first, queue the answers before sending the
 * command, and then check the boxes shown and the files left behind.
 */
#include "panel/logs/data_logger_dialog.h"

#include <gtest/gtest.h>

#include <QProgressBar>

#include "logs/views_fixture.h"
#include "panel/app/dialog_registry.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/logging/data_logger.h"
#include "platform/usb_drive.h"
#include "platform/widgets/message_box.h"

namespace kelvor::logs {
namespace {

using link::ChangeRequest;
using platform::BoxAnswer;

constexpr char kLog[] = "Hard Disk/DataLog/LongTermDataLog.dat";

class DataLoggerDialogTest : public testing::ViewsFixture {
 protected:
  void SetUp() override {
    ViewsFixture::SetUp();
    StartWithSettings();
  }
  // The dialog is made through the registry, as its entry for this id would be used elsewhere. The
  // cast is unchecked and relies on that entry making a DataLoggerDialog; ownership passes to the
  // returned pointer.
  std::unique_ptr<DataLoggerDialog> Open() {
    auto c = context();
    auto d = app::FindDialog(link::DialogId::kDataLogger)->make(&main(), c);
    return std::unique_ptr<DataLoggerDialog>(static_cast<DataLoggerDialog*>(d.release()));
  }
  // A record is 16 bytes, so 1000 records make a file of 16000 bytes. The content is only filler.
  void LayLog(size_t records) { root.Write(kLog, std::string(records * 16, '\x5A')); }
  // The folder alone does not count as a drive; the marker file is what makes the simulated drive
  // present.
  void PlugDrive() {
    root.Write(std::string(platform::kSimulatedDrivesMarker), std::string_view(""));
    root.MakeFolder("Hard Disk2");
  }
  std::vector<std::filesystem::path> FilesOnDrive() {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(root.path() / "Hard Disk2")) {
      files.push_back(e.path());
    }
    return files;
  }
  // Reads the byte waiting to go to the dryer, not the state the dryer reports. It stays 0 if
  // nothing is written to it.
  uint8_t OutgoingSwitch() {
    uint8_t b = 0;
    link::ReadOutgoing(panel->shared, ChangeRequest::kDataLoggerSwitch, {&b, 1});
    return b;
  }
  // Answers are used in the order they are queued, and shown() keeps each box for checking
  // afterwards.
  platform::MessageBoxScript boxes;
};

TEST_F(DataLoggerDialogTest, ShowsTheDryersLoggerStateAndSwitchesItThroughTheDryer) {
  panel->shared.image.Set(link::status::kDataLoggerSwitch, 0x81);
  auto dialog = Open();
  EXPECT_TRUE(dialog->onMarked());
  EXPECT_EQ(dialog->caption(), QString::fromStdU16String(panel->texts.Text(376)));
  dialog->sendCommand(kDataLoggerOff);
  EXPECT_TRUE(dialog->offMarked());
  EXPECT_TRUE(link::IsChangeRequestPending(panel->shared, ChangeRequest::kDataLoggerSwitch));
  // Off is sent as 0x80: the 0x81 the dryer reported with its lowest bit cleared and the top bit
  // kept.
  EXPECT_EQ(OutgoingSwitch(), 0x80);
  // The dryer has not answered: the next refresh shows its state again.
  dialog->Refresh();
  EXPECT_TRUE(dialog->onMarked());
}

// The same command is sent twice, so the file's survival after No and its removal after Yes can
// only come from the answer.
TEST_F(DataLoggerDialogTest, DeleteAsksFirst) {
  LayLog(10);
  auto dialog = Open();
  boxes.Answer(BoxAnswer::kNo);
  dialog->sendCommand(kDataLoggerDelete);
  EXPECT_TRUE(std::filesystem::exists(root.path() / kLog));
  boxes.Answer(BoxAnswer::kYes);
  dialog->sendCommand(kDataLoggerDelete);
  EXPECT_FALSE(std::filesystem::exists(root.path() / kLog));
  EXPECT_EQ(boxes.shown().back().caption, "DELETE?");
}

// Retry looks for the drive again and brings up the same box, and Cancel ends the attempt, hence
// exactly two boxes and nothing written.
TEST_F(DataLoggerDialogTest, NoDriveAsksForItUntilCancelled) {
  LayLog(10);
  root.MakeFolder("Hard Disk2");  // an empty mount point is no drive
  auto dialog = Open();
  boxes.Answer(BoxAnswer::kRetry);
  boxes.Answer(BoxAnswer::kCancel);
  dialog->sendCommand(kDataLoggerSend);
  ASSERT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.shown()[1].caption, "USB FLASH CARD NOT PRESENT");
  EXPECT_TRUE(FilesOnDrive().empty());
}

TEST_F(DataLoggerDialogTest, AVerifiedCopyIsReportedAndOnlyThenTheDeleteIsOffered) {
  LayLog(1000);
  PlugDrive();
  auto dialog = Open();
  boxes.Answer(BoxAnswer::kYes);  // copy
  boxes.Answer(BoxAnswer::kOk);   // the name
  boxes.Answer(BoxAnswer::kYes);  // delete the old log
  dialog->sendCommand(kDataLoggerSend);
  ASSERT_EQ(boxes.shown().size(), 3u);
  EXPECT_EQ(boxes.shown()[1].caption, "Successfully copied following file to USB Flash Drive.");
  // The file name carries the date and time of the copy, year first, down to the second.
  EXPECT_EQ(boxes.shown()[1].text, "LongTermDataLog26_12_18_10_00_00.DAT");
  EXPECT_EQ(boxes.shown()[2].text, "Copy successful.  Delete old data log file?");
  const auto files = FilesOnDrive();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(std::filesystem::file_size(files[0]), 16000u);
  // The old log goes only after the third box is answered Yes; the size check before this shows
  // that the copy on the drive is complete.
  EXPECT_FALSE(std::filesystem::exists(root.path() / kLog));
}

TEST_F(DataLoggerDialogTest, AFailedCopySaysSoAndKeepsTheLog) {
  LayLog(100);
  PlugDrive();
  // The name of this second is taken on the drive already.
  root.Write("Hard Disk2/LongTermDataLog26_12_18_10_00_00.DAT", std::string_view("x"));
  auto dialog = Open();
  boxes.Answer(BoxAnswer::kYes);
  dialog->sendCommand(kDataLoggerSend);
  // Two boxes only, the question and the failure: after a failed copy the delete must not be
  // offered, and the log keeps its 100 * 16 = 1600 bytes.
  ASSERT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.shown()[1].caption, "FAILED TO COPY");
  EXPECT_EQ(boxes.shown()[1].text, "Could not copy file to flashdrive.");
  EXPECT_EQ(std::filesystem::file_size(root.path() / kLog), 1600u);
}

}  // namespace
}  // namespace kelvor::logs
