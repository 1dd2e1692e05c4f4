/*
 * Fills the extended setup menu from a single table, which the MenuWindow base receives together
 * with the caption's text number. A row gives a button its place, picture and text, and what a
 * press leads to: a dialog, another screen or a function called with the menu. Some rows also
 * carry a condition on the dryer's status that decides whether the button is offered. The language
 * button uses a function because work remains after its dialog has been opened.
 */
#include "panel/setup/extended_setup_selection_window.h"

#include "panel/kit/language_change.h"
#include "panel/kit/navigator.h"
#include "panel/kit/panel_context.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/status_view.h"
#include "panel/resources/resource_bitmaps.h"

namespace kelvor::setup {
namespace {

using W = ExtendedSetupSelectionWindow;
using kit::DialogTarget;
using kit::LanguagePicture;
using kit::PanelWindow;
using kit::ResourcePicture;
using kit::ScreenTarget;

constexpr unsigned kTextExtendedSetupCaption = 470;

// Goes through the navigator like the dialog rows, but then has the pictures renewed. When
// OpenDialog reports false, nothing is reloaded. The top-level window is passed on instead of this
// menu, so that the new language can reach beyond the menu itself.
void ChooseLanguage(kit::MenuWindow& menu) {
  kit::PanelContext& context = menu.context();
  if (!context.navigator->OpenDialog(link::DialogId::kLanguageSelection, &menu)) return;
  kit::ShowChosenLanguage(menu.window(), context.texts);
}

// Both conditions must hold: four-inch rolls alone are not enough on a family that is described by
// its model.
bool ReverseOffered(const link::StatusView& dryer) {
  return dryer.FourInchRolls() && !dryer.FamilyDescribedByModel();
}
bool DataLoggerOffered(const link::StatusView& dryer) {
  return dryer.DataLoggerFitted();
}
// Drying mode 0 is continuous flow, which has no batches to count, so the button belongs to the
// other modes.
bool BatchCountOffered(const link::StatusView& dryer) {
  return dryer.DryingMode() != 0;
}

// clang-format off
const kit::MenuRow kRows[] = {
    // button                      place                picture              text               target                                    shown when
    {W::kDiagnosticsButton,        {10, 20, 175, 50},   LanguagePicture{30}, "DIAGNOSTICS",     DialogTarget{link::DialogId::kDiagnostics, PanelWindow::kSetupSelection}},
    {W::kBurnerDifferentialButton, {10, 90, 175, 50},   LanguagePicture{31}, "BURNER DIFF",     DialogTarget{link::DialogId::kBurnerDifferential}},
    {W::kMeteringRollReverseButton, {10, 230, 175, 50}, LanguagePicture{33}, "MR REVERSE",      DialogTarget{link::DialogId::kMeterRollReverse}, ReverseOffered},
    {W::kBushelsCalibrationButton, {222, 20, 175, 50},  LanguagePicture{35}, "BPH CALIBRATION", DialogTarget{link::DialogId::kUnloadBushels}},
    {W::kDateTimeButton,           {222, 90, 175, 50},  LanguagePicture{36}, "DATE / TIME",     DialogTarget{link::DialogId::kSetTime}},
    {W::kTemperatureScaleButton,   {222, 160, 175, 50}, LanguagePicture{37}, "TEMP SCALE",      DialogTarget{link::DialogId::kUnitsSwitch}},
    {W::kDryerModelButton,         {222, 230, 175, 50}, LanguagePicture{38}, "DRYER MODEL",     DialogTarget{link::DialogId::kDryerHardware}},
    {W::kDataLoggerButton,         {440, 20, 175, 50},  LanguagePicture{39}, "DATA LOGGER",     DialogTarget{link::DialogId::kDataLogger},          DataLoggerOffered},
    {W::kUserDefaultsButton,       {440, 90, 175, 50},  LanguagePicture{40}, "USER DEFAULTS",   DialogTarget{link::DialogId::kUserSettings}},
    {W::kClearBatchCountButton,    {440, 160, 175, 50}, LanguagePicture{63}, "CLEAR BATCH",     DialogTarget{link::DialogId::kClearBatchCounter},   BatchCountOffered},
    {W::kExitButton,               {230, 395, 159, 41}, LanguagePicture{41}, "EXIT",            ScreenTarget{PanelWindow::kSetupSelection}},
    {W::kLanguageButton,           {555, 300, 60, 60},  ResourcePicture{resources::kBitmapLanguageButton}, "LANGUAGE", ChooseLanguage},
};
// clang-format on

}  // namespace

// Adds no state of its own. The rows have static storage, so they outlive every window built from
// them.
ExtendedSetupSelectionWindow::ExtendedSetupSelectionWindow(QWidget* parent,
                                                           const main_screen::WindowPlace& place,
                                                           kit::PanelContext& context)
    : kit::MenuWindow(parent, place.className, place.caption, place.place, place.style, context,
                      {kTextExtendedSetupCaption, kRows}) {}

}  // namespace kelvor::setup
