/*
 * Edits the maximum and minimum unload rate as a pair and shows what each means in bushels per
 * hour for the connected dryer. The constructor copies both percentages from the status image, and
 * the step buttons change the copies, after which ShowRates computes the capacities again. A
 * minimum that reaches the maximum leads to an offer of the default rates, once while stepping and
 * again on ACCEPT. Accept then raises a request for each rate that differs from the image. The
 * mark that the warning was shown lives in the panel state, not in the dialog, so it outlasts one
 * opening.
 */
#include "panel/setup/unload_parameters_dialog.h"

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/help_box.h"
#include "panel/kit/panel_context.h"
#include "panel/kit/panel_state.h"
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

constexpr unsigned kTextCaption = 6;
constexpr unsigned kTextBph = 7;
constexpr unsigned kTextIncrease = 8;
constexpr unsigned kTextDecrease = 9;
constexpr unsigned kTextCancel = 10;
constexpr unsigned kTextMaximumGroup = 11;
constexpr unsigned kTextMinimumGroup = 12;
constexpr unsigned kTextHelp = 3;
constexpr unsigned kTextAccept = 4;
constexpr unsigned kTextHelpCaption = 360;

// kAcceptWarning spells out these two percentages, so a change here has to be made in that text
// too. The maximum must stay above the minimum, because Accept does not test the pair again after
// setting it.
constexpr int kDefaultMaximum = 80, kDefaultMinimum = 10;

constexpr int kMaximumGroup = 1362, kMinimumGroup = 1363;
constexpr int kMaximumBphLabel = 1426, kMinimumBphLabel = 1427;
constexpr int kMaximumNote = 1302, kMinimumNote = 1303;
// Shared by the two "%" labels, whose text is fixed and is not set by id.
constexpr int kNoId = -1;

constexpr const char* kWarningCaption = " ERROR SETTING MAX / MIN UNLOAD RATES";
constexpr const char* kStepWarning =
    "The MAXIMUM unload rate must be greater than MINIMUM unload rate.  Set defaults?.";
constexpr const char* kAcceptWarning =
    "The MAXIMUM unload rate must be greater than MINIMUM unload rate.  "
    "\t\t\t\t\t\t\t\t\t\t\tSet defaults?  Pressing YES will set defaults (Hi = 80% and Low = 10%)."
    "   \t\t\t\t\t\t\t\t\t\t\tPressing NO will not change the previous settings.";

// clang-format off
#define RATE_GROUP(group, bph, bphLabel, rate, increase, decrease, note, y, caption, captionText) \
  {group, ControlKind::kGroupBox, caption, 6, y, 215, 82, captionText},                           \
  {bph, ControlKind::kReadOnlyEdit, "", 14, y + 14, 60, 16},                                     \
  {bphLabel, ControlKind::kStaticText, "BPH", 78, y + 16, 30, 12, kTextBph},                     \
  {rate, ControlKind::kReadOnlyEdit, "", 120, y + 14, 50, 16},                                   \
  {kNoId, ControlKind::kStaticText, "%", 174, y + 16, 20, 12},                                   \
  {increase, ControlKind::kPushButton, "INCREASE", 14, y + 36, 95, 22, kTextIncrease},           \
  {decrease, ControlKind::kPushButton, "DECREASE", 118, y + 36, 95, 22, kTextDecrease},          \
  {note, ControlKind::kStaticText, "", 14, y + 64, 200, 12}
// clang-format on

constexpr platform::ControlTemplate kControls[] = {
    RATE_GROUP(kMaximumGroup, kMaximumBphBox, kMaximumBphLabel, kMaximumRateBox,
               kMaximumRateIncrease, kMaximumRateDecrease, kMaximumNote, 4,
               "Set Maximum Unload Rate", kTextMaximumGroup),
    RATE_GROUP(kMinimumGroup, kMinimumBphBox, kMinimumBphLabel, kMinimumRateBox,
               kMinimumRateIncrease, kMinimumRateDecrease, kMinimumNote, 92,
               "Set Minimum Unload Rate", kTextMinimumGroup),
    {kUnloadParametersAccept, ControlKind::kPushButton, "ACCEPT", 6, 184, 68, 22, kTextAccept},
    {kUnloadParametersHelp, ControlKind::kPushButton, "HELP", 80, 184, 68, 22, kTextHelp},
    {kUnloadParametersCancel, ControlKind::kPushButton, "CANCEL", 154, 184, 67, 22, kTextCancel},
};
#undef RATE_GROUP

constexpr platform::DialogTemplate kTemplate{link::DialogId::kUnloadParameters,
                                             227,
                                             211,
                                             "Unload Parameters - 11",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

// The capacity a dryer described by model stands for, by its length index.
int ModelCapacity(uint8_t lengthIndex) {
  // The tests run upwards, so each line covers what the ones before it left: 0 to 3 give 3000, 4
  // and 5 give 4000, 6 gives 6400, 7 and 8 give 7000, and any higher index gives 8000.
  if (lengthIndex < 4) return 3000;
  if (lengthIndex < 6) return 4000;
  if (lengthIndex == 6) return 6400;
  if (lengthIndex < 9) return 7000;
  return 8000;
}

// Builds the line that tells what the bushel figures rest on, either a length in feet or a model
// capacity. A family with neither bit gets an empty note.
QString Note(const link::SharedBytes& image) {
  const uint8_t family = link::StatusView(image).DryerFamily();
  const uint8_t length = link::StatusView(image).DryerLengthIndex();
  if (family & link::status::kFamilyDescribedByLength) {
    return QString("*Based upon %1ft dryer @ 17.5 RPM.").arg(DryerLengthFeet(length));
  }
  if (family & link::status::kFamilyDescribedByModel) {
    return QString("*Based upon %1 BPH capacity.").arg(ModelCapacity(length));
  }
  return {};
}

}  // namespace

// Two runs of even lengths with a gap between them: indexes 0 to 10 give 8 to 28 feet, and 11 to
// 14 give 34 to 40. Index 10 is 28 feet and index 11 is 34, so one formula cannot serve both runs.
// From 15 on the result is 0, which also makes a capacity based on length 0.
int DryerLengthFeet(uint8_t lengthIndex) {
  if (lengthIndex <= 10) return 8 + 2 * lengthIndex;
  if (lengthIndex <= 14) return 34 + 2 * (lengthIndex - 11);
  return 0;
}

// Takes the percentage of a fixed model capacity, or of feet times bushels per foot. At 80 % and
// length index 6, a dryer described by model gives 0.8 * 6400 = 5120. One described by length has
// 20 feet, which gives 20 * 0.8 * 140.6202, about 2250, or about 2074 with four-inch rolls.
double UnloadCapacity(int ratePercent, const link::SharedBytes& image) {
  const link::StatusView dryer(image);
  const float f = static_cast<float>(ratePercent) * 0.01f;
  const uint8_t length = dryer.DryerLengthIndex();
  if (dryer.FamilyDescribedByModel()) {
    return static_cast<double>(f) * ModelCapacity(length);
  }
  const double perFoot = dryer.FourInchRolls() ? 129.6 : 140.6202;
  return DryerLengthFeet(length) * static_cast<double>(f) * perFoot;
}

UnloadParametersDialog::UnloadParametersDialog(QWidget* owner, link::LinkShared& shared,
                                               language::LanguageTexts& texts,
                                               kit::PanelState& state)
    : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(texts)),
      shared_(shared),
      texts_(texts),
      state_(state),
      maximum_(link::StatusView(shared.image).MaximumUnloadRate()),
      minimum_(link::StatusView(shared.image).MinimumUnloadRate()) {
  // The note is built once, from the family and length in the image at opening, and both groups
  // show the same text.
  const QString note = Note(shared_.image);
  setControlText(kMaximumNote, note);
  setControlText(kMinimumNote, note);
  ShowRates();
  centreOverOwner(0, -20);
}

void UnloadParametersDialog::ShowRates() {
  setControlText(kMaximumRateBox, QString::number(maximum_));
  setControlText(kMinimumRateBox, QString::number(minimum_));
  // Format 'f' with 0 decimals rounds to a whole number and keeps large capacities out of exponent
  // form.
  setControlText(kMaximumBphBox, QString::number(UnloadCapacity(maximum_, shared_.image), 'f', 0));
  setControlText(kMinimumBphBox, QString::number(UnloadCapacity(minimum_, shared_.image), 'f', 0));
}

// Returns true only after both rates have been replaced and shown, so Accept can go on with a
// valid pair. Any answer but yes leaves the rates as they were.
bool UnloadParametersDialog::AskDefaults(const QString& text) {
  // Set before the box opens, so a refusal counts as shown too. Accept also comes through here,
  // which silences the later step warning.
  state_.unloadRateWarningShown = 1;
  if (platform::ShowMessageBox(this, text, kWarningCaption, platform::BoxButtons::kYesNo,
                               platform::BoxIcon::kError) != platform::BoxAnswer::kYes) {
    return false;
  }
  maximum_ = kDefaultMaximum;
  minimum_ = kDefaultMinimum;
  ShowRates();
  return true;
}

void UnloadParametersDialog::Accept() {
  // Equal rates count as wrong: 50 and 50 brings up the question. A refusal closes the dialog with
  // no request raised, so the dryer keeps its earlier settings.
  if (minimum_ >= maximum_ && !AskDefaults(kAcceptWarning)) {
    reject();
    return;
  }
  const std::pair<int, link::ChangeRequest> rates[] = {
      {maximum_, link::ChangeRequest::kMaximumUnloadRate},
      {minimum_, link::ChangeRequest::kMinimumUnloadRate}};
  // Paired with rates by index, so both arrays must keep the maximum first.
  const size_t offsets[] = {status::kMaximumUnloadRate, status::kMinimumUnloadRate};
  for (size_t i = 0; i < 2; ++i) {
    const auto value = static_cast<uint16_t>(rates[i].first);
    // Only a rate that differs from the dryer's present value is sent; with both unchanged the
    // dialog just closes as accepted.
    if (value == shared_.image.U16HighFirst(offsets[i])) continue;
    // High byte first, the same order in which the image was read for the comparison: 80 goes out
    // as 0 and 80.
    const uint8_t bytes[2] = {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
    link::RaiseChangeRequest(shared_, rates[i].second, bytes);
  }
  accept();
}

void UnloadParametersDialog::onCommand(int id) {
  // Lowering the maximum or raising the minimum narrows the gap. The other two steps cannot cause
  // a crossing, so they do not warn.
  const bool closer = id == kMaximumRateDecrease || id == kMinimumRateIncrease;
  // Each rate stops at 0 and 100 by itself and is not held back by the other. A crossing is left
  // to the warning below and to Accept.
  if (id == kMaximumRateIncrease && maximum_ < 100) ++maximum_;
  if (id == kMaximumRateDecrease && maximum_ > 0) --maximum_;
  if (id == kMinimumRateIncrease && minimum_ < 100) ++minimum_;
  if (id == kMinimumRateDecrease && minimum_ > 0) --minimum_;
  // Runs before the warning, so the boxes already show the new step behind the question.
  ShowRates();
  // The two steps that can bring the rates together warn once in a run.
  if (closer && !state_.unloadRateWarningShown && minimum_ >= maximum_) AskDefaults(kStepWarning);
  if (id == kUnloadParametersHelp) {
    kit::ShowHelpText(this, texts_, "McExtendedSetupHelp.txt", kTextHelpCaption);
  }
  if (id == kUnloadParametersAccept) Accept();
  if (id == kUnloadParametersCancel) reject();
  platform::CeDialog::onCommand(id);
}

kit::DialogMaker MakeUnloadParametersDialog;
std::unique_ptr<platform::CeDialog> MakeUnloadParametersDialog(QWidget* owner,
                                                               kit::PanelContext& context) {
  return std::make_unique<UnloadParametersDialog>(owner, context.shared, context.texts,
                                                  context.state);
}

}  // namespace kelvor::setup
