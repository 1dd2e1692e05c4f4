/*
 * Lets the operator edit the three metering roll speeds, pick the selected one and change the
 * speed mode. The working speeds live both in speeds_ and in the outgoing speed block, which the
 * link thread also writes when the knob turns. So a local change is written out with
 * WriteWorkingValues, and statusChanged reads the block back before it repaints. Refresh asks
 * PlanSpeedPaint how the controls and bars should look for the current status bytes, and
 * paintEvent draws that plan. ACCEPT raises requests for the changed setpoints, CANCEL sends the
 * opening speeds back.
 */
#include "panel/setpoints/meter_roll_speed_dialog.h"

#include <QAbstractButton>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/panel_context.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_offsets.h"
#include "platform/widgets/message_box.h"

namespace kelvor::setpoints {
namespace {

namespace status = link::status;
using link::ChangeRequest;
using platform::ControlKind;

constexpr unsigned kTextCaption = 353;
constexpr unsigned kTextModeButton = 347;
constexpr unsigned kTextFirstChoice = 348;
constexpr unsigned kTextSecondChoice = 349;
constexpr unsigned kTextSpeedAdjust = 352;
constexpr unsigned kTextIncrease = 8;
constexpr unsigned kTextDecrease = 9;
constexpr unsigned kTextSelect = 20;
constexpr unsigned kTextAccept = 4;
constexpr unsigned kTextCancelExit = 145;

// The mode button has no text number here because its caption varies: the constructor sets a first
// one and Refresh replaces it whenever the plan names another.
constexpr platform::ControlTemplate kControls[] = {
    {kSpeedAdjustGroup, ControlKind::kGroupBox, "Speed Adjust", 232, 2, 80, 104, kTextSpeedAdjust},
    {kSpeedIncrease, ControlKind::kPushButton, "INCREASE", 238, 14, 68, 26, kTextIncrease},
    {kSpeedDecrease, ControlKind::kPushButton, "DECREASE", 238, 44, 68, 26, kTextDecrease},
    {kSpeedSelect, ControlKind::kPushButton, "SELECT", 238, 74, 68, 26, kTextSelect},
    {kSpeedChoicesGroup, ControlKind::kGroupBox, "", 232, 108, 80, 72},
    {kSpeedFirstChoice, ControlKind::kRadioButton, "", 236, 116, 74, 12, kTextFirstChoice},
    {kSpeedSecondChoice, ControlKind::kRadioButton, "", 236, 130, 74, 12, kTextSecondChoice},
    {kSpeedMode, ControlKind::kPushButton, "HI = 15% ABOVE LO = 15% BELOW", 236, 146, 72, 30},
    {kSpeedAccept, ControlKind::kPushButton, "ACCEPT / EXIT", 232, 184, 80, 22, kTextAccept},
    {kSpeedCancel, ControlKind::kPushButton, "CANCEL / EXIT", 232, 210, 80, 22, kTextCancelExit},
};
constexpr platform::DialogTemplate kTemplate{
    link::DialogId::kMeterRollSpeed,
    315,
    235,
    "MODIFYING METER ROLL SPEED SETPOINTS (Use knob on control panel) - 23",
    "System",
    10,
    kControls,
    kTextCaption};

// Outgoing 159-162 are the selected speed, then high, medium, low; the working speeds here are
// indexed by the selected-speed code (0 low, 1 medium, 2 high).
constexpr size_t kBlockSpeed[3] = {3, 2, 1};

// The mode button is narrow for some languages' names of a mode: a name wider than the button
// goes on two lines, broken at the blank nearest its middle.
QString OnTwoLinesIfWide(const QString& text, const QWidget& button) {
  constexpr int kPadding = 8;
  if (button.fontMetrics().horizontalAdvance(text) <= button.width() - kPadding) return text;
  // For "HI = 15% ABOVE LO = 15% BELOW", 29 characters long, the middle is 14 and the blank there
  // splits it evenly. Of two blanks equally near, the left one is kept, and a text without blanks
  // stays whole.
  const int middle = static_cast<int>(text.size()) / 2;
  int best = -1;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == u' ' && (best < 0 || std::abs(i - middle) < std::abs(best - middle))) best = i;
  }
  if (best < 0) return text;
  return text.left(best) + u'\n' + text.mid(best + 1);
}

}  // namespace

MeterRollSpeedDialog::MeterRollSpeedDialog(QWidget* owner, kit::PanelContext& context)
    : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(context.texts)), context_(context) {
  language::LanguageTexts& texts = context.texts;
  setControlText(kSpeedMode, kit::Tr(texts, kTextModeButton));
  // The two choices only show the mode; the operator changes it with the mode button.
  for (int id : {kSpeedFirstChoice, kSpeedSecondChoice}) {
    control(id)->setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  // 1. The working speeds from the dryer's setpoints; schemes 4 and 5 work on the alternative
  // medium speed. CANCEL gives back the speeds as they are now.
  const uint8_t scheme = Image(status::kMoistureControl) & link::status::kControlSchemeBits;
  speeds_[main_screen::kHighSpeed] = Image(status::kMeteringRollHighSpeed);
  speeds_[main_screen::kLowSpeed] = Image(status::kMeteringRollLowSpeed);
  speeds_[main_screen::kMediumSpeed] = (scheme == 4 || scheme == 5)
                                           ? Image(status::kAlternativeMediumSpeed)
                                           : Image(status::kMeteringRollMediumSpeed);
  // The order is high, medium, low, not that of speeds_, because Cancel passes this array on
  // unchanged as the opening speeds request.
  openingSpeeds_ = {Image(status::kMeteringRollHighSpeed), Image(status::kMeteringRollMediumSpeed),
                    Image(status::kMeteringRollLowSpeed)};
  uint8_t block[4] = {};
  link::ReadOutgoing(context.shared, ChangeRequest::kSpeedBlock, block);
  // Only the selection is taken from the old block. It has to be read before WriteWorkingValues
  // replaces all four bytes, and that write has to come before the first statusChanged, which
  // would otherwise load the old speeds into speeds_.
  selected_ = std::min<int>(block[0] & link::status::kSelectedSpeedBits, main_screen::kHighSpeed);
  WriteWorkingValues();
  context.shared.meterRoll.speedDialogOpen.store(1, std::memory_order_relaxed);

  // 2. No selection left over from an earlier opening; the dryer's alternative medium speed.
  link::WithdrawChangeRequest(context.shared, ChangeRequest::kSelectedSpeed);
  const uint8_t alternative = Image(status::kAlternativeMediumSpeed);
  link::RaiseChangeRequest(context.shared, ChangeRequest::kAlternativeMediumSpeed,
                           std::span(&alternative, 1));

  // 3. The screen's buttons work only with the panel keys on.
  ApplyEnableStep();
  // With the panel keys on, opening the dialog acts like one press of SELECT and moves the
  // selection on.
  if (PanelKeys()) Select();

  // 4. Scheme 3 has no speed choices.
  if (scheme == 3) {
    // Hidden before Refresh runs, because a plan that says kKeep leaves these controls as it finds
    // them.
    for (int id : {kSpeedFirstChoice, kSpeedSecondChoice, kSpeedMode, kSpeedChoicesGroup}) {
      control(id)->hide();
    }
  }
  Refresh();
  // 5.
  centreOverOwner();
}

// Clearing the flag here covers every way the dialog can end, not just ACCEPT and CANCEL.
MeterRollSpeedDialog::~MeterRollSpeedDialog() {
  context_.shared.meterRoll.speedDialogOpen.store(0, std::memory_order_relaxed);
}

uint8_t MeterRollSpeedDialog::Image(size_t offset) const {
  return context_.shared.image.Get(offset);
}

bool MeterRollSpeedDialog::PanelKeys() const {
  return context_.shared.meterRoll.panelKeys.load(std::memory_order_relaxed) != 0;
}

// Only the adjusting controls depend on the keys; the mode button, ACCEPT and CANCEL stay usable
// without them.
void MeterRollSpeedDialog::ApplyEnableStep() {
  const bool keys = PanelKeys();
  for (int id : {kSpeedIncrease, kSpeedDecrease, kSpeedSelect, kSpeedAdjustGroup}) {
    control(id)->setEnabled(keys);
  }
}

// The inverse of WriteWorkingValues. A block of {2, 60, 50, 40} selects high and gives speeds_ =
// {40, 50, 60}, since kBlockSpeed turns the high-to-low order round. A selection code above 2 is
// taken as high.
void MeterRollSpeedDialog::ReadWorkingValues() {
  uint8_t block[4] = {};
  link::ReadOutgoing(context_.shared, ChangeRequest::kSpeedBlock, block);
  // The selected speed byte has 6 bits; only three speeds exist.
  selected_ = std::min<int>(block[0] & link::status::kSelectedSpeedBits, main_screen::kHighSpeed);
  for (int s = 0; s < 3; ++s) speeds_[s] = block[kBlockSpeed[s]];
}

// Has to follow each change to selected_ or speeds_: the next statusChanged reloads both from the
// block, and a change not written there would vanish.
void MeterRollSpeedDialog::WriteWorkingValues() {
  uint8_t block[4] = {static_cast<uint8_t>(selected_)};
  for (int s = 0; s < 3; ++s) block[kBlockSpeed[s]] = static_cast<uint8_t>(speeds_[s]);
  link::SetWorkingValue(context_.shared, ChangeRequest::kSpeedBlock, block);
}

void MeterRollSpeedDialog::statusChanged() {
  // The knob moved the speeds (the link thread wrote them into the working values).
  ReadWorkingValues();
  // The exchange reads and clears the flag in one step, so a change that another thread reports in
  // between is not wiped out unseen.
  if (context_.shared.derived.meterRollSetupChanged.exchange(0, std::memory_order_relaxed)) {
    ApplyEnableStep();
  }
  Refresh();
}

// Works out the next speed from the dryer's current control bytes, then stores it in the working
// block and asks the dryer to take it. It does not repaint; callers see to that.
void MeterRollSpeedDialog::Select() {
  selected_ =
      NextSelectedSpeed(Image(status::kMoistureControl), Image(status::kControlState), selected_);
  WriteWorkingValues();
  const uint8_t selected = static_cast<uint8_t>(selected_);
  link::RaiseChangeRequest(context_.shared, ChangeRequest::kSelectedSpeed, std::span(&selected, 1));
}

// The limits hold at both ends: 100 + 1 stays 100 and 0 - 1 stays 0. While the plan has tracking
// on, the Refresh at the end derives high and low from medium again, so a step made on either of
// those does not last.
void MeterRollSpeedDialog::Step(int delta) {
  int& speed = speeds_[std::clamp(selected_, 0, 2)];
  speed = std::clamp(speed + delta, 0, 100);
  WriteWorkingValues();
  Refresh();
}

// What the button does depends on the scheme: 1 flips the single-speed bit, 2 turns tracking on
// after a question or off without one, and the others leave the byte as read. A question not
// answered with yes also leaves it as read.
void MeterRollSpeedDialog::ModeButton() {
  uint8_t control = Image(status::kMoistureControl);
  const uint8_t scheme = control & link::status::kControlSchemeBits;
  // The local `control` hides the member function of that name, hence the this-> in these two
  // calls.
  auto* first = qobject_cast<QAbstractButton*>(this->control(kSpeedFirstChoice));
  auto* second = qobject_cast<QAbstractButton*>(this->control(kSpeedSecondChoice));
  if (scheme == 1) {
    control ^= link::status::kSingleSpeed;
  } else if (scheme == 2 && !(control & link::status::kSpeedTracking)) {
    if (platform::ShowMessageBox(this, kTrackingQuestion, kTrackingCaption,
                                 platform::BoxButtons::kYesNoCancel,
                                 platform::BoxIcon::kQuestion) == platform::BoxAnswer::kYes) {
      control |= link::status::kSpeedTracking;
      first->setChecked(true);
      second->setChecked(false);
    }
  } else if (scheme == 2) {
    control &= static_cast<uint8_t>(~link::status::kSpeedTracking);
    first->setChecked(false);
    second->setChecked(true);
    // The dryer takes the working speeds as they are.
    link::RaiseChangeRequest(context_.shared, ChangeRequest::kSpeedBlock);
  }
  reselectAsked_ = true;
  link::RaiseChangeRequest(context_.shared, ChangeRequest::kMoistureControl,
                           std::span(&control, 1));
  // Scheme 1 does not refresh at once, so reselectAsked_ waits for the next Refresh, such as the
  // one from statusChanged, and Select then uses the control byte the image holds by that time.
  if (scheme != 1) Refresh();
}

void MeterRollSpeedDialog::Accept() {
  if ((Image(status::kMoistureControl) & link::status::kControlSchemeBits) == 2) {
    link::RaiseSettingBits(context_.shared, ChangeRequest::kDryingCriteria,
                           link::status::kMeterRollSpeedsSet, 0);
  }
  struct Setpoint {
    int speed;
    size_t offset;
    ChangeRequest request;
  };
  static constexpr Setpoint kSetpoints[] = {
      {main_screen::kHighSpeed, status::kMeteringRollHighSpeed,
       ChangeRequest::kMeteringRollHighSpeed},
      {main_screen::kMediumSpeed, status::kMeteringRollMediumSpeed,
       ChangeRequest::kMeteringRollMediumSpeed},
      {main_screen::kLowSpeed, status::kMeteringRollLowSpeed, ChangeRequest::kMeteringRollLowSpeed},
  };
  for (const Setpoint& s : kSetpoints) {
    const uint8_t value = static_cast<uint8_t>(speeds_[s.speed]);
    // A speed that already equals the dryer's setpoint raises no request, so accepting without
    // changes sends none of the three.
    if (value != Image(s.offset)) {
      link::RaiseChangeRequest(context_.shared, s.request, std::span(&value, 1));
    }
  }
  if (PanelKeys()) {
    // The selection is the dialog's own, but the three speeds are those the status image shows at
    // this moment, in the block's order of high, medium, low.
    const uint8_t block[4] = {
        static_cast<uint8_t>(selected_), Image(status::kMeteringRollHighSpeed),
        Image(status::kMeteringRollMediumSpeed), Image(status::kMeteringRollLowSpeed)};
    link::RaiseChangeRequest(context_.shared, ChangeRequest::kStatusSpeedBlock, block);
  }
  accept();
}

void MeterRollSpeedDialog::Cancel() {
  // The knob may have moved the dryer's speeds meanwhile: the opening speeds go back to it until
  // it shows them.
  link::RaiseChangeRequest(context_.shared, ChangeRequest::kOpeningSpeeds, openingSpeeds_);
  reject();
}

void MeterRollSpeedDialog::onCommand(int id) {
  switch (id) {
    case kSpeedSelect:
      Select();
      Refresh();
      break;
    case kSpeedIncrease:
      Step(+1);
      break;
    case kSpeedDecrease:
      Step(-1);
      break;
    case kSpeedMode:
      ModeButton();
      break;
    case kSpeedAccept:
      Accept();
      break;
    case kSpeedCancel:
      Cancel();
      break;
    default:
      break;
  }
  // Every id goes on to the base class too, including those handled above.
  platform::CeDialog::onCommand(id);
}

// Order matters: a pending reselection is settled first, then the plan is made, and the tracking
// speeds are derived last from the medium speed. Empty optional fields in the plan mean that the
// control keeps what it shows.
void MeterRollSpeedDialog::Refresh() {
  if (reselectAsked_) {
    // Cleared before the call so that one press of the mode button leads to one new selection.
    reselectAsked_ = false;
    Select();
  }
  plan_ = PlanSpeedPaint(Image(status::kMoistureControl), Image(status::kDryingMode),
                         Image(status::kLearningPeriodMinutes));
  if (plan_.choices != ChoicesShown::kKeep) {
    const bool shown = plan_.choices == ChoicesShown::kShown;
    for (int id : {kSpeedFirstChoice, kSpeedSecondChoice, kSpeedMode, kSpeedChoicesGroup}) {
      control(id)->setVisible(shown);
    }
  }
  if (plan_.firstChoicePressed) {
    qobject_cast<QAbstractButton*>(control(kSpeedFirstChoice))
        ->setChecked(*plan_.firstChoicePressed);
    qobject_cast<QAbstractButton*>(control(kSpeedSecondChoice))
        ->setChecked(!*plan_.firstChoicePressed);
  }
  if (plan_.modeText) {
    setControlText(kSpeedMode, OnTwoLinesIfWide(kit::Tr(context_.texts, *plan_.modeText),
                                                *control(kSpeedMode)));
  }
  if (plan_.tracking) {
    speeds_[main_screen::kHighSpeed] = TrackingHigh(speeds_[main_screen::kMediumSpeed]);
    speeds_[main_screen::kLowSpeed] = TrackingLow(speeds_[main_screen::kMediumSpeed]);
    // The derived speeds go into the block as well, or the next ReadWorkingValues would bring back
    // the old high and low.
    WriteWorkingValues();
  }
  update();
}

// The bars are drawn on an off-screen image that starts below the caption, so y 0 in
// DrawMeterRollView is the first row under it. The image covers the whole client area, but the
// buttons stay visible because Qt paints child widgets after their parent.
void MeterRollSpeedDialog::paintEvent(QPaintEvent* event) {
  platform::CeDialog::paintEvent(event);
  const QRect client(0, kCaptionHeight, width(), height() - kCaptionHeight);
  QImage canvas(client.size(), QImage::Format_RGB32);
  const QColor background = palette().window().color();
  // A new QImage holds undefined pixels, and the views leave much of the area untouched, so it has
  // to be filled first.
  canvas.fill(background);
  {
    // The inner block ends this painter before the image is drawn on the dialog by the second one.
    QPainter p(&canvas);
    main_screen::MeterRollBarsInput in;
    in.selected = selected_;
    in.low = speeds_[main_screen::kLowSpeed];
    in.medium = speeds_[main_screen::kMediumSpeed];
    in.high = speeds_[main_screen::kHighSpeed];
    in.flag = plan_.flag;
    in.dryingMode = Image(status::kDryingMode);
    in.scheme = Image(status::kMoistureControl) & link::status::kControlSchemeBits;
    in.dischargeMode = Image(status::kDischargeMode);
    in.meteringRollMediumSpeed = Image(status::kMeteringRollMediumSpeed);
    in.background = background;
    language::LanguageTexts& texts = context_.texts;
    main_screen::DrawMeterRollView(p, plan_.view, in,
                                   [&texts](unsigned n) { return texts.Text(n); });
  }
  QPainter p(this);
  p.drawImage(client.topLeft(), canvas);
}

// DialogMaker is a function type, so this line declares the function rather than a variable; a
// definition below with the same parameters but another return type would not compile.
kit::DialogMaker MakeMeterRollSpeedDialog;
std::unique_ptr<platform::CeDialog> MakeMeterRollSpeedDialog(QWidget* owner,
                                                             kit::PanelContext& context) {
  return std::make_unique<MeterRollSpeedDialog>(owner, context);
}

}  // namespace kelvor::setpoints
