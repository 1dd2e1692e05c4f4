/*
 * Lets the user switch the data logger on or off, see how full the long-term log is, delete it or
 * copy it to a USB drive. onCommand routes the buttons: ON and OFF raise a change request for the
 * dryer, the others lead to DeleteLog, SendToUsb or accept. SendToUsb checks for a drive, asks,
 * runs the copy on a worker thread through RunCopy and offers to delete the old data only after a
 * successful copy. One progress bar shows both the fill level and the progress of a copy, so
 * Refresh follows each copy to restore the fill level.
 */
#include "panel/logs/data_logger_dialog.h"

#include <QEventLoop>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <thread>

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/radio_marks.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"
#include "panel/model/logging/data_logger.h"
#include "platform/clock.h"
#include "platform/usb_drive.h"
#include "platform/widgets/message_box.h"

namespace kelvor::logs {
namespace {

using platform::BoxAnswer;
using platform::BoxButtons;
using platform::BoxIcon;
using platform::ControlKind;

constexpr int kUsedSpace = 1045;

constexpr unsigned kTextTitle = 376, kTextOff = 15, kTextOn = 14, kTextUsedSpace = 377,
                   kTextDelete = 378, kTextSend = 379, kTextExit = 145;

constexpr platform::ControlTemplate kControls[] = {
    {kDataLoggerOn, ControlKind::kPushButton, "ON", 30, 8, 60, 20, kTextOn},
    {kDataLoggerOnIndicator, ControlKind::kRadioButton, "ON", 96, 12, 40, 12, kTextOn},
    {kDataLoggerOff, ControlKind::kPushButton, "OFF", 30, 32, 60, 20, kTextOff},
    {kDataLoggerOffIndicator, ControlKind::kRadioButton, "OFF", 96, 36, 40, 12, kTextOff},
    {kUsedSpace, ControlKind::kStaticText, "Used Space:", 8, 60, 96, 12, kTextUsedSpace},
    {kDataLoggerPercent, ControlKind::kStaticText, "0 %", 108, 60, 40, 12},
    {kDataLoggerProgress, ControlKind::kProgressBar, "", 8, 74, 184, 12},
    {kDataLoggerDelete, ControlKind::kPushButton, "DELETE DATA LOG FILE", 8, 94, 184, 18,
     kTextDelete},
    {kDataLoggerSend, ControlKind::kPushButton, "SEND DATA LOG FILES TO USB FLASH CARD", 8, 116,
     184, 18, kTextSend},
    {kDataLoggerExit, ControlKind::kPushButton, "EXIT", 70, 140, 60, 18, kTextExit},
};

constexpr platform::DialogTemplate kTemplate{link::DialogId::kDataLogger,
                                             200,
                                             164,
                                             "DAY DATA LOGGER SETUP - 19",
                                             "System",
                                             8,
                                             kControls,
                                             kTextTitle};

}  // namespace

DataLoggerDialog::DataLoggerDialog(QWidget* owner, kit::PanelContext context)
    : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(context.texts)), context_(context) {
  for (int id : {kDataLoggerOnIndicator, kDataLoggerOffIndicator}) {
    auto* indicator = qobject_cast<QRadioButton*>(control(id));
    kit::MakeIndicator(indicator);
  }
  auto* bar = qobject_cast<QProgressBar*>(control(kDataLoggerProgress));
  // The range of 0 to 100 suits both uses of the bar, as fill level and copy progress are each
  // given in percent.
  bar->setRange(0, 100);
  bar->setValue(0);
  Refresh();
  centreOverOwner(0, -20);
}

void DataLoggerDialog::Mark(bool on) {
  qobject_cast<QRadioButton*>(control(kDataLoggerOnIndicator))->setChecked(on);
  qobject_cast<QRadioButton*>(control(kDataLoggerOffIndicator))->setChecked(!on);
}

bool DataLoggerDialog::onMarked() const {
  return qobject_cast<QRadioButton*>(control(kDataLoggerOnIndicator))->isChecked();
}
bool DataLoggerDialog::offMarked() const {
  return qobject_cast<QRadioButton*>(control(kDataLoggerOffIndicator))->isChecked();
}

// The marks are taken from the status image, not from the button pressed last, so a refresh shows
// the switch as the image holds it at that moment.
void DataLoggerDialog::Refresh() {
  Mark(link::StatusView(context_.shared.image).DataLoggerOn());
  const uint8_t fill = context_.logger.fillLevel();
  setControlText(kDataLoggerPercent, QString::asprintf("%d %%", fill));
  qobject_cast<QProgressBar*>(control(kDataLoggerProgress))->setValue(fill);
  update();
}

void DataLoggerDialog::onCommand(int id) {
  switch (id) {
    case kDataLoggerOn:
      // The mark moves at once, without waiting for the dryer's echo; the request itself goes out
      // later with the link thread.
      Mark(true);
      // The other bits of the byte go out as the dryer holds them.
      link::RaiseSettingBits(context_.shared, link::ChangeRequest::kDataLoggerSwitch,
                             link::status::kDataLoggerOn, 0);
      break;
    case kDataLoggerOff:
      Mark(false);
      // The two masks trade places against the ON case: no bit to set, the logger bit to clear.
      link::RaiseSettingBits(context_.shared, link::ChangeRequest::kDataLoggerSwitch, 0,
                             link::status::kDataLoggerOn);
      break;
    case kDataLoggerDelete:
      DeleteLog();
      break;
    case kDataLoggerSend:
      SendToUsb();
      break;
    case kDataLoggerExit:
      accept();
      break;
    default:
      break;
  }
  platform::CeDialog::onCommand(id);
}

void DataLoggerDialog::DeleteLog() {
  if (platform::ShowMessageBox(this, "Delete data log file?", "DELETE?", BoxButtons::kYesNo,
                               BoxIcon::kQuestion) != BoxAnswer::kYes) {
    return;
  }
  // Drops the whole long-term log, whereas the deletion offered after a copy is tied to the number
  // of bytes copied.
  context_.logger.longTermLog().DeleteLongTermLog();
  Refresh();
}

void DataLoggerDialog::SendToUsb() {
  const platform::CeFileSystem& fs = context_.texts.fs();
  // The drive counts only when something is mounted on it, not when its empty folder exists.
  while (!platform::MountedUsbDrive(fs)) {
    // Retry looks for the drive again, as often as the user asks; any other answer leaves without
    // copying.
    if (platform::ShowMessageBox(this, "Please instert flash card into USB port.",
                                 "USB FLASH CARD NOT PRESENT", BoxButtons::kRetryCancel,
                                 BoxIcon::kError) != BoxAnswer::kRetry) {
      return;
    }
  }
  if (platform::ShowMessageBox(this,
                               "Copy dryer data log file to usb flash drive as DryerDataLog.dat.",
                               "DATA LOG FILE TO USB FLASH CARD", BoxButtons::kYesNoCancel,
                               BoxIcon::kInformation) != BoxAnswer::kYes) {
    return;
  }
  const logging::UsbCopy copy = RunCopy();
  // The bar still stands at the copy's progress here; this puts the fill level back before a
  // result is shown, on success and on failure.
  Refresh();
  if (copy.result != logging::UsbCopyResult::kCopied) {
    std::fprintf(stderr, "KelvorDryer: copy of the long-term log failed: %s\n", copy.error.c_str());
    platform::ShowMessageBox(this, "Could not copy file to flashdrive.", "FAILED TO COPY",
                             BoxButtons::kOk, BoxIcon::kError);
    return;
  }
  platform::ShowMessageBox(this, QString::fromStdString(copy.fileName),
                           "Successfully copied following file to USB Flash Drive.",
                           BoxButtons::kOk);
  // Asked only now that the copy is complete, on the drive and read back equal.
  if (platform::ShowMessageBox(this, "Copy successful.  Delete old data log file?", "DELETE?",
                               BoxButtons::kYesNo, BoxIcon::kQuestion) == BoxAnswer::kYes) {
    // Records may have been appended during the copy and while the message boxes were open. The
    // byte count tells how much of the log is on the drive, so that newer records need not go with
    // it.
    logging::DeleteCopiedLongTermRecords(fs, copy.bytesCopied);
    Refresh();
  }
}

// Looks like a plain blocking call to SendToUsb, but runs a nested event loop until the worker is
// done. The worker never touches a widget: it reports through atomics, and a timer in the window
// thread carries them to the bar. The worker refers to the local variables here, so the function
// must not return before the join.
logging::UsbCopy DataLoggerDialog::RunCopy() {
  // The copy of up to 5 MB to a slow stick runs beside the window thread; the progress bar
  // shows it, and the ticks (and the log they append to) go on meanwhile.
  std::atomic<uint64_t> done{0}, total{0};
  // Set with release after the result has been stored in copy, and read with acquire by the timer.
  std::atomic<bool> finished{false};
  logging::UsbCopy copy;
  const platform::CeFileSystem& fs = context_.texts.fs();
  const platform::LocalTime now = context_.clock.Now();
  // The nested loop still delivers clicks. Without this, a second copy, a deletion or EXIT could
  // start while the worker is reading the log.
  SetButtonsEnabled(false);
  auto* bar = qobject_cast<QProgressBar*>(control(kDataLoggerProgress));
  bar->setValue(0);
  QEventLoop loop;
  QTimer poll;
  connect(&poll, &QTimer::timeout, &loop, [&] {
    const uint64_t t = total.load(std::memory_order_relaxed);
    // The total is 0 until the first progress report, so the test also prevents a division by
    // zero. With 1,250,000 of 5,000,000 bytes done the bar shows 25.
    if (t > 0) bar->setValue(static_cast<int>(done.load(std::memory_order_relaxed) * 100 / t));
    if (finished.load(std::memory_order_acquire)) loop.quit();
  });
  std::thread worker([&] {
    copy = logging::CopyLongTermLogToUsb(fs, now, [&](uint64_t d, uint64_t t) {
      done.store(d, std::memory_order_relaxed);
      total.store(t, std::memory_order_relaxed);
    });
    finished.store(true, std::memory_order_release);
  });
  // A copy that ends before the loop starts is not missed: the flag stays set, and the first
  // timeout, about 50 ms later, sees it and quits the loop.
  poll.start(50);
  loop.exec();
  // The join ends the worker's use of the locals and makes copy complete for the return.
  // Destroying a thread that is still joinable would terminate the program.
  worker.join();
  SetButtonsEnabled(true);
  return copy;
}

void DataLoggerDialog::SetButtonsEnabled(bool enabled) {
  // Every push button of the dialog is listed; a new one has to be added here too, or it stays
  // active during a copy.
  for (int id :
       {kDataLoggerOn, kDataLoggerOff, kDataLoggerDelete, kDataLoggerSend, kDataLoggerExit}) {
    control(id)->setEnabled(enabled);
  }
}

kit::DialogMaker MakeDataLoggerDialog;
std::unique_ptr<platform::CeDialog> MakeDataLoggerDialog(QWidget* owner,
                                                         kit::PanelContext& context) {
  return std::make_unique<DataLoggerDialog>(owner, context);
}

}  // namespace kelvor::logs
