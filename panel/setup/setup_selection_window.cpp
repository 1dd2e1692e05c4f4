#include "panel/setup/setup_selection_window.h"

#include "panel/kit/menu_button.h"
#include "panel/kit/navigator.h"
#include "panel/kit/panel_context.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"
#include "platform/widgets/bitmap_button.h"
#include "platform/widgets/message_box.h"

namespace kelvor::setup {
namespace {

namespace status = link::status;
using W = SetupSelectionWindow;

constexpr unsigned kTextSetupCaption = 461;

const kit::MenuButtonSpec kButtons[] = {
    {W::kDryingModeButton, "DRYING MODE", 23, {10, 20, 175, 50}},
    {W::kMoistureControlButton, "MOISTURE CONTROL", 24, {10, 90, 175, 50}},
    {W::kAutoStartButton, "AUTO-START", 73, {10, 160, 175, 50}},
    {W::kUnloadButton, "UNLOAD", 25, {222, 20, 175, 50}},
    {W::kTemperatureManagerButton, "TEMP MANAGER", 26, {222, 90, 175, 50}},
    {W::kBurnerModeButton, "BURNER MODE", 27, {222, 160, 175, 50}},
    {W::kCalibrateMoistureButton, "CALIBRATE", 28, {440, 20, 175, 50}},
    {W::kExtendedSetupButton, "EXTENDED SETUP", 29, {440, 90, 175, 50}},
    {W::kExitButton, "EXIT", 41, {230, 395, 159, 41}},
};

}  // namespace

SetupSelectionWindow::SetupSelectionWindow(QWidget* parent, const screens::WindowPlace& place,
                                           kit::PanelContext& context)
    : platform::CeWindow(parent, place.className, place.caption, place.place, place.style),
      context_(context) {
  kit::MakeMenuButtons(this, context.texts, kButtons, [this](int command) { onCommand(command); });
  AdaptToDryerOptions();
}

platform::BitmapButton* SetupSelectionWindow::button(Command command) const {
  return kit::FindMenuButton(this, command);
}

void SetupSelectionWindow::showEvent(QShowEvent* event) {
  AdaptToDryerOptions();
  platform::CeWindow::showEvent(event);
}

void SetupSelectionWindow::Refresh() {
  setCaption(QString::fromStdU16String(context_.texts.Text(kTextSetupCaption)));
  const link::StatusView dryer(context_.shared.image);
  const bool autoStartOffered =
      dryer.DryingMode() == 0 && !dryer.FamilyDescribedByModel() && dryer.AutoStartAvailable();
  button(kAutoStartButton)->setVisible(autoStartOffered);
  update();
}

void SetupSelectionWindow::AdaptToDryerOptions() {
  button(kBurnerModeButton)
      ->setVisible(!link::StatusView(context_.shared.image).FamilyDescribedByModel());
  Refresh();
}

void SetupSelectionWindow::onCommand(int command) {
  const link::StatusView dryer(context_.shared.image);
  switch (command) {
    case kDryingModeButton:
      context_.navigator->OpenDialog(link::DialogId::kDryingMode, this);
      break;
    case kMoistureControlButton:
      context_.navigator->OpenDialog(dryer.DryingMode() == 0 ? link::DialogId::kContinuousFlowSetup
                                                             : link::DialogId::kStagedBatchSetup,
                                     this);
      break;
    case kAutoStartButton:
      StartAutoStartSetup();
      break;
    case kUnloadButton:
      context_.navigator->OpenDialog(link::DialogId::kUnloadParameters, this);
      break;
    case kTemperatureManagerButton:
      context_.navigator->OpenDialog(link::DialogId::kPlenumManager, this);
      break;
    case kBurnerModeButton:
      if (!dryer.FamilyDescribedByModel()) {
        context_.navigator->OpenDialog(link::DialogId::kBurnerMode, this);
      }
      break;
    case kCalibrateMoistureButton:
      context_.navigator->OpenDialog(link::DialogId::kMoistureCalibration, this);
      break;
    case kExtendedSetupButton:
      hide();
      context_.navigator->ShowFullScreen(kit::PanelWindow::kExtendedSetupSelection);
      break;
    case kExitButton:
      Exit();
      break;
    default:
      break;
  }
  Refresh();
}

void SetupSelectionWindow::StartAutoStartSetup() {
  const link::SharedBytes& image = context_.shared.image;
  if (!link::StatusView(image).AutoStartActive()) {
    context_.navigator->OpenDialog(link::DialogId::kAutoStartRequirements, this);
  }
  // The requirements dialog ran its own loop: the image may have moved on meanwhile.
  if (link::StatusView(image).AutoStartActive()) {
    context_.navigator->OpenDialog(link::DialogId::kAutoStartStatus, this);
    return;
  }
  if (link::StatusView(image).DryerRunning()) {
    platform::ShowMessageBox(this, "Cannot initiate auto-start with dryer running.", "ATTENTION",
                             platform::BoxButtons::kOk, platform::BoxIcon::kExclamation);
    return;
  }
  link::ResetOutgoingToImage(context_.shared, link::ChangeRequest::kAutoStartState);
  link::ResetOutgoingToImage(context_.shared, link::ChangeRequest::kAutoStartGrain);
  hide();
  context_.navigator->ShowFullScreen(kit::PanelWindow::kAutoStartConfig);
}

void SetupSelectionWindow::Exit() {
  // An edit of the drying criteria that was never sent is dropped; an accepted one that the
  // dryer has not confirmed yet goes on being sent.
  link::ResetOutgoingToImage(context_.shared, link::ChangeRequest::kDryingCriteria);
  context_.navigator->BackToMainScreen(kit::PanelWindow::kSetupSelection);
}

}  // namespace kelvor::setup
