/*
 * Edits the settings of a staged batch on working copies that are loaded when the dialog opens.
 * Button presses arrive in onCommand, which changes the copies through the drying rules and then
 * has Refresh redraw all controls from them. Not everything waits for ACCEPT: choosing a criterion
 * raises the moisture control bits at once, and choosing a heat fraction raises the drying
 * criteria byte at once. The plenum mode, the criteria bits, the safety options and the two
 * maximum values are raised in Accept, which first insists on at least one criterion.
 */
#include "panel/setup/staged_batch_setup_dialog.h"

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/keypads.h"
#include "panel/kit/panel_context.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/settings.h"
#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/rules/drying_setup_rules.h"
#include "panel/setup/drying_dialog_support.h"
#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/message_box.h"

namespace kelvor::setup {
namespace {

namespace status = link::status;
using link::ChangeRequest;
using platform::ControlKind;

constexpr unsigned kTextCaption = 222;
// A duration: the clock's TIME (106) reads as the time of day in some languages.
constexpr unsigned kTextTime = 519;
constexpr unsigned kTextTemperature = 39;
constexpr unsigned kTextMoisture = 38;
constexpr unsigned kTextCriteriaGroup = 223;
constexpr unsigned kTextTimeMark = 224;  // 224-226 on the criteria radios
constexpr unsigned kTextSafetyGroup = 232;
constexpr unsigned kTextMaximumTime = 233;
constexpr unsigned kTextMaximumGrainTemperature = 234;
constexpr unsigned kTextPlenumGroup = 235;
constexpr unsigned kTextSingle = 236;
constexpr unsigned kTextDual = 237;
constexpr unsigned kTextSingleMark = 238;
constexpr unsigned kTextDualMark = 239;
constexpr unsigned kTextFirstNote = 240;
constexpr unsigned kTextSecondNote = 241;
constexpr unsigned kTextHeatGroup = 242;
constexpr unsigned kTextFull = 243;
constexpr unsigned kTextFullMark = 244;  // 244-246 on the heat fraction radios
constexpr unsigned kTextDisable = 247;
constexpr unsigned kTextEnable = 73;
constexpr unsigned kTextHelp = 3;
constexpr unsigned kTextAccept = 4;
constexpr unsigned kTextHelpCaption = 365;
constexpr unsigned kTextNoCriterionCaption = 450;

constexpr int kCriteriaGroup = 1396, kSafetyGroup = 1397, kPlenumGroup = 1323, kHeatGroup = 1324;
constexpr int kFirstNote = 1398, kSecondNote = 1399;

// The safety button has no text number because Refresh sets its caption from the options. The
// value boxes and the explanation start empty and are filled there too.
constexpr platform::ControlTemplate kControls[] = {
    {kCriteriaGroup, ControlKind::kGroupBox, "Drying Criteria", 6, 2, 160, 76, kTextCriteriaGroup},
    {kBatchTime, ControlKind::kPushButton, "TIME", 12, 13, 70, 18, kTextTime},
    {kBatchTimeMark, ControlKind::kRadioButton, "Time", 88, 16, 76, 12, kTextTimeMark},
    {kBatchTemperature, ControlKind::kPushButton, "TEMPERATURE", 12, 34, 70, 18, kTextTemperature},
    {kBatchTemperatureMark, ControlKind::kRadioButton, "Temperature", 88, 37, 76, 12,
     kTextTimeMark + 1},
    {kBatchMoisture, ControlKind::kPushButton, "MOISTURE", 12, 55, 70, 18, kTextMoisture},
    {kBatchMoistureMark, ControlKind::kRadioButton, "Moisture", 88, 58, 76, 12, kTextTimeMark + 2},
    {kPlenumGroup, ControlKind::kGroupBox, "Plenum Mode", 6, 80, 160, 84, kTextPlenumGroup},
    {kBatchSingle, ControlKind::kPushButton, "SINGLE", 12, 91, 70, 18, kTextSingle},
    {kBatchSingleMark, ControlKind::kRadioButton, "Single Plenum", 88, 94, 76, 12, kTextSingleMark},
    {kBatchDual, ControlKind::kPushButton, "DUAL", 12, 112, 70, 18, kTextDual},
    {kBatchDualMark, ControlKind::kRadioButton, "Dual Plenum", 88, 115, 76, 12, kTextDualMark},
    {kFirstNote, ControlKind::kStaticText, "", 12, 134, 150, 12, kTextFirstNote},
    {kSecondNote, ControlKind::kStaticText, "", 12, 147, 150, 12, kTextSecondNote},
    {kHeatGroup, ControlKind::kGroupBox, "Heat Fraction", 172, 2, 162, 76, kTextHeatGroup},
    {kBatchFullHeat, ControlKind::kPushButton, "FULL", 178, 13, 70, 18, kTextFull},
    {kBatchFullHeatMark, ControlKind::kRadioButton, "Full", 254, 16, 78, 12, kTextFullMark},
    {kBatchTwoThirdsHeat, ControlKind::kPushButton, "1/3 - 2/3", 178, 34, 70, 18},
    {kBatchTwoThirdsHeatMark, ControlKind::kRadioButton, "Two thirds", 254, 37, 78, 12,
     kTextFullMark + 1},
    {kBatchHalfHeat, ControlKind::kPushButton, "1/2 - 1/2", 178, 55, 70, 18},
    {kBatchHalfHeatMark, ControlKind::kRadioButton, "One half", 254, 58, 78, 12, kTextFullMark + 2},
    {kSafetyGroup, ControlKind::kGroupBox, "Safety Limits", 172, 80, 162, 84, kTextSafetyGroup},
    {kBatchSafety, ControlKind::kPushButton, "ENABLE", 178, 91, 70, 18},
    {kBatchMaximumTime, ControlKind::kPushButton, "MAX TIME", 178, 112, 70, 18, kTextMaximumTime},
    {kBatchMaximumTimeBox, ControlKind::kReadOnlyEdit, "", 254, 113, 74, 16},
    {kBatchMaximumGrainTemperature, ControlKind::kPushButton, "MAX GRAIN TEMP", 178, 135, 70, 18,
     kTextMaximumGrainTemperature},
    {kBatchMaximumGrainTemperatureBox, ControlKind::kReadOnlyEdit, "", 254, 136, 74, 16},
    {kBatchExplanation, ControlKind::kReadOnlyEdit, "", 6, 170, 328, 16},
    {kBatchHelp, ControlKind::kPushButton, "HELP", 6, 192, 60, 22, kTextHelp},
    {kBatchAccept, ControlKind::kPushButton, "ACCEPT", 274, 192, 60, 22, kTextAccept},
};
constexpr platform::DialogTemplate kTemplate{link::DialogId::kStagedBatchSetup,
                                             340,
                                             218,
                                             "STAGED BATCH SETUP - 09",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

// The class is local to its source, so other code reaches it through MakeStagedBatchSetupDialog
// and the control ids in the header.
class StagedBatchSetupDialog : public platform::CeDialog {
 public:
  // The five working values must all be loaded before the Refresh call below, which reads every
  // one of them. The context is kept by reference and must outlive the dialog.
  StagedBatchSetupDialog(QWidget* owner, kit::PanelContext& context)
      : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(context.texts)),
        context_(context),
        dualMode_(StartingByte(context.shared, ChangeRequest::kDualMode)),
        criteria_(StartingByte(context.shared, ChangeRequest::kDryingCriteria)),
        options_(StartingByte(context.shared, ChangeRequest::kPanelOptions)) {
    // EncodeTimer in Accept is the way back from this decoding; both must work on the same
    // setting, or the limit shown would not be the one written.
    maximumTime_ =
        link::DecodeTimer(link::StartingBytes(context.shared, link::kMaximumBatchTimeSetting));
    maximumGrainTemperature_ = StartingMaximumGrainTemperature(context.shared);
    // The radios only show state: onCommand has no case for their ids, and Refresh marks them. The
    // choice is made with the push button beside each one.
    MakeIndicators(
        *this, {kBatchTimeMark, kBatchTemperatureMark, kBatchMoistureMark, kBatchSingleMark,
                kBatchDualMark, kBatchFullHeatMark, kBatchTwoThirdsHeatMark, kBatchHalfHeatMark});
    Refresh();
    KeepFocusOutOfBoxes(*this);
    centreOverOwner(0, -20);
  }

 protected:
  // A case only has to change the working copies; the one Refresh after the switch does the
  // redrawing for all of them.
  void onCommand(int id) override {
    switch (id) {
      case kBatchTime:
        ToggleCriterion(link::status::kTimeCriterion);
        break;
      case kBatchTemperature:
        ToggleCriterion(link::status::kTemperatureCriterion);
        break;
      case kBatchMoisture:
        SelectMoisture();
        break;
      case kBatchSingle:
        // Only the plenum bit is cleared, as the criterion bits share this byte. The operator ~
        // works on an int, so the cast brings the mask back to one byte.
        dualMode_ &= static_cast<uint8_t>(~link::status::kDualPlenumMode);
        break;
      case kBatchDual:
        SelectDual();
        break;
      case kBatchFullHeat:
        SelectHeatFraction(link::status::kFullHeat);
        break;
      case kBatchTwoThirdsHeat:
        SelectHeatFraction(link::status::kTwoThirdsHeat);
        break;
      case kBatchHalfHeat:
        SelectHeatFraction(link::status::kHalfHeat);
        break;
      case kBatchSafety:
        // The switch bit is flipped first and the limits are then worked out from the new switch
        // and the current criteria. In the other order they would still follow the old switch
        // position.
        options_ ^= link::status::kSafetyParameters;
        options_ = rules::drying::SafetyLimitsForCriteria(options_, dualMode_);
        break;
      // The braces are needed because request is initialised inside the case: without them the
      // jumps to the later labels would cross its initialisation, which does not compile.
      case kBatchMaximumTime: {
        auto request = kit::TimerRequestEditing(link::kMaximumBatchTimeSetting, maximumTime_);
        kit::OpenTimerKeypad(this, context_, request);
        // The keypad works on the request, so maximumTime_ stays as it was unless a change is
        // reported. The first part is the hours, the second the minutes.
        if (request.changed) maximumTime_ = {request.firstPart, request.secondPart};
        break;
      }
      case kBatchMaximumGrainTemperature:
        EditMaximumGrainTemperature(this, context_, maximumGrainTemperature_);
        break;
      case kBatchHelp:
        kit::ShowHelpText(this, context_.texts, "AvailableDryingModesHelp.txt", kTextHelpCaption);
        break;
      case kBatchAccept:
        Accept();
        break;
      default:
        break;
    }
    // A successful Accept has closed the dialog by now, so there is nothing to redraw. When Accept
    // refuses, the dialog is still visible and is refreshed as after any other press.
    if (isVisible()) Refresh();
    platform::CeDialog::onCommand(id);
  }

 private:
  // Reads the dryer's image as it is now, unlike the working copies, which date from the opening
  // of the dialog.
  uint8_t Image(size_t offset) const { return context_.shared.image.Get(offset); }
  bool MoistureCriterion() const { return (dualMode_ & link::status::kMoistureCriterion) != 0; }

  // TIME and TEMPERATURE: the moisture control byte follows at once.
  void ToggleCriterion(uint8_t criterionBit) {
    // dualMode_ must be updated first, since both the moisture control bits and the safety limits
    // below are derived from the new criteria.
    dualMode_ = rules::drying::ToggleTimeOrTemperature(dualMode_, criterionBit);
    const rules::drying::BitChange change =
        rules::drying::MoistureControlForTimeOrTemperature(dualMode_);
    // Raised with the press itself, while the criteria in dualMode_ wait for Accept.
    link::RaiseSettingBits(context_.shared, ChangeRequest::kMoistureControl, change.set,
                           change.clear);
    options_ = rules::drying::SafetyLimitsForCriteria(options_, dualMode_);
  }

  // A moisture batch has one plenum and starts with the full heat fraction.
  void SelectMoisture() {
    dualMode_ = rules::drying::SelectMoistureOnly(dualMode_);
    link::RaiseSettingBits(context_.shared, ChangeRequest::kMoistureControl,
                           rules::drying::kMoistureControlForMoisture.set,
                           rules::drying::kMoistureControlForMoisture.clear);
    // This runs on every press of MOISTURE, so pressing it again after choosing half heat puts the
    // fraction back to full.
    SelectHeatFraction(link::status::kFullHeat);
    options_ = rules::drying::SafetyLimitsForCriteria(options_, dualMode_);
  }

  // The request is raised on each press without comparing it with the image. It carries one byte,
  // taken from the member, so criteria_ must be updated before the call. The Exit of the setup
  // menu resets this same request if it was never sent, so the two must be kept in step.
  void SelectHeatFraction(uint8_t fractionBit) {
    criteria_ = rules::drying::WithHeatFraction(criteria_, fractionBit);
    link::RaiseChangeRequest(context_.shared, ChangeRequest::kDryingCriteria, {&criteria_, 1});
  }

  void SelectDual() {
    // The byte is an index and not a count: 0 is the single fan/heater model that the message
    // speaks of, and 1 already means more than one.
    if (Image(status::kFanHeaterCountIndex) >= 1) {
      // The answer is not looked at: OK and Cancel both leave dualMode_ as it was, so the Refresh
      // that follows shows the former plenum choice again.
      platform::ShowMessageBox(
          this,
          QStringLiteral("Dual-Plenum Temperature Mode is only available on single "
                         "fan/heater models."),
          QStringLiteral("INVALID SELECTION"), platform::BoxButtons::kOkCancel,
          platform::BoxIcon::kExclamation);
      return;
    }
    // Sets the plenum bit alone; the criteria in the same byte stay as chosen.
    dualMode_ |= link::status::kDualPlenumMode;
  }

  void Accept() {
    // This check must stay ahead of the requests below, so that a refused ACCEPT raises none of
    // them and the user can still pick a criterion.
    if ((dualMode_ & link::status::kBatchCriteriaBits) == 0) {
      kit::ShowHelpText(this, context_.texts, "NoDryingCriteriaSelectedHelp.txt",
                        kTextNoCriterionCaption);
      return;
    }
    link::LinkShared& shared = context_.shared;
    // The requests from here on depend on a change, so settings the user left alone are not raised
    // again.
    RaiseIfChanged(shared, ChangeRequest::kDualMode, dualMode_);
    RaiseIfChanged(shared, ChangeRequest::kDryingCriteria, criteria_);
    // The options byte also holds bits that are not edited here. The mask limits the request to
    // the safety bits, so that the copy taken at opening does not overwrite the others.
    RaiseBitsIfChanged(shared, ChangeRequest::kPanelOptions, options_,
                       link::status::kSafetyLimitBits);
    link::RaiseSettingIfChanged(shared, link::kMaximumBatchTimeSetting,
                                link::EncodeTimer(maximumTime_));
    RaiseMaximumGrainTemperatureIfChanged(shared, maximumGrainTemperature_);
    // All requests are raised before the dialog closes; the drying mode dialog is closed last.
    accept();
    CloseDryingModeDialog();
  }

  // The options follow the criteria: the plenum choice goes with time and temperature, the heat
  // fraction with moisture; each safety limit only with the criteria that allow it.
  void Refresh() {
    // One flag drives both groups in opposite ways, so either the plenum choice or the heat
    // fraction is enabled, not both. With no criterion chosen it is false and the plenum choice is
    // open.
    const bool moisture = MoistureCriterion();
    EnableControls(*this,
                   {kBatchSingle, kBatchDual, kBatchSingleMark, kBatchDualMark, kPlenumGroup,
                    kFirstNote, kSecondNote},
                   !moisture);
    EnableControls(*this,
                   {kBatchFullHeat, kBatchTwoThirdsHeat, kBatchHalfHeat, kBatchFullHeatMark,
                    kBatchTwoThirdsHeatMark, kBatchHalfHeatMark, kHeatGroup},
                   moisture);
    // The limits are worked out afresh because options_ has not been through this rule when the
    // dialog opens. The result stays local: redrawing must not alter options_, or opening the
    // dialog could by itself produce a change for Accept to send.
    const uint8_t limits = rules::drying::SafetyLimitsForCriteria(options_, dualMode_);
    EnableControls(*this, {kBatchMaximumTime, kBatchMaximumTimeBox},
                   (limits & link::status::kMaximumTimeLimit) != 0);
    EnableControls(*this, {kBatchMaximumGrainTemperature, kBatchMaximumGrainTemperatureBox},
                   (limits & link::status::kMaximumGrainTemperatureLimit) != 0);
    // The caption names what a press will do and not the present state: it reads as disable while
    // the safety limits are on.
    setControlText(
        kBatchSafety,
        kit::Tr(context_.texts,
                (options_ & link::status::kSafetyParameters) ? kTextDisable : kTextEnable));
    Mark(*this, kBatchTimeMark, (dualMode_ & link::status::kTimeCriterion) != 0);
    Mark(*this, kBatchTemperatureMark, (dualMode_ & link::status::kTemperatureCriterion) != 0);
    Mark(*this, kBatchMoistureMark, moisture);
    // Both marks come from one bit, so exactly one of them is set, even while the group is
    // disabled for a moisture batch.
    const bool dual = (dualMode_ & link::status::kDualPlenumMode) != 0;
    Mark(*this, kBatchSingleMark, !dual);
    Mark(*this, kBatchDualMark, dual);
    // Each fraction has its own bit here, so if the byte holds none of the three, no mark is shown
    // until one is chosen.
    Mark(*this, kBatchFullHeatMark, (criteria_ & link::status::kFullHeat) != 0);
    Mark(*this, kBatchTwoThirdsHeatMark, (criteria_ & link::status::kTwoThirdsHeat) != 0);
    Mark(*this, kBatchHalfHeatMark, (criteria_ & link::status::kHalfHeat) != 0);
    // Hours take three digits and minutes two, both padded with zeros: 2 hours 5 minutes shows as
    // 002:05.
    setControlText(kBatchMaximumTimeBox,
                   QString::asprintf("%03d:%02d", maximumTime_.first, maximumTime_.second));
    // The unit flag is read on each redraw, so a change of units shows with the next Refresh.
    setControlText(
        kBatchMaximumGrainTemperatureBox,
        TemperatureBoxText(maximumGrainTemperature_, context_.shared.derived.siUnits.load() != 0));
    // The explanation is chosen from dualMode_ and so changes with the criteria.
    setControlText(kBatchExplanation,
                   kit::Tr(context_.texts, rules::drying::CriteriaExplanationText(dualMode_)));
  }

  kit::PanelContext& context_;
  // Holds the chosen criteria (time, temperature, moisture) as well as the plenum bit, so changes
  // must go bit by bit.
  uint8_t dualMode_;
  // Used here for the heat fraction; the criteria that the user picks are in dualMode_ in spite of
  // the names.
  uint8_t criteria_;
  // The panel options with the safety switch and the bits for the two limits.
  uint8_t options_;
  link::TimerParts maximumTime_{};  // hours, minutes
  int maximumGrainTemperature_ = 0;
};

}  // namespace

// Declares the function through its type; the definition below has to keep the same signature.
kit::DialogMaker MakeStagedBatchSetupDialog;
// The caller owns the dialog and must keep the context alive for as long as the dialog exists.
std::unique_ptr<platform::CeDialog> MakeStagedBatchSetupDialog(QWidget* owner,
                                                               kit::PanelContext& context) {
  return std::make_unique<StagedBatchSetupDialog>(owner, context);
}

}  // namespace kelvor::setup
