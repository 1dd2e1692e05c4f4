/*
 * Builds the setup menu from a table of rows, each giving a button's place, picture, text, target
 * and, for some, the condition for offering it. A target is a dialog, a screen or one of the
 * functions here, which are used where the choice depends on the state of the dryer or where
 * pending requests must be reset first. Those functions read the shared image when the button is
 * pressed, not when the menu was built, and move on through the navigator in the context.
 */
#include "panel/setup/setup_selection_window.h"

#include "panel/kit/navigator.h"
#include "panel/kit/panel_context.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_view.h"
#include "platform/widgets/message_box.h"

namespace kelvor::setup {
namespace {

using W = SetupSelectionWindow;
using kit::DialogTarget;
using kit::LanguagePicture;
using kit::PanelWindow;
using kit::ScreenTarget;

constexpr unsigned kTextSetupCaption = 461;

// Continuous flow and staged batch drying keep their moisture settings in dialogs of their own.
void OpenMoistureControl(kit::MenuWindow& menu) {
  // Mode 0 opens the continuous flow dialog; any other mode falls through to staged batch.
  kit::PanelContext& context = menu.context();
  context.navigator->OpenDialog(link::StatusView(context.shared.image).DryingMode() == 0
                                    ? link::DialogId::kContinuousFlowSetup
                                    : link::DialogId::kStagedBatchSetup,
                                &menu);
}

void StartAutoStartSetup(kit::MenuWindow& menu) {
  kit::PanelContext& context = menu.context();
  // A reference and not a copy, so each StatusView made below looks at the image as it stands at
  // that moment.
  const link::SharedBytes& image = context.shared.image;
  // An auto-start that is already active skips the requirements and goes straight to its status.
  if (!link::StatusView(image).AutoStartActive()) {
    context.navigator->OpenDialog(link::DialogId::kAutoStartRequirements, &menu);
  }
  // The requirements dialog ran its own loop: the image may have moved on meanwhile.
  if (link::StatusView(image).AutoStartActive()) {
    // This is reached both when auto-start was active from the beginning and when it became active
    // while the requirements were on show.
    context.navigator->OpenDialog(link::DialogId::kAutoStartStatus, &menu);
    return;
  }
  // This test must come after the one for an active auto-start: with auto-start active and the
  // dryer running, the user should get the status dialog and not this refusal.
  if (link::StatusView(image).DryerRunning()) {
    platform::ShowMessageBox(&menu, "Cannot initiate auto-start with dryer running.", "ATTENTION",
                             platform::BoxButtons::kOk, platform::BoxIcon::kExclamation);
    return;
  }
  // Both requests go back to the image's values before the configuration screen opens, so that it
  // does not start from an edit left over from an earlier visit. The refusals above return before
  // this and leave the requests alone.
  link::ResetOutgoingToImage(context.shared, link::ChangeRequest::kAutoStartState);
  link::ResetOutgoingToImage(context.shared, link::ChangeRequest::kAutoStartGrain);
  menu.hide();
  context.navigator->ShowFullScreen(PanelWindow::kAutoStartConfig);
}

void Exit(kit::MenuWindow& menu) {
  kit::PanelContext& context = menu.context();
  // An edit of the drying criteria that was never sent is dropped; an accepted one that the
  // dryer has not confirmed yet goes on being sent.
  link::ResetOutgoingToImage(context.shared, link::ChangeRequest::kDryingCriteria);
  context.navigator->BackToMainScreen(PanelWindow::kSetupSelection);
}

// All three conditions must hold. Mode 0 is the continuous flow case of OpenMoistureControl, so
// the entry is not offered in batch modes. Whether the dryer is running is not asked here but on
// the press, in StartAutoStartSetup.
bool AutoStartOffered(const link::StatusView& dryer) {
  return dryer.DryingMode() == 0 && !dryer.FamilyDescribedByModel() && dryer.AutoStartAvailable();
}
// The same family test as for auto-start but without the drying mode, so BURNER MODE can be
// offered in a batch mode where AUTO-START is not.
bool BurnerModeOffered(const link::StatusView& dryer) {
  return !dryer.FamilyDescribedByModel();
}

// clang-format off
const kit::MenuRow kRows[] = {
    // button                     place                picture              text                target                                    shown when
    {W::kDryingModeButton,         {10, 20, 175, 50},   LanguagePicture{23}, "DRYING MODE",      DialogTarget{link::DialogId::kDryingMode}},
    {W::kMoistureControlButton,    {10, 90, 175, 50},   LanguagePicture{24}, "MOISTURE CONTROL", OpenMoistureControl},
    {W::kAutoStartButton,          {10, 160, 175, 50},  LanguagePicture{73}, "AUTO-START",       StartAutoStartSetup,                      AutoStartOffered},
    {W::kUnloadButton,             {222, 20, 175, 50},  LanguagePicture{25}, "UNLOAD",           DialogTarget{link::DialogId::kUnloadParameters}},
    {W::kTemperatureManagerButton, {222, 90, 175, 50},  LanguagePicture{26}, "TEMP MANAGER",     DialogTarget{link::DialogId::kPlenumManager}},
    {W::kBurnerModeButton,         {222, 160, 175, 50}, LanguagePicture{27}, "BURNER MODE",      DialogTarget{link::DialogId::kBurnerMode},          BurnerModeOffered},
    {W::kCalibrateMoistureButton,  {440, 20, 175, 50},  LanguagePicture{28}, "CALIBRATE",        DialogTarget{link::DialogId::kMoistureCalibration}},
    {W::kExtendedSetupButton,      {440, 90, 175, 50},  LanguagePicture{29}, "EXTENDED SETUP",   ScreenTarget{PanelWindow::kExtendedSetupSelection}},
    {W::kExitButton,               {230, 395, 159, 41}, LanguagePicture{41}, "EXIT",             Exit},
};
// clang-format on

}  // namespace

// The place supplies the class name, caption, position and style; this class adds only the
// caption's text number and the rows. kRows has static storage, so the rows stay valid as long as
// the window.
SetupSelectionWindow::SetupSelectionWindow(QWidget* parent, const main_screen::WindowPlace& place,
                                           kit::PanelContext& context)
    : kit::MenuWindow(parent, place.className, place.caption, place.place, place.style, context,
                      {kTextSetupCaption, kRows}) {}

}  // namespace kelvor::setup
