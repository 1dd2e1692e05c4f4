/*
 * Shows and changes the burner mode of six fan/heaters. The mode bits from the shared image are
 * copied into a working array, and each command first changes this array and then redraws all
 * check boxes from it, so the array and not the boxes holds the state. Accepting raises a request
 * for each fan/heater whose mode bits differ from the image. Cancelling drops the array and sends
 * nothing.
 */
#include "panel/setup/burner_mode_dialog.h"

#include <QCheckBox>

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/panel_context.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"
#include "panel/model/rules/fan_heater_bytes.h"

namespace kelvor::setup {
namespace {

using platform::ControlKind;

constexpr unsigned kTextCaption = 22;
// The numbers run backwards, so the group of index n takes 23 + 5 - n: 28 for index 0 and 23 for
// index 5.
constexpr unsigned kTextHeater6 = 23;  // to 28 for #1
constexpr unsigned kTextAllHighLow = 29;
constexpr unsigned kTextAllOnOff = 30;
constexpr unsigned kTextAllAuto = 31;
constexpr unsigned kTextHighLow = 32;
constexpr unsigned kTextOnOff = 33;
constexpr unsigned kTextAuto = 34;
constexpr unsigned kTextSelect = 20;
constexpr unsigned kTextCancel = 10;
constexpr unsigned kTextAccept = 4;
// Fan/heater #n's group, three across and two down.
// clang-format off
#define HEATER(n, x, y)                                                                            \
  {kBurnerModeControls[n].group, ControlKind::kGroupBox, "", x, y, 94, 62,                         \
   kTextHeater6 + 5 - n},                                                                          \
  {kBurnerModeControls[n].highLow, ControlKind::kCheckBox, "HI / LO", x + 5, y + 12, 50, 12,       \
   kTextHighLow},                                                                                  \
  {kBurnerModeControls[n].onOff, ControlKind::kCheckBox, "ON / OFF", x + 5, y + 27, 50, 12,        \
   kTextOnOff},                                                                                    \
  {kBurnerModeControls[n].automatic, ControlKind::kCheckBox, "AUTO", x + 5, y + 42, 50, 12,        \
   kTextAuto},                                                                                     \
  {kBurnerModeControls[n].select, ControlKind::kPushButton, "SELECT", x + 58, y + 24, 33, 18,      \
   kTextSelect}
// clang-format on

constexpr platform::ControlTemplate kControls[] = {
    HEATER(0, 5, 4),
    HEATER(1, 103, 4),
    HEATER(2, 201, 4),
    HEATER(3, 5, 70),
    HEATER(4, 103, 70),
    HEATER(5, 201, 70),
    {kAllHighLow, ControlKind::kPushButton, "ALL HI/LO", 5, 140, 56, 20, kTextAllHighLow},
    {kAllOnOff, ControlKind::kPushButton, "ALL ON/OFF", 64, 140, 56, 20, kTextAllOnOff},
    {kAllAuto, ControlKind::kPushButton, "ALL AUTO", 123, 140, 56, 20, kTextAllAuto},
    {kBurnerModeAccept, ControlKind::kPushButton, "ACCEPT", 182, 140, 56, 20, kTextAccept},
    {kBurnerModeCancel, ControlKind::kPushButton, "CANCEL", 241, 140, 56, 20, kTextCancel},
};
#undef HEATER

constexpr platform::DialogTemplate kTemplate{link::DialogId::kBurnerMode,
                                             300,
                                             166,
                                             "Select Burner Mode - 10",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

// Gives the step that SELECT takes: HI/LO, ON/OFF, AUTO and back to HI/LO. A fan/heater without a
// mode stays without one, so SELECT cannot bring it into the cycle; one of its own boxes or an ALL
// button can.
BurnerMode NextMode(BurnerMode m) {
  switch (m) {
    case BurnerMode::kHighLow:
      return BurnerMode::kOnOff;
    case BurnerMode::kOnOff:
      return BurnerMode::kAutomatic;
    case BurnerMode::kAutomatic:
      return BurnerMode::kHighLow;
    case BurnerMode::kNoMode:
      return BurnerMode::kNoMode;
  }
  // The switch covers all four values that two bits can hold, so this line serves only a value
  // outside the enumeration.
  return m;
}

}  // namespace

BurnerModeDialog::BurnerModeDialog(QWidget* owner, link::LinkShared& shared,
                                   language::LanguageTexts& texts)
    : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(texts)), shared_(shared) {
  for (size_t h = 0; h < kBurnerModeControls.size(); ++h) {
    const BurnerModeControls& c = kBurnerModeControls[h];
    // The mask is needed because the byte holds other settings too; without it a set higher bit
    // would give a value that matches no mode. A byte of 0x07, for example, leaves 3, which is
    // automatic. The image counts fan/heaters from 1, the array from 0.
    modes_[h] = static_cast<BurnerMode>(
        link::StatusView(shared_.image).BurnerModeByte(static_cast<int>(h) + 1) &
        link::status::kBurnerModeBits);
    // A box sends its command as a button does; the dialog keeps the three exclusive.
    for (int id : {c.highLow, c.onOff, c.automatic}) {
      // The cast gives null for a control that is no check box, and that control is then passed
      // over.
      if (auto* box = qobject_cast<QCheckBox*>(control(id))) {
        // The signal must be clicked, which Qt sends for the operator's action but not for
        // setChecked. With toggled, the redraw in ShowModes would call onCommand again and choose
        // modes by itself. The id is captured by value because the loop variable changes.
        connect(box, &QCheckBox::clicked, this, [this, id] { onCommand(id); });
      }
    }
  }
  ShowModes();
  centreOverOwner();
}

// Sets every box from the array. For kNoMode no comparison holds, so all three boxes of that
// fan/heater are clear. Qt unchecks a checked box when it is clicked, and the redraw that follows
// checks it again, so a click cannot leave a mode without its mark.
void BurnerModeDialog::ShowModes() {
  for (size_t h = 0; h < kBurnerModeControls.size(); ++h) {
    const BurnerModeControls& c = kBurnerModeControls[h];
    const std::pair<int, BurnerMode> boxes[] = {{c.highLow, BurnerMode::kHighLow},
                                                {c.onOff, BurnerMode::kOnOff},
                                                {c.automatic, BurnerMode::kAutomatic}};
    for (const auto& [id, mode] : boxes) {
      if (auto* box = qobject_cast<QCheckBox*>(control(id))) box->setChecked(modes_[h] == mode);
    }
  }
}

// Only the fan/heaters with a marked box are sent, and only their two mode bits: a byte with no
// mode shown (the value 2) is left as the dryer holds it, as are the other bits of every byte.
void BurnerModeDialog::Accept() {
  for (size_t h = 0; h < modes_.size(); ++h) {
    if (modes_[h] == BurnerMode::kNoMode) continue;
    const auto bits = static_cast<uint8_t>(modes_[h]);
    // Compares only the mode bits with the image as it is now, so an unchanged fan/heater raises
    // no request even if its other bits have moved.
    if ((link::StatusView(shared_.image).BurnerModeByte(static_cast<int>(h) + 1) &
         link::status::kBurnerModeBits) == bits)
      continue;
    // The two arguments are the bits to set and the bits to clear, and together they cover exactly
    // the mode bits. ON/OFF sets 1 and clears 2, HI/LO sets nothing and clears 3, and AUTO sets 3
    // and clears nothing.
    link::RaiseSettingBits(shared_, rules::BurnerModeRequest(h), bits,
                           static_cast<uint8_t>(link::status::kBurnerModeBits & ~bits));
  }
  accept();
}

void BurnerModeDialog::onCommand(int id) {
  for (size_t h = 0; h < kBurnerModeControls.size(); ++h) {
    const BurnerModeControls& c = kBurnerModeControls[h];
    if (id == c.select) modes_[h] = NextMode(modes_[h]);
    if (id == c.highLow) modes_[h] = BurnerMode::kHighLow;
    if (id == c.onOff) modes_[h] = BurnerMode::kOnOff;
    if (id == c.automatic) modes_[h] = BurnerMode::kAutomatic;
  }
  const std::pair<int, BurnerMode> all[] = {{kAllHighLow, BurnerMode::kHighLow},
                                            {kAllOnOff, BurnerMode::kOnOff},
                                            {kAllAuto, BurnerMode::kAutomatic}};
  for (const auto& [button, mode] : all) {
    // Fills all six, including those that had no mode, so these are sent as well on accepting.
    if (id == button) modes_.fill(mode);
  }
  // Runs for every command, as a click has already changed its box and the other boxes of the
  // group must follow.
  ShowModes();
  if (id == kBurnerModeAccept) Accept();
  if (id == kBurnerModeCancel) reject();
  platform::CeDialog::onCommand(id);
}

// Declares the maker through its function type; the definition below has to agree with it.
kit::DialogMaker MakeBurnerModeDialog;
std::unique_ptr<platform::CeDialog> MakeBurnerModeDialog(QWidget* owner,
                                                         kit::PanelContext& context) {
  // The dialog keeps a reference to context.shared, which must stay alive as long as the dialog
  // does.
  return std::make_unique<BurnerModeDialog>(owner, context.shared, context.texts);
}

}  // namespace kelvor::setup
