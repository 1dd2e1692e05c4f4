/*
 * Sets how continuous flow drying is controlled: by temperature or moisture, with which choice of
 * speeds, and with which sensor and safety options. The constructor loads working copies of the
 * settings, the commands change these copies, and Refresh brings the controls in line with them. A
 * control scheme is sent as soon as it is chosen, while the other settings wait for the accept
 * button. Closing the dialog without accepting therefore drops those other edits but does not take
 * back a chosen scheme.
 */
#include "panel/setup/continuous_flow_setup_dialog.h"

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/keypads.h"
#include "panel/kit/panel_context.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/status_bits.h"
#include "panel/model/rules/drying_setup_rules.h"
#include "panel/setup/bracket_setup_dialog.h"
#include "panel/setup/drying_dialog_support.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::setup {
namespace {

using link::ChangeRequest;
using platform::ControlKind;
using rules::drying::ControlBy;
using rules::drying::SpeedChoice;

constexpr unsigned kTextCaption = 70;
constexpr unsigned kTextControlBy = 71;
constexpr unsigned kTextSafetyLimits = 72;
constexpr unsigned kTextEnable = 73;
constexpr unsigned kTextMaximumGrainTemperature = 74;
constexpr unsigned kTextTemperatureControl = 75;
constexpr unsigned kTextTwoSpeed = 76;
constexpr unsigned kTextFiveSpeed = 77;
constexpr unsigned kTextMoistureControl = 78;
constexpr unsigned kTextVariable = 79;
constexpr unsigned kTextFiveSpeedOptions = 80;
constexpr unsigned kTextAutoCentering = 81;
constexpr unsigned kTextFiveSpeedSetup = 82;
constexpr unsigned kTextEnabled = 83;
constexpr unsigned kTextDisable = 84;
constexpr unsigned kTextDisabled = 520;
constexpr unsigned kTextUpperSensor = 36;
constexpr unsigned kTextSelect = 20;
constexpr unsigned kTextTemperature = 39;
constexpr unsigned kTextMoisture = 38;
constexpr unsigned kTextHelp = 3;
constexpr unsigned kTextAccept = 4;
constexpr unsigned kTextHelpCaption = 359;

constexpr int kControlByGroup = 1375, kSafetyGroup = 1376, kTemperatureGroup = 1320;
constexpr int kMoistureGroup = 1321, kFiveSpeedGroup = 1322, kUpperSensorGroup = 1323;

// The two option bits that this dialog switches together. The same mask is handed over when the
// options are sent, so that the remaining bits of the byte stay out of the change.
constexpr uint8_t kSafetyBitsOfThisSetup =
    link::status::kMaximumGrainTemperatureLimit | link::status::kSafetyParameters;

// The push buttons take the operator's commands and the radio buttons beside them show the result.
// The safety button has no text number because Refresh gives it its caption, which changes with
// the state.
constexpr platform::ControlTemplate kControls[] = {
    {kControlByGroup, ControlKind::kGroupBox, "Control By", 6, 2, 158, 54, kTextControlBy},
    {kFlowTemperature, ControlKind::kPushButton, "TEMPERATURE", 12, 13, 68, 18, kTextTemperature},
    {kFlowTemperatureMark, ControlKind::kRadioButton, "TEMPERATURE", 84, 16, 78, 12,
     kTextTemperature},
    {kFlowMoisture, ControlKind::kPushButton, "MOISTURE", 12, 34, 68, 18, kTextMoisture},
    {kFlowMoistureMark, ControlKind::kRadioButton, "MOISTURE", 84, 37, 78, 12, kTextMoisture},
    {kTemperatureGroup, ControlKind::kGroupBox, "Temperature Control", 6, 58, 158, 54,
     kTextTemperatureControl},
    {kFlowTemperatureTwoSpeed, ControlKind::kPushButton, "2 SPEED", 12, 69, 68, 18, kTextTwoSpeed},
    {kFlowTemperatureTwoSpeedMark, ControlKind::kRadioButton, "2 SPEED", 84, 72, 78, 12,
     kTextTwoSpeed},
    {kFlowTemperatureFiveSpeed, ControlKind::kPushButton, "5 SPEED", 12, 90, 68, 18,
     kTextFiveSpeed},
    {kFlowTemperatureFiveSpeedMark, ControlKind::kRadioButton, "5 SPEED", 84, 93, 78, 12,
     kTextFiveSpeed},
    {kMoistureGroup, ControlKind::kGroupBox, "Moisture Control", 6, 114, 158, 54,
     kTextMoistureControl},
    {kFlowMoistureVariable, ControlKind::kPushButton, "VARIABLE", 12, 125, 68, 18, kTextVariable},
    {kFlowMoistureVariableMark, ControlKind::kRadioButton, "VARIABLE", 84, 128, 78, 12,
     kTextVariable},
    {kFlowMoistureFiveSpeed, ControlKind::kPushButton, "5 SPEED", 12, 146, 68, 18, kTextFiveSpeed},
    {kFlowMoistureFiveSpeedMark, ControlKind::kRadioButton, "5 SPEED", 84, 149, 78, 12,
     kTextFiveSpeed},
    {kFiveSpeedGroup, ControlKind::kGroupBox, "5 Speed Options", 170, 2, 158, 54,
     kTextFiveSpeedOptions},
    {kFlowAutoCentering, ControlKind::kPushButton, "AUTO CENTERING", 176, 13, 86, 18,
     kTextAutoCentering},
    {kFlowAutoCenteringMark, ControlKind::kRadioButton, "ENABLED", 266, 16, 60, 12, kTextEnabled},
    {kFlowFiveSpeedSetup, ControlKind::kPushButton, "5 SPEED SETUP", 176, 34, 86, 18,
     kTextFiveSpeedSetup},
    {kUpperSensorGroup, ControlKind::kGroupBox, "", 170, 58, 158, 54, kTextUpperSensor},
    {kFlowUpperSensorSelect, ControlKind::kPushButton, "SELECT", 176, 72, 86, 18, kTextSelect},
    {kFlowUpperSensorEnabledMark, ControlKind::kRadioButton, "ENABLED", 266, 70, 60, 12,
     kTextEnabled},
    {kFlowUpperSensorDisabledMark, ControlKind::kRadioButton, "DISABLED", 266, 86, 60, 12,
     kTextDisabled},
    {kSafetyGroup, ControlKind::kGroupBox, "Safety Limits", 170, 114, 158, 54, kTextSafetyLimits},
    {kFlowSafety, ControlKind::kPushButton, "ENABLE", 176, 125, 86, 18},
    {kFlowMaximumGrainTemperature, ControlKind::kPushButton, "MAX GRAIN TEMP", 176, 146, 86, 18,
     kTextMaximumGrainTemperature},
    {kFlowMaximumGrainTemperatureBox, ControlKind::kReadOnlyEdit, "", 266, 147, 58, 16},
    {kFlowHelp, ControlKind::kPushButton, "HELP", 6, 174, 60, 22, kTextHelp},
    {kFlowAccept, ControlKind::kPushButton, "ACCEPT", 268, 174, 60, 22, kTextAccept},
};
constexpr platform::DialogTemplate kTemplate{link::DialogId::kContinuousFlowSetup,
                                             334,
                                             202,
                                             "CONTINUOUS FLOW SETUP",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

// Holds one working copy for each setting. Controls are never read back: a command changes a copy,
// and the copy then decides what is shown and sent.
class ContinuousFlowSetupDialog : public platform::CeDialog {
 public:
  ContinuousFlowSetupDialog(QWidget* owner, kit::PanelContext& context)
      : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(context.texts)),
        context_(context),
        moistureControl_(StartingByte(context.shared, ChangeRequest::kMoistureControl)),
        criteria_(StartingByte(context.shared, ChangeRequest::kDryingCriteria)),
        options_(StartingByte(context.shared, ChangeRequest::kPanelOptions)),
        maximumGrainTemperature_(StartingMaximumGrainTemperature(context.shared)) {
    // These radios only show state, and onCommand has no case for their ids. A new radio of this
    // kind belongs in this list as well as in Refresh.
    MakeIndicators(*this, {kFlowTemperatureMark, kFlowMoistureMark, kFlowTemperatureTwoSpeedMark,
                           kFlowTemperatureFiveSpeedMark, kFlowMoistureVariableMark,
                           kFlowMoistureFiveSpeedMark, kFlowAutoCenteringMark,
                           kFlowUpperSensorEnabledMark, kFlowUpperSensorDisabledMark});
    // Called directly because onCommand refreshes only a visible dialog, and this one is not shown
    // yet. It must come after the working copies are loaded.
    Refresh();
    KeepFocusOutOfBoxes(*this);
    centreOverOwner(0, -20);
  }

 protected:
  void onCommand(int id) override {
    switch (id) {
      // TEMPERATURE shares the case of its two-speed button, so choosing it starts with two
      // speeds. Pressing it while temperature five-speed is active also goes back to two-speed.
      case kFlowTemperature:
      case kFlowTemperatureTwoSpeed:
        ChooseScheme(rules::drying::kTemperatureTwoSpeed);
        break;
      // In the same way MOISTURE starts with five speeds; the variable scheme has to be chosen by
      // its own button.
      case kFlowMoisture:
      case kFlowMoistureFiveSpeed:
        ChooseScheme(rules::drying::kMoistureFiveSpeed);
        break;
      case kFlowTemperatureFiveSpeed:
        ChooseScheme(rules::drying::kTemperatureFiveSpeed);
        break;
      case kFlowMoistureVariable:
        ChooseScheme(rules::drying::kMoistureVariable);
        break;
      case kFlowAutoCentering:
        // Exclusive or flips this one bit and leaves the rest of the criteria byte alone, so each
        // press switches between on and off.
        criteria_ ^= link::status::kAutoCentering;
        break;
      case kFlowUpperSensorSelect:
        // This bit has the opposite sense to the one above: set means that the upper sensor is
        // disabled.
        criteria_ ^= link::status::kUpperSensorDisabled;
        break;
      case kFlowSafety:
        // One bit is tested but both are written, so a press always leaves the two bits equal. If
        // only the grain temperature limit was set, safety counts as off and the first press sets
        // both.
        if (SafetyEnabled()) {
          // The complement is computed as an int, so the cast brings it back to the byte's width.
          options_ &= static_cast<uint8_t>(~kSafetyBitsOfThisSetup);
        } else {
          options_ |= kSafetyBitsOfThisSetup;
        }
        break;
      case kFlowMaximumGrainTemperature:
        // A new limit stays in the working member until the operator accepts.
        EditMaximumGrainTemperature(this, context_, maximumGrainTemperature_);
        break;
      case kFlowFiveSpeedSetup:
        // Opens the five-speed setup with this dialog as its owner. Refresh enables the button
        // only while a five-speed scheme is shown.
        kit::RunDialog(link::DialogId::kBracketSetup, this, context_);
        break;
      case kFlowHelp:
        kit::ShowHelpText(this, context_.texts, "SelectDryingCriteriaHelp.txt", kTextHelpCaption);
        break;
      case kFlowAccept:
        // The changes are raised before this dialog closes, and the drying mode dialog is closed
        // after it, so accepting leaves both.
        RaiseChanged();
        accept();
        CloseDryingModeDialog();
        break;
      default:
        break;
    }
    // Brings the controls in line after any command. After accept() the dialog is hidden, so the
    // refresh is skipped.
    if (isVisible()) Refresh();
    platform::CeDialog::onCommand(id);
  }

 private:
  // Looks at kSafetyParameters alone; the grain temperature limit bit does not count towards the
  // state shown.
  bool SafetyEnabled() const { return (options_ & link::status::kSafetyParameters) != 0; }

  // A scheme the operator chooses goes to the dryer at once.
  void ChooseScheme(int scheme) {
    // The new byte is built from the one held and not from the scheme alone, and it replaces the
    // working copy so that Refresh shows the choice. There is no comparison here, so pressing the
    // button of the current scheme sends it again.
    moistureControl_ = rules::drying::WithScheme(moistureControl_, scheme);
    link::RaiseChangeRequest(context_.shared, ChangeRequest::kMoistureControl,
                             {&moistureControl_, 1});
  }

  // Hands over the settings that waited for accept. The moisture control byte is included although
  // ChooseScheme sends it too; here it goes through a check for change first.
  void RaiseChanged() {
    link::LinkShared& shared = context_.shared;
    RaiseIfChanged(shared, ChangeRequest::kMoistureControl, moistureControl_);
    RaiseIfChanged(shared, ChangeRequest::kDryingCriteria, criteria_);
    // The options byte is compared and sent under a mask, unlike the two bytes above, because this
    // dialog handles only two of its bits.
    RaiseBitsIfChanged(shared, ChangeRequest::kPanelOptions, options_, kSafetyBitsOfThisSetup);
    RaiseMaximumGrainTemperatureIfChanged(shared, maximumGrainTemperature_);
  }

  // The radios and groups follow the working bytes. A scheme this setup does not offer shows as
  // temperature two-speed until the operator chooses one; the dryer keeps it meanwhile.
  void Refresh() {
    const rules::drying::SchemeView shown = rules::drying::ShownScheme(moistureControl_);
    const bool byTemperature = shown.by == ControlBy::kTemperature;
    const bool fiveSpeed = shown.speeds == SpeedChoice::kFiveSpeed;
    // Only the group of the active control method can be used. With moisture five-speed,
    // byTemperature is false and fiveSpeed is true: the temperature group is disabled, while the
    // moisture group and the five-speed options are enabled.
    EnableControls(*this,
                   {kFlowTemperatureTwoSpeed, kFlowTemperatureFiveSpeed,
                    kFlowTemperatureTwoSpeedMark, kFlowTemperatureFiveSpeedMark, kTemperatureGroup},
                   byTemperature);
    EnableControls(*this,
                   {kFlowMoistureVariable, kFlowMoistureFiveSpeed, kFlowMoistureVariableMark,
                    kFlowMoistureFiveSpeedMark, kMoistureGroup},
                   !byTemperature);
    // Five speeds exist under both methods, so these controls depend on the speeds alone.
    EnableControls(*this, {kFlowAutoCentering, kFlowAutoCenteringMark, kFlowFiveSpeedSetup},
                   fiveSpeed);
    Mark(*this, kFlowTemperatureMark, byTemperature);
    Mark(*this, kFlowMoistureMark, !byTemperature);
    // Two-speed is offered only with temperature, and variable only with moisture, so their marks
    // need no test of the method. The five-speed marks do, or both would light together.
    Mark(*this, kFlowTemperatureTwoSpeedMark, shown.speeds == SpeedChoice::kTwoSpeed);
    Mark(*this, kFlowTemperatureFiveSpeedMark, byTemperature && fiveSpeed);
    Mark(*this, kFlowMoistureVariableMark, shown.speeds == SpeedChoice::kVariable);
    Mark(*this, kFlowMoistureFiveSpeedMark, !byTemperature && fiveSpeed);
    Mark(*this, kFlowAutoCenteringMark, (criteria_ & link::status::kAutoCentering) != 0);
    const bool upperDisabled = (criteria_ & link::status::kUpperSensorDisabled) != 0;
    Mark(*this, kFlowUpperSensorEnabledMark, !upperDisabled);
    Mark(*this, kFlowUpperSensorDisabledMark, upperDisabled);

    const bool safety = SafetyEnabled();
    // The caption names what a press will do, not the present state: it offers to disable while
    // safety is on.
    setControlText(kFlowSafety, kit::Tr(context_.texts, safety ? kTextDisable : kTextEnable));
    EnableControls(*this, {kFlowMaximumGrainTemperature, kFlowMaximumGrainTemperatureBox}, safety);
    // The unit setting is read at each refresh and affects only the text in the box; the working
    // value is not converted.
    setControlText(
        kFlowMaximumGrainTemperatureBox,
        TemperatureBoxText(maximumGrainTemperature_, context_.shared.derived.siUnits.load() != 0));
  }

  // A reference, so the context has to outlive the dialog.
  kit::PanelContext& context_;
  // Starts from the shared settings and is replaced as a whole by ChooseScheme.
  uint8_t moistureControl_;
  uint8_t criteria_;
  uint8_t options_;
  int maximumGrainTemperature_;
};

}  // namespace

// Declares the maker by its function type, which the definition below has to match.
kit::DialogMaker MakeContinuousFlowSetupDialog;
std::unique_ptr<platform::CeDialog> MakeContinuousFlowSetupDialog(QWidget* owner,
                                                                  kit::PanelContext& context) {
  // Ownership passes to the caller.
  return std::make_unique<ContinuousFlowSetupDialog>(owner, context);
}

}  // namespace kelvor::setup
