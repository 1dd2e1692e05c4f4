#include "panel/setup/extended_setup_selection_window.h"

#include "panel/kit/language_problem_line.h"
#include "panel/kit/menu_button.h"
#include "panel/kit/navigator.h"
#include "panel/kit/panel_context.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"
#include "panel/resources/held_language_bitmaps.h"
#include "panel/resources/resource_bitmaps.h"
#include "platform/widgets/bitmap_button.h"

namespace kelvor::setup {
namespace {

namespace status = link::status;
using W = ExtendedSetupSelectionWindow;

constexpr unsigned kTextExtendedSetupCaption = 470;

const kit::MenuButtonSpec kButtons[] = {
    {W::kDiagnosticsButton, "DIAGNOSTICS", 30, {10, 20, 175, 50}},
    {W::kBurnerDifferentialButton, "BURNER DIFF", 31, {10, 90, 175, 50}},
    {W::kMeteringRollReverseButton, "MR REVERSE", 33, {10, 230, 175, 50}},
    {W::kBushelsCalibrationButton, "BPH CALIBRATION", 35, {222, 20, 175, 50}},
    {W::kDateTimeButton, "DATE / TIME", 36, {222, 90, 175, 50}},
    {W::kTemperatureScaleButton, "TEMP SCALE", 37, {222, 160, 175, 50}},
    {W::kDryerModelButton, "DRYER MODEL", 38, {222, 230, 175, 50}},
    {W::kDataLoggerButton, "DATA LOGGER", 39, {440, 20, 175, 50}},
    {W::kUserDefaultsButton, "USER DEFAULTS", 40, {440, 90, 175, 50}},
    {W::kClearBatchCountButton, "CLEAR BATCH", 63, {440, 160, 175, 50}},
    {W::kExitButton, "EXIT", 41, {230, 395, 159, 41}},
};

}  // namespace

ExtendedSetupSelectionWindow::ExtendedSetupSelectionWindow(QWidget* parent,
                                                           const screens::WindowPlace& place,
                                                           kit::PanelContext& context)
    : platform::CeWindow(parent, place.className, place.caption, place.place, place.style),
      context_(context) {
  kit::MakeMenuButtons(this, context.texts, kButtons, [this](int command) { onCommand(command); });
  auto* language =
      new platform::BitmapButton(this, kLanguageButton, "LANGUAGE",
                                 QRect(555, 300, 60, 60).translated(clientRect().topLeft()));
  language->setPicture(resources::LoadResourceBitmap(resources::kBitmapLanguageButton));
  connect(language, &platform::BitmapButton::command, this,
          &ExtendedSetupSelectionWindow::onCommand);
  AdaptToDryerOptions();
}

platform::BitmapButton* ExtendedSetupSelectionWindow::button(Command command) const {
  return kit::FindMenuButton(this, command);
}

void ExtendedSetupSelectionWindow::showEvent(QShowEvent* event) {
  AdaptToDryerOptions();
  platform::CeWindow::showEvent(event);
}

void ExtendedSetupSelectionWindow::Refresh() {
  setCaption(QString::fromStdU16String(context_.texts.Text(kTextExtendedSetupCaption)));
  button(kClearBatchCountButton)
      ->setVisible(link::StatusView(context_.shared.image).DryingMode() != 0);
  update();
}

void ExtendedSetupSelectionWindow::AdaptToDryerOptions() {
  const link::StatusView dryer(context_.shared.image);
  const uint8_t meterRoll = dryer.MeterRollByte();
  const uint8_t family = dryer.DryerFamily();
  button(kDataLoggerButton)->setVisible((meterRoll & link::status::kDataLoggerFitted) != 0);
  button(kMeteringRollReverseButton)
      ->setVisible((meterRoll & link::status::kFourInchRolls) != 0 &&
                   (family & link::status::kFamilyDescribedByModel) == 0);
  Refresh();
}

void ExtendedSetupSelectionWindow::onCommand(int command) {
  switch (command) {
    case kDiagnosticsButton:
      context_.navigator->OpenDialog(
          link::DialogId::kDiagnostics,
          context_.navigator->WindowOf(kit::PanelWindow::kSetupSelection));
      break;
    case kBurnerDifferentialButton:
      context_.navigator->OpenDialog(link::DialogId::kBurnerDifferential, this);
      break;
    case kMeteringRollReverseButton:
      context_.navigator->OpenDialog(link::DialogId::kMeterRollReverse, this);
      break;
    case kBushelsCalibrationButton:
      context_.navigator->OpenDialog(link::DialogId::kUnloadBushels, this);
      break;
    case kDateTimeButton:
      context_.navigator->OpenDialog(link::DialogId::kSetTime, this);
      break;
    case kTemperatureScaleButton:
      context_.navigator->OpenDialog(link::DialogId::kUnitsSwitch, this);
      break;
    case kDryerModelButton:
      context_.navigator->OpenDialog(link::DialogId::kDryerHardware, this);
      break;
    case kDataLoggerButton:
      context_.navigator->OpenDialog(link::DialogId::kDataLogger, this);
      break;
    case kUserDefaultsButton:
      context_.navigator->OpenDialog(link::DialogId::kUserSettings, this);
      break;
    case kClearBatchCountButton:
      context_.navigator->OpenDialog(link::DialogId::kClearBatchCounter, this);
      break;
    case kLanguageButton:
      ChooseLanguage();
      break;
    case kExitButton:
      hide();
      context_.navigator->ShowFullScreen(kit::PanelWindow::kSetupSelection);
      break;
    default:
      break;
  }
  AdaptToDryerOptions();
}

void ExtendedSetupSelectionWindow::ChooseLanguage() {
  if (!context_.navigator->OpenDialog(link::DialogId::kLanguageSelection, this)) return;
  // Every held picture of every window, the button row's too, now in the chosen language.
  language::ReloadLanguageBitmaps(context_.texts);
  QWidget* main = window();
  kit::ShowLanguageProblemLine(main, context_.texts.problem());
  main->update();
  for (QWidget* w : main->findChildren<QWidget*>()) w->update();
}

}  // namespace kelvor::setup
