/*
 * Lets the operator step the bushels-per-hour multiplier and zero the total bushels counter. The
 * multiplier is copied from the shared status image at construction, and the step buttons change
 * only that copy until ACCEPT raises a change request for it. The total is not copied: Refresh
 * reads it from the image at each status change, which leaves an edit of the multiplier untouched.
 * Clearing the total does not wait for ACCEPT, since its request is raised as soon as the question
 * is answered with yes.
 */
#include "panel/setup/unload_bushels_dialog.h"

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/help_box.h"
#include "panel/kit/panel_context.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"
#include "platform/widgets/message_box.h"

namespace kelvor::setup {
namespace {

using platform::ControlKind;
namespace status = link::status;

constexpr unsigned kTextCaption = 97;
constexpr unsigned kTextClearGroup = 98;
constexpr unsigned kTextClear = 99;
constexpr unsigned kTextMultiplierGroup = 100;
constexpr unsigned kTextIncrease = 8;
constexpr unsigned kTextDecrease = 9;
constexpr unsigned kTextAccept = 4;
constexpr unsigned kTextHelp = 3;
constexpr unsigned kTextHelpCaption = 363;
// Divides the dryer's counter into whole bushels. The division drops the remainder, so a count of
// 7199 is shown as 1.
constexpr uint32_t kBushelSeconds = 3600;

constexpr int kClearGroup = 1377, kMultiplierGroup = 1378;

constexpr platform::ControlTemplate kControls[] = {
    {kClearGroup, ControlKind::kGroupBox, "Clear Total Bushels", 6, 4, 174, 44, kTextClearGroup},
    {kTotalBushelsBox, ControlKind::kReadOnlyEdit, "", 16, 20, 90, 16},
    {kClearTotalBushels, ControlKind::kPushButton, "CLEAR", 114, 18, 56, 20, kTextClear},
    {kMultiplierGroup, ControlKind::kGroupBox, "Bushel / Hour Multiplier (Calibration)", 6, 54, 174,
     70, kTextMultiplierGroup},
    {kBphMultiplierBox, ControlKind::kReadOnlyEdit, "", 56, 70, 74, 16},
    {kBphIncrease, ControlKind::kPushButton, "INCREASE", 16, 94, 70, 20, kTextIncrease},
    {kBphDecrease, ControlKind::kPushButton, "DECREASE", 100, 94, 70, 20, kTextDecrease},
    {kUnloadBushelsAccept, ControlKind::kPushButton, "ACCEPT", 16, 132, 70, 20, kTextAccept},
    {kUnloadBushelsHelp, ControlKind::kPushButton, "HELP", 100, 132, 70, 20, kTextHelp},
};

constexpr platform::DialogTemplate kTemplate{link::DialogId::kUnloadBushels,
                                             186,
                                             159,
                                             " UNLOAD BUSHELS SETUP SCREEN - 17",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

}  // namespace

// The multiplier has to be loaded before ShowMultiplier runs, as it prints the member and does not
// look at the image.
UnloadBushelsDialog::UnloadBushelsDialog(QWidget* owner, link::LinkShared& shared,
                                         language::LanguageTexts& texts)
    : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(texts)),
      shared_(shared),
      texts_(texts),
      multiplier_(link::StatusView(shared.image).BphMultiplier()) {
  ShowMultiplier();
  Refresh();
  centreOverOwner();
}

void UnloadBushelsDialog::ShowMultiplier() {
  // Only %1 is a place marker for arg; the last percent sign is printed, so 100 appears as "100 %"
  // after two spaces.
  setControlText(kBphMultiplierBox, QString("  %1 %").arg(multiplier_));
}

void UnloadBushelsDialog::Refresh() {
  const uint32_t total = link::StatusView(shared_.image).TotalBushelSeconds();
  setControlText(kTotalBushelsBox, QString(" %1").arg(total / kBushelSeconds));
}

// No and Cancel both leave without a request. Yes reads the outgoing command byte, adds the clear
// bit and raises the whole byte again, in that order.
void UnloadBushelsDialog::AskClearTotal() {
  if (platform::ShowMessageBox(this, "Do you wish to ZERO total bushels?", " TOTAL BUSHEL COUNTER",
                               platform::BoxButtons::kYesNoCancel,
                               platform::BoxIcon::kQuestion) != platform::BoxAnswer::kYes) {
    return;
  }
  // The byte is the panel's own (the meter roll output test shares it): its other bits stay.
  uint8_t command = 0;
  link::ReadOutgoing(shared_, link::ChangeRequest::kCalibrationCommand, {&command, 1});
  command |= link::status::kClearTotal;
  link::RaiseChangeRequest(shared_, link::ChangeRequest::kCalibrationCommand, {&command, 1});
}

// The ids are distinct, so at most one of these branches acts on a press. The base class receives
// the id last, even after accept().
void UnloadBushelsDialog::onCommand(int id) {
  // The two step guards keep the value within 50 to 150 but do not clamp what the dryer sent: a
  // start value of 40 could only be stepped up, and 160 only down.
  if (id == kBphIncrease && multiplier_ < kHighestBphMultiplier) {
    ++multiplier_;
    ShowMultiplier();
  }
  if (id == kBphDecrease && multiplier_ > kLowestBphMultiplier) {
    --multiplier_;
    ShowMultiplier();
  }
  if (id == kClearTotalBushels) AskClearTotal();
  if (id == kUnloadBushelsHelp)
    kit::ShowHelpText(this, texts_, "BphCalibHelp.txt", kTextHelpCaption);
  if (id == kUnloadBushelsAccept) {
    // Compared with the image as it is now, not as it was on opening. An equal value raises no
    // request, yet the dialog still closes as accepted.
    if (multiplier_ != link::StatusView(shared_.image).BphMultiplier()) {
      // The request carries one byte, which has room for the highest step, 150.
      const uint8_t value = static_cast<uint8_t>(multiplier_);
      link::RaiseChangeRequest(shared_, link::ChangeRequest::kBphMultiplier, {&value, 1});
    }
    accept();
  }
  platform::CeDialog::onCommand(id);
}

kit::DialogMaker MakeUnloadBushelsDialog;
std::unique_ptr<platform::CeDialog> MakeUnloadBushelsDialog(QWidget* owner,
                                                            kit::PanelContext& context) {
  return std::make_unique<UnloadBushelsDialog>(owner, context.shared, context.texts);
}

}  // namespace kelvor::setup
