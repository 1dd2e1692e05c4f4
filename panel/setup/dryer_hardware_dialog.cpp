/*
 * Shows the dryer's hardware settings and lets the operator step through new ones before sending
 * them. The dialog edits a working copy, and a bit mask records which items the operator has
 * touched. Each status change refreshes the untouched items from the shared image, then rearranges
 * the controls for the dryer family, then redraws; the redraw depends on the arrangement, so that
 * order matters. Button presses change the working copy and mark the item. Accepting compares the
 * marked items with the image and raises a change request for each that differs.
 */
#include "panel/setup/dryer_hardware_dialog.h"

#include <QPushButton>
#include <QRadioButton>

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/panel_context.h"
#include "panel/kit/radio_marks.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"
#include "panel/model/rules/dryer_hardware_rules.h"
#include "panel/setup/cycled_sampler_question.h"

namespace kelvor::setup {
namespace {

using link::ChangeRequest;
using platform::ControlKind;
namespace status = link::status;

constexpr unsigned kTextCaption = 146;
constexpr unsigned kTextNoModel = 147;
constexpr unsigned kTextModules = 150;
constexpr unsigned kTextLoadSystem = 154;
constexpr unsigned kTextFanHeaters = 158;
constexpr unsigned kTextFuel = 164;
constexpr unsigned kTextLength = 169;
constexpr unsigned kTextFirstLength = 170;  // "8 ft" to "28 ft": lengths 0 to 10
constexpr unsigned kTextLongLength = 181;   // "34 ft" to "40 ft": lengths 11 to 14
constexpr unsigned kTextMeterRollSize = 185;
constexpr unsigned kTextFourInch = 186;
constexpr unsigned kTextSevenInch = 187;
constexpr unsigned kTextAcceptExit = 190;
constexpr unsigned kTextModel = 191;
constexpr unsigned kTextSelect = 20;
constexpr unsigned kTextSamplerEnabled = 486;
constexpr unsigned kTextSamplerDisabled = 487;
constexpr unsigned kTextInverterPresent = 488;
constexpr unsigned kTextNoInverter = 489;

// The texts of each item's radios, by index.
constexpr unsigned kModuleTexts[] = {153, 152, 151};
// Index 0 is the bottom radio of the group, End Fill, with text 157. The numbers fall as the index
// rises because the texts are numbered from the top radio down.
constexpr unsigned kLoadSystemTexts[] = {157, 156, 155};
constexpr unsigned kFanHeaterTexts[] = {163, 162, 161, 160, 159};
constexpr unsigned kFuelTexts[] = {168, 167, 166, 165};

// The length radios from 34 ft on: "---" in the family described by model.
constexpr size_t kFirstLongLength = 11;

// Three columns of groups, each with its SELECT under its radios; the two boxes and ACCEPT/EXIT
// along the bottom.
#define RADIO(id, text, x, y, cx, number) \
  { id, ControlKind::kRadioButton, text, x, y, cx, 10, number }
#define SELECT(id, x, y) \
  { id, ControlKind::kPushButton, "SELECT", x, y, 60, 16, kTextSelect }
// Indexes 0 to 7 fill the left column and 8 to 14 the right one, 13 units apart. Index 9, for
// example, lands at x 292 and y 18 + 13 * 1 = 31. There is no text number here because
// ArrangeForFamily sets these labels itself.
#define LENGTH(i, text)                                                                     \
  RADIO(kLengthRadios[i], text, (i) < 8 ? 240 : 292, 18 + 13 * ((i) < 8 ? (i) : (i)-8), 48, \
        platform::kNoText)

// The radios are named through their id arrays, since the ids do not rise with the index:
// fan/heater index 3 is 1053 and index 4 is 1051. The texts here also serve TemplateText. The
// sampler and inverter boxes have no text number because ShowState picks their text by state.
constexpr platform::ControlTemplate kControls[] = {
    {kHardwareModulesGroup, ControlKind::kGroupBox, "MODULES", 6, 4, 106, 68},
    RADIO(kModuleRadios[2], "Three", 14, 16, 92, kModuleTexts[2]),
    RADIO(kModuleRadios[1], "Two", 14, 28, 92, kModuleTexts[1]),
    RADIO(kModuleRadios[0], "One", 14, 40, 92, kModuleTexts[0]),
    SELECT(kSelectModules, 29, 53),

    {kHardwareLoadSystemGroup, ControlKind::kGroupBox, "LOAD SYSTEM", 6, 76, 106, 68},
    RADIO(kLoadSystemRadios[2], "Dual Fill", 14, 88, 92, kLoadSystemTexts[2]),
    RADIO(kLoadSystemRadios[1], "Center Fill", 14, 100, 92, kLoadSystemTexts[1]),
    RADIO(kLoadSystemRadios[0], "End Fill", 14, 112, 92, kLoadSystemTexts[0]),
    SELECT(kSelectLoadSystem, 29, 125),

    {kHardwareMeterRollGroup, ControlKind::kGroupBox, "METER ROLL SIZE", 6, 148, 106, 48,
     kTextMeterRollSize},
    RADIO(kFourInchRadio, "4 inch", 14, 161, 92, kTextFourInch),
    RADIO(kSevenInchRadio, "7 inch", 14, 175, 92, kTextSevenInch),

    {kHardwareFanHeatersGroup, ControlKind::kGroupBox, "FAN/HEATERS", 118, 4, 106, 96},
    RADIO(kFanHeaterRadios[4], "Six", 126, 16, 92, kFanHeaterTexts[4]),
    RADIO(kFanHeaterRadios[3], "Four", 126, 28, 92, kFanHeaterTexts[3]),
    RADIO(kFanHeaterRadios[2], "Three", 126, 40, 92, kFanHeaterTexts[2]),
    RADIO(kFanHeaterRadios[1], "Two", 126, 52, 92, kFanHeaterTexts[1]),
    RADIO(kFanHeaterRadios[0], "One", 126, 64, 92, kFanHeaterTexts[0]),
    SELECT(kSelectFanHeaters, 141, 79),

    {kHardwareFuelGroup, ControlKind::kGroupBox, "FUEL", 118, 104, 106, 92},
    RADIO(kFuelRadios[3], "Diesel", 126, 117, 92, kFuelTexts[3]),
    RADIO(kFuelRadios[2], "Vapor", 126, 130, 92, kFuelTexts[2]),
    RADIO(kFuelRadios[1], "Natural Gas", 126, 143, 92, kFuelTexts[1]),
    RADIO(kFuelRadios[0], "LP", 126, 156, 92, kFuelTexts[0]),
    SELECT(kSelectFuel, 141, 175),

    {kHardwareLengthGroup, ControlKind::kGroupBox, "DRYER LENGTH", 230, 4, 114, 192},
    LENGTH(0, "8 ft"),
    LENGTH(1, "10 ft"),
    LENGTH(2, "12 ft"),
    LENGTH(3, "14 ft"),
    LENGTH(4, "16 ft"),
    LENGTH(5, "18 ft"),
    LENGTH(6, "20 ft"),
    LENGTH(7, "22 ft"),
    LENGTH(8, "24 ft"),
    LENGTH(9, "26 ft"),
    LENGTH(10, "28 ft"),
    LENGTH(11, "34 ft"),
    LENGTH(12, "36 ft"),
    LENGTH(13, "38 ft"),
    LENGTH(14, "40 ft"),
    SELECT(kSelectLength, 257, 175),

    {kCycledSamplerBox, ControlKind::kPushButton, "Cycled Sampler\nEnabled", 6, 201, 106, 21},
    {kGrainInverterBox, ControlKind::kPushButton, "Grain Inverter \nPresent", 118, 201, 106, 21},
    {kHardwareAccept, ControlKind::kPushButton, "ACCEPT / EXIT", 230, 201, 114, 21,
     kTextAcceptExit},
};
#undef SELECT
#undef LENGTH
#undef RADIO

constexpr platform::DialogTemplate kTemplate{link::DialogId::kDryerHardware,
                                             350,
                                             225,
                                             "DRYER HARDWARE SETUP - 05",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

// What the family described by model leaves out: it has one module, one load system and no
// choice of meter rolls, and only One or Three fan/heaters.
constexpr int kHiddenForModels[] = {
    kHardwareModulesGroup, kModuleRadios[0],         kModuleRadios[1],     kModuleRadios[2],
    kSelectModules,        kHardwareLoadSystemGroup, kLoadSystemRadios[0], kLoadSystemRadios[1],
    kLoadSystemRadios[2],  kSelectLoadSystem,        kFanHeaterRadios[4],  kFanHeaterRadios[3],
    kFanHeaterRadios[1],   kHardwareMeterRollGroup,  kFourInchRadio,       kSevenInchRadio,
};

// The index items: where the dryer reports each one and the request that changes it.
struct IndexItem {
  // A pointer to member, so that one loop in Accept can read whichever working value the entry
  // describes.
  uint8_t HardwareSetup::*value;
  size_t offset;
  ChangeRequest request;
};

uint8_t FamilyByte(const link::LinkShared& shared) {
  return link::StatusView(shared.image).DryerFamily();
}

// Finds a control's built-in text by its id, for labels that must not come from the language
// texts. An id that is not in the table gives an empty string.
QString TemplateText(int id) {
  for (const platform::ControlTemplate& c : kControls) {
    if (c.id == id) return QString::fromUtf8(c.text);
  }
  return {};
}

}  // namespace

// The working values are filled first, then the controls are arranged, then drawn. ShowState needs
// both earlier steps: ShowRadios looks at which radios are hidden and at the labels they carry.
DryerHardwareDialog::DryerHardwareDialog(QWidget* owner, kit::PanelContext& context)
    : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(context.texts)), context_(context) {
  TakeUneditedFromImage();
  centreOverOwner();
  // The radios only show the state: the SELECT buttons change it, and several groups each keep
  // one radio marked.
  for (QRadioButton* radio : findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
    kit::MakeIndicator(radio);
  }
  for (int id : {kCycledSamplerBox, kGrainInverterBox}) {
    // Qt ignores setChecked on a button that is not checkable, so without this ShowState could not
    // show these two boxes as pressed in.
    qobject_cast<QPushButton*>(control(id))->setCheckable(true);
  }
  ArrangeForFamily();
  ShowState();
}

// Copies from the dryer's image each item the operator has not touched. No edit mark is set at
// construction, so the first call fills everything. Later calls keep the operator's choices: after
// a press of the fuel SELECT, the fuel stays as chosen while the length still follows the dryer.
// Marks are never cleared, so an edited item stays edited until the dialog is gone.
void DryerHardwareDialog::TakeUneditedFromImage() {
  const link::StatusView dryer(context_.shared.image);
  if (!Edited(kFanHeaters)) working_.fanHeaters = dryer.FanHeaterCountIndex();
  if (!Edited(kModules)) working_.modules = dryer.ModuleCountIndex();
  if (!Edited(kFuel)) working_.fuel = dryer.FuelIndex();
  if (!Edited(kLoadSystem)) working_.loadSystem = dryer.LoadSystemIndex();
  if (!Edited(kLength)) working_.length = dryer.DryerLengthIndex();
  if (!Edited(kCycledSampler)) {
    working_.cycledSampler = dryer.CycledSampler();
  }
  if (!Edited(kGrainInverter)) {
    working_.grainInverter = dryer.GrainInverter();
  }
}

// The controls and the length labels of the dryer's family. A family this panel does not know
// keeps the template's layout and labels.
void DryerHardwareDialog::ArrangeForFamily() {
  const uint8_t familyByte = FamilyByte(context_.shared);
  // The family byte rarely needs a new layout, so an unchanged one is skipped. The separate flag
  // is needed because the remembered byte starts at 0, and a dryer reporting 0 would otherwise
  // look already arranged.
  if (arranged_ && familyByte == arrangedFamily_) return;
  arranged_ = true;
  arrangedFamily_ = familyByte;
  const rules::DryerFamily family = rules::FamilyOf(familyByte);
  // Every listed control is set each time, not just hidden, so a change of family while the dialog
  // is open brings them back.
  for (int id : kHiddenForModels) control(id)->setVisible(family != rules::DryerFamily::kByModel);
  language::LanguageTexts& texts = context_.texts;
  for (size_t i = 0; i < kLengthRadios.size(); ++i) {
    // The long lengths have their own run of text numbers, so the offset restarts at index 11.
    // Index 4 takes text 170 + 4 = 174, and index 13 takes 181 + (13 - 11) = 183.
    const bool longer = i >= kFirstLongLength;
    QString label;
    if (family == rules::DryerFamily::kByModel && longer) {
      label = kit::Tr(texts, kTextNoModel);
    } else if (family == rules::DryerFamily::kOther && !longer) {
      label = TemplateText(kLengthRadios[i]);
    } else {
      // The models are labelled by their length, as the family described by length is.
      label = kit::Tr(texts, longer ? kTextLongLength + static_cast<unsigned>(i - kFirstLongLength)
                                    : kTextFirstLength + static_cast<unsigned>(i));
    }
    setControlText(kLengthRadios[i], label);
  }
}

// A value that no shown radio stands for is named after the group's caption: its number when it
// lies outside the table, else the text of its hidden radio.
void DryerHardwareDialog::ShowRadios(int group, unsigned caption, const int* radios, size_t count,
                                     uint8_t index, const QString& extra) {
  QString unmarked;
  // The range test comes first, so the radio array is not read past its end. A modules index of 5
  // with three radios adds " (5)" to the caption. For an index in range, isHidden() is used rather
  // than isVisible(), because the constructor draws before the dialog is on screen, when
  // isVisible() would be false for every radio.
  if (index >= count) {
    unmarked = QString(" (%1)").arg(index);
  } else if (auto* radio = qobject_cast<QRadioButton*>(control(radios[index])); radio->isHidden()) {
    unmarked = QString(" (%1)").arg(radio->text());
  }
  setControlText(group, kit::Tr(context_.texts, caption) + extra + unmarked);
  for (size_t i = 0; i < count; ++i) {
    // An index outside the table matches no radio, so each one is set to unmarked and the caption
    // alone carries the value.
    qobject_cast<QRadioButton*>(control(radios[i]))->setChecked(i == index);
  }
}

// Redraws from the working copy, except for the family and the meter roll size, which are read
// straight from the image. The roll size has no edit mark and no button here, so it is display
// only.
void DryerHardwareDialog::ShowState() {
  const link::StatusView dryer(context_.shared.image);
  const uint8_t familyByte = dryer.DryerFamily();
  const rules::DryerFamily family = rules::FamilyOf(familyByte);
  language::LanguageTexts& texts = context_.texts;
  ShowRadios(kHardwareModulesGroup, kTextModules, kModuleRadios.data(), kModuleRadios.size(),
             working_.modules);
  ShowRadios(kHardwareLoadSystemGroup, kTextLoadSystem, kLoadSystemRadios.data(),
             kLoadSystemRadios.size(), working_.loadSystem);
  ShowRadios(kHardwareFanHeatersGroup, kTextFanHeaters, kFanHeaterRadios.data(),
             kFanHeaterRadios.size(), working_.fanHeaters);
  ShowRadios(kHardwareFuelGroup, kTextFuel, kFuelRadios.data(), kFuelRadios.size(), working_.fuel);
  // A family this panel does not know is named by its byte beside the length.
  const QString unknownFamily =
      family == rules::DryerFamily::kOther
          ? QString(" (0x%1)").arg(QString::number(familyByte, 16).rightJustified(2, '0').toUpper())
          : QString();
  // The family note goes in front of any note on the length itself. An unknown family byte of 10
  // is written as " (0x0A)": two hex digits, padded with a zero and in capitals.
  ShowRadios(kHardwareLengthGroup,
             family == rules::DryerFamily::kByLength ? kTextLength : kTextModel,
             kLengthRadios.data(), kLengthRadios.size(), working_.length, unknownFamily);
  // The allowed choices depend on the working module count, not the reported one, so they follow a
  // module step at once. A disallowed choice is greyed, whereas one that does not belong to the
  // family is hidden.
  for (size_t i = 0; i < kFanHeaterRadios.size(); ++i) {
    control(kFanHeaterRadios[i])
        ->setEnabled(rules::FanHeaterChoiceAllowed(working_.modules, static_cast<uint8_t>(i)));
  }
  // Both radios come from one flag, so exactly one of the two is marked.
  const bool fourInch = dryer.FourInchRolls();
  qobject_cast<QRadioButton*>(control(kFourInchRadio))->setChecked(fourInch);
  qobject_cast<QRadioButton*>(control(kSevenInchRadio))->setChecked(!fourInch);

  auto* sampler = qobject_cast<QPushButton*>(control(kCycledSamplerBox));
  sampler->setChecked(working_.cycledSampler);
  sampler->setText(
      kit::Tr(texts, working_.cycledSampler ? kTextSamplerEnabled : kTextSamplerDisabled));
  auto* inverter = qobject_cast<QPushButton*>(control(kGrainInverterBox));
  // This tests the bit in the family byte itself, not the family that the rules derive from it,
  // and so it stands apart from the list that ArrangeForFamily hides.
  inverter->setVisible((familyByte & link::status::kFamilyDescribedByModel) == 0);
  inverter->setChecked(working_.grainInverter);
  inverter->setText(
      kit::Tr(texts, working_.grainInverter ? kTextInverterPresent : kTextNoInverter));
  update();
}

// Untouched values are refreshed before the redraw, and the family is arranged before it too, so
// that captions and labels match the new image.
void DryerHardwareDialog::statusChanged() {
  TakeUneditedFromImage();
  ArrangeForFamily();
  ShowState();
}

// The sampler options byte with the working sampler bit; its other bits as the dryer holds them.
void DryerHardwareDialog::RaiseSamplerOptions() {
  // The working flag goes either into the bits to set or into the bits to clear, so one of the two
  // masks is always zero. Unlike the check in Accept, this makes no comparison with the dryer; a
  // caller that wants one makes it first.
  const bool on = working_.cycledSampler;
  link::RaiseSettingBits(context_.shared, ChangeRequest::kSamplerOptions,
                         on ? link::status::kCycledSampler : 0,
                         on ? 0 : link::status::kCycledSampler);
}

// Switching the sampler off needs no question; switching it on asks whether one is fitted.
void DryerHardwareDialog::ToggleCycledSampler() {
  if (working_.cycledSampler) {
    working_.cycledSampler = false;
    Edit(kCycledSampler);
    return;
  }
  // Qt flips a checkable button as soon as it is clicked. This redraw puts the box back to the
  // working value, so it does not read as enabled before the question is answered.
  ShowState();  // the box as it stands while the question is open
  CycledSamplerQuestion question(this, context_.texts);
  question.exec();
  // With no answer the item is not marked as edited, so it goes on following the dryer.
  if (!question.answer()) return;  // CANCEL
  // No stores false and is marked as edited as well. Accept still sends nothing for it if the
  // dryer already reports the sampler off.
  working_.cycledSampler = *question.answer();
  Edit(kCycledSampler);
}

void DryerHardwareDialog::onCommand(int id) {
  const uint8_t familyByte = FamilyByte(context_.shared);
  switch (id) {
    case kSelectFanHeaters:
      // The next choice depends on the family and the working module count, so the step is left to
      // the rules rather than a plain cycle.
      working_.fanHeaters =
          rules::NextFanHeaterIndex(familyByte, working_.modules, working_.fanHeaters);
      Edit(kFanHeaters);
      break;
    case kSelectModules: {
      // A module step can also move the fan/heater index, because the two must suit each other.
      // Both values are taken from the step and both are marked; otherwise the next status change
      // would overwrite the fan/heater half with the dryer's value.
      const rules::ModuleStep step = rules::NextModuleIndex(working_.modules, working_.fanHeaters);
      working_.modules = step.moduleIndex;
      working_.fanHeaters = step.fanHeaterIndex;
      Edit(kModules);
      Edit(kFanHeaters);
      break;
    }
    case kSelectLoadSystem:
      working_.loadSystem = rules::NextInCycle(working_.loadSystem, rules::kLoadSystemChoices);
      Edit(kLoadSystem);
      break;
    case kSelectFuel:
      working_.fuel = rules::NextInCycle(working_.fuel, rules::kFuelChoices);
      Edit(kFuel);
      break;
    case kSelectLength:
      working_.length = rules::NextInCycle(working_.length, rules::kLengthChoices);
      Edit(kLength);
      // The dryer takes its sampler options again with every change of length.
      RaiseSamplerOptions();
      break;
    case kCycledSamplerBox:
      ToggleCycledSampler();
      break;
    case kGrainInverterBox:
      // Only the working copy flips here; the request waits for ACCEPT / EXIT.
      working_.grainInverter = !working_.grainInverter;
      Edit(kGrainInverter);
      break;
    case kHardwareAccept:
      Accept();
      break;
    default:
      break;
  }
  // One redraw serves all the cases above, so each only has to change the working copy. It also
  // corrects the checked look that Qt gave a clicked box.
  ShowState();
  platform::CeDialog::onCommand(id);
}

// Only what the operator changed here goes out, and only where it differs from what the dryer
// reports: a value the dryer holds outside the tables is never sent back on its own.
void DryerHardwareDialog::Accept() {
  const link::StatusView dryer(context_.shared.image);
  context_.state.delayedRedraw.Ask();

  link::LinkShared& shared = context_.shared;
  // This looks at the working value whether or not it was edited, so the dual plenum bit is
  // cleared even when the fan/heater count came unchanged from the dryer.
  if (rules::MoreThanOneFanHeater(working_.fanHeaters)) {
    // The dual plenum temperature mode needs a single fan/heater.
    link::RaiseSettingBits(shared, ChangeRequest::kDualMode, 0, link::status::kDualPlenumMode);
  }
  // Items that fill a whole byte share this table. The sampler and the inverter are single bits in
  // bytes that hold other settings, so they are handled after the loop with bit requests.
  static constexpr std::pair<Item, IndexItem> kIndexItems[] = {
      {kFanHeaters,
       {&HardwareSetup::fanHeaters, status::kFanHeaterCountIndex,
        ChangeRequest::kFanHeaterCountIndex}},
      {kModules,
       {&HardwareSetup::modules, status::kModuleCountIndex, ChangeRequest::kModuleCountIndex}},
      {kFuel, {&HardwareSetup::fuel, status::kFuelIndex, ChangeRequest::kFuelIndex}},
      {kLoadSystem,
       {&HardwareSetup::loadSystem, status::kLoadSystemIndex, ChangeRequest::kLoadSystemIndex}},
      {kLength,
       {&HardwareSetup::length, status::kDryerLengthIndex, ChangeRequest::kDryerLengthIndex}},
  };
  for (const auto& [item, index] : kIndexItems) {
    const uint8_t value = working_.*index.value;
    // Both tests are needed. An item stepped all the way round to its reported value is marked but
    // equal, so nothing is sent; an unmarked item is skipped whatever its value.
    if (!Edited(item) || value == shared.image.Get(index.offset)) continue;
    const uint8_t bytes[1] = {value};
    link::RaiseChangeRequest(shared, index.request, bytes);
  }
  const bool samplerNow = dryer.CycledSampler();
  if (Edited(kCycledSampler) && working_.cycledSampler != samplerNow) RaiseSamplerOptions();
  const bool inverterNow = dryer.GrainInverter();
  // The inverter bit shares its byte with the auto-start state, so only that bit is named in the
  // request.
  if (Edited(kGrainInverter) && working_.grainInverter != inverterNow) {
    const bool on = working_.grainInverter;
    link::RaiseSettingBits(shared, ChangeRequest::kAutoStartState,
                           on ? link::status::kGrainInverter : 0,
                           on ? 0 : link::status::kGrainInverter);
  }
  // The lower-case accept() closes the dialog, while Accept() is this class's own sending step. It
  // comes last, once the requests have been raised.
  accept();
}

kit::DialogMaker MakeDryerHardwareDialog;
std::unique_ptr<platform::CeDialog> MakeDryerHardwareDialog(QWidget* owner,
                                                            kit::PanelContext& context) {
  return std::make_unique<DryerHardwareDialog>(owner, context);
}

}  // namespace kelvor::setup
