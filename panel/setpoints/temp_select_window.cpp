/*
 * Lays out the temperature setpoint buttons in a plenum panel and a grain panel, and draws the
 * current value beside each visible button. Refresh reads the layout inputs from the status image,
 * recomputes shown_ and asks both panels to repaint; the paint methods then draw only the items
 * marked in shown_. Press checks the item against shown_ and the present heater count before
 * opening the keypad, then refreshes again. kItems, buttons_ and shown_ are all indexed by
 * TempItem, so the enum's order ties them together.
 */
#include "panel/setpoints/temp_select_window.h"

#include <QPainter>

#include "panel/kit/dialog_texts.h"
#include "panel/kit/keypads.h"
#include "panel/kit/panel_context.h"
#include "panel/main_screen/screen_text.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/settings.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"
#include "panel/resources/held_language_bitmaps.h"
#include "panel/resources/language_bitmap.h"
#include "panel/setpoints/setpoint_panel.h"
#include "panel/setpoints/wrap_text.h"
#include "platform/widgets/bitmap_button.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/panel_text.h"

namespace kelvor::setpoints {
namespace {

namespace status = link::status;

constexpr unsigned kTextWindowCaption = 193;
constexpr unsigned kTextPlenumCaption = 194;
constexpr unsigned kTextGrainCaption = 195;
constexpr unsigned kTextGrainHeading = 196;
constexpr unsigned kTextSiExplanation1 = 197;
constexpr unsigned kTextSiExplanation2 = 198;
constexpr unsigned kTextSiExplanation3 = 199;
constexpr unsigned kTextExplanation1 = 200;
constexpr unsigned kTextExplanation2 = 201;

// One button with its value text and the setting both stand for; positions count from the client
// area of the panel that holds the button.
struct ItemSpec {
  int bitmap;
  QRect button;  // panel client coordinates
  QPoint value;
  int valueRight;  // where the value's room ends: the next column, the explanations or the edge
  link::SettingDescriptor setting;
};

// Entries must stay in TempItem order, because the enum value is the index. Items of the single
// and dual layouts share places, such as kPlenum2 and kPlenumHigh at (3, 70); this works because
// TempButtonsShown does not turn both on together.
const ItemSpec kItems[kTempItemCount] = {
    {17, {3, 135, 180, 50}, {180, 140}, 323, link::kPlenumSetpoint1Setting},
    {16, {3, 70, 180, 50}, {180, 75}, 323, link::kPlenumSetpoint2Setting},
    {15, {3, 5, 180, 50}, {180, 10}, 323, link::kPlenumSetpoint3Setting},
    {14, {323, 135, 180, 50}, {500, 140}, 630, link::kPlenumSetpoint4Setting},
    {13, {323, 70, 180, 50}, {500, 75}, 630, link::kPlenumSetpoint5Setting},
    {12, {323, 5, 180, 50}, {500, 10}, 630, link::kPlenumSetpoint6Setting},
    {19, {3, 70, 180, 50}, {180, 75}, 323, link::kPlenumSetpoint1Setting},
    {20, {3, 135, 180, 50}, {180, 140}, 323, link::kPlenumLowSetpointSetting},
    {71, {323, 70, 180, 50}, {500, 75}, 630, link::kPlenumSetpoint2Setting},
    {70, {323, 135, 180, 50}, {500, 140}, 630, link::kPlenum2LowSetpointSetting},
    {18, {3, 35, 200, 50}, {200, 42}, 310, link::kGrainTemperatureSetpointSetting},
    {21, {3, 25, 127, 25}, {200, 25}, 310, link::kGrainHighSetpointSetting},
    {22, {3, 75, 127, 25}, {200, 75}, 310, link::kGrainLowSetpointSetting},
};

// In drying mode 3 the grain setpoint button edits the grain high setpoint.
ItemSpec EffectiveItem(TempItem item, int dryingMode) {
  // The table is shared and constant, so the drying mode's override goes into a copy.
  ItemSpec spec = kItems[item];
  if (item == kGrainSetpoint && dryingMode == 3) spec.setting = link::kGrainHighSetpointSetting;
  return spec;
}

bool IsGrainItem(int item) {
  // Relies on the grain items being last in TempItem; a plenum item added behind them would land
  // in the grain panel.
  return item >= kGrainSetpoint;
}

}  // namespace

std::array<bool, kTempItemCount> TempButtonsShown(
    const TempLayoutInputs& in, const std::array<bool, kTempItemCount>& previous) {
  // Starting from `previous` is what keeps the plenum buttons as they were in drying mode 3. If
  // that mode is already set at the first call, shown_ is still all false and no plenum button
  // shows.
  std::array<bool, kTempItemCount> shown = previous;
  const int n = in.fanHeaterIndex;
  const bool dual = in.dryingMode == 1 && in.dualPlenum;
  if (in.dryingMode == 0 || in.dryingMode == 1) {
    // Staged batch ignores the family bit for the single plenum buttons.
    const bool b5 = in.dryingMode == 0 && in.familyBit5;
    // With a single plenum the buttons grow with the heater index: in mode 1, index 2 shows plenum
    // 1 to 3 and hides 4 to 6. Index 4 stands for six heaters, so plenum 5 and 6 appear together.
    const bool single = !dual;
    shown[kPlenum1] = single;
    shown[kPlenum2] = single && n >= 1 && !b5;
    shown[kPlenum3] = single && n >= 2 && !b5;
    shown[kPlenum4] = single && n >= 3;
    shown[kPlenum5] = single && n >= 4;
    shown[kPlenum6] = single && n >= 4;
    shown[kPlenumHigh] = dual;
    shown[kPlenumLow] = dual;
    shown[kPlenum2High] = dual && n >= 1;
    shown[kPlenum2Low] = dual && n >= 1;
  }
  // Set in each drying mode. Since `dual` needs mode 1, mode 3 shows the one grain setpoint button
  // and hides the high and low pair.
  shown[kGrainSetpoint] = !dual;
  shown[kGrainHigh] = dual;
  shown[kGrainLow] = dual;
  return shown;
}

// Repeats the heater thresholds apart from visibility, since in drying mode 3 a plenum button can
// stay visible from an earlier layout after the heater count has dropped.
bool TempItemAvailable(TempItem item, int n) {
  switch (item) {
    case kPlenum5:
    case kPlenum6:
      return n >= 4;
    case kPlenum4:
      return n >= 3;
    case kPlenum3:
      return n >= 2;
    case kPlenum2:
    case kPlenum2High:
    case kPlenum2Low:
      return n >= 1;
    default:
      return true;
  }
}

TempSelectWindow::TempSelectWindow(QWidget* parent, const main_screen::WindowPlace& place,
                                   kit::PanelContext& context)
    : FullScreenWindow(parent, place, context, kit::PanelWindow::kTempSelect) {
  const QPoint client = clientRect().topLeft();
  plenum_ = new SetpointPanel(this, "PLENUM_SETPOINT_CHILD_WINDOW",
                              " Plenum Temperature Setpoint Adjustment (Range = 50 to 250 F -> 10 "
                              "to 120 C)",
                              QRect(client + QPoint(0, 0), QSize(630, 240)));
  grain_ = new SetpointPanel(this, "GRAIN_TEMP_SETPOINT_CHILD_WINDOW",
                             " Grain Temperature Setpoint Adjustment (Range = 50 to 160 F -> 10 "
                             "to 71 C)",
                             QRect(client + QPoint(0, 240), QSize(630, 150)));
  // The index is captured by value because the callback runs long after the loop variable is gone.
  for (int i = 0; i < kTempItemCount; ++i) {
    SetpointPanel* panel = IsGrainItem(i) ? grain_ : plenum_;
    buttons_[i] = panel->AddButton(context, kItems[i].bitmap, kItems[i].button,
                                   [this, i] { Press(static_cast<TempItem>(i)); });
  }
  plenum_->setPainter([this](QPainter& p) { PaintPlenum(p); });
  grain_->setPainter([this](QPainter& p) { PaintGrain(p); });

  AddExitButton(QPoint(240, 395));
  // Comes last because Refresh dereferences both panels and each entry of buttons_.
  Refresh();
}

TempLayoutInputs TempSelectWindow::Inputs() const {
  const link::StatusView dryer(context_.shared.image);
  return {dryer.DryingMode(), dryer.FanHeaterCountIndex(), dryer.FamilyDescribedByModel(),
          dryer.DualPlenumMode()};
}

void TempSelectWindow::Refresh() {
  // shown_ is both the previous layout and the target; the function works on its own copy and
  // returns it by value.
  shown_ = TempButtonsShown(Inputs(), shown_);
  for (int i = 0; i < kTempItemCount; ++i) buttons_[i]->setVisible(shown_[i]);
  setCaption(kit::Tr(context_.texts, kTextWindowCaption));
  plenum_->setCaption(kit::Tr(context_.texts, kTextPlenumCaption));
  grain_->setCaption(kit::Tr(context_.texts, kTextGrainCaption));
  // The painters read the status image as they draw, so a repaint is needed even when captions and
  // layout are unchanged.
  plenum_->update();
  grain_->update();
}

void TempSelectWindow::showEvent(QShowEvent* event) {
  Refresh();
  main_screen::StatusWindow::showEvent(event);
}

void TempSelectWindow::Press(TempItem item) {
  // One reading serves both the availability check and the choice of setting. The image may have
  // changed since the last Refresh: if plenum 3 was shown at index 2 and the index is now 0, the
  // press ends here.
  const TempLayoutInputs in = Inputs();
  if (!shown_[item] || !TempItemAvailable(item, in.fanHeaterIndex)) return;
  const ItemSpec spec = EffectiveItem(item, in.dryingMode);
  auto request = kit::TemperatureRequestFor(context_.shared, spec.setting);
  kit::OpenTemperatureKeypad(this, context_, request);
  Refresh();
}

// The panels and their painters draw the content, so the window itself adds nothing.
void TempSelectWindow::paintClient(QPainter&, const QSize&) {}

namespace {

// The setting is decoded as Fahrenheit whatever the display unit; conversion happens for the text
// alone and the stored value stays untouched.
void DrawValue(QPainter& p, const link::LinkShared& shared, const ItemSpec& item) {
  const int16_t f = link::DecodeFahrenheit(link::ImageBytes(shared.image, item.setting));
  const bool si = shared.derived.siUnits.load(std::memory_order_relaxed) != 0;
  const int shown = link::InShownUnits(item.setting.unit, f, si);
  // The number is padded to three places, so 50 and 150 give texts with the same number of
  // characters.
  const QString text = QString::asprintf(" %3d ", shown) + QChar(0x00B0) +
                       QLatin1Char(si ? 'C' : 'F') + QLatin1Char(' ');
  constexpr platform::LineFont kValueFont{platform::FontFace::kDeviceDefault, 30, 900};
  p.setPen(QColor(0, 0, 255));
  // A QRect made from two points includes both, hence the minus one and the 29: plenum 1 gets x
  // 180 to 322 and a height of 30, ending just before the next column at 323.
  platform::DrawPanelLine(p, QRect(item.value, QPoint(item.valueRight - 1, item.value.y() + 29)),
                          text, kValueFont, platform::LineAlign::kLeft, platform::LineRow::kTop,
                          kPanelGrey);
}

}  // namespace

void TempSelectWindow::PaintPlenum(QPainter& p) {
  const int dryingMode = Inputs().dryingMode;
  // Only the values whose buttons show: the dual layout draws its four and none of the others.
  for (int i = kPlenum1; i <= kPlenum2Low; ++i) {
    if (shown_[i]) {
      // EffectiveItem overrides only the grain setpoint, so plenum items come back as the table
      // has them.
      const ItemSpec spec = EffectiveItem(static_cast<TempItem>(i), dryingMode);
      DrawValue(p, context_.shared, spec);
    }
  }
}

void TempSelectWindow::PaintGrain(QPainter& p) {
  const int dryingMode = Inputs().dryingMode;
  // Needs the three grain items to stay next to each other in TempItem.
  for (int i = kGrainSetpoint; i <= kGrainLow; ++i) {
    if (shown_[i]) {
      const ItemSpec spec = EffectiveItem(static_cast<TempItem>(i), dryingMode);
      DrawValue(p, context_.shared, spec);
    }
  }
  constexpr platform::LineFont kNormalFont{platform::FontFace::kDeviceDefault, 13, 400};
  // The width comes from the surface being painted, with the panel's constructed width as the
  // fallback when there is none.
  const int right = p.device() ? p.device()->width() : 630;
  p.setPen(Qt::black);
  platform::DrawPanelLine(p, QRect(5, 5, right - 10, 15),
                          kit::Tr(context_.texts, kTextGrainHeading), kNormalFont,
                          platform::LineAlign::kLeft);
  const bool si = context_.shared.derived.siUnits.load(std::memory_order_relaxed) != 0;
  std::u16string joined;
  int maxLines;
  if (si) {
    // The texts are joined with blanks before wrapping so that a line can run on from one text
    // into the next; the Celsius set has three texts and gets one more line.
    joined = context_.texts.Text(kTextSiExplanation1) + u" " +
             context_.texts.Text(kTextSiExplanation2) + u" " +
             context_.texts.Text(kTextSiExplanation3);
    maxLines = 4;
  } else {
    joined = context_.texts.Text(kTextExplanation1) + u" " + context_.texts.Text(kTextExplanation2);
    maxLines = 3;
  }
  p.setPen(QColor(255, 0, 0));
  int y = 30;
  // Lines start at x 310, where the room for the grain values ends, and stop 5 short of the right
  // edge. Four lines land at y 30, 45, 60 and 75.
  for (const std::u16string& line : WrapText(joined, 40, maxLines)) {
    platform::DrawPanelLine(p, QRect(310, y, right - 315, 15), QString::fromStdU16String(line),
                            kNormalFont, platform::LineAlign::kLeft);
    y += 15;
  }
}

}  // namespace kelvor::setpoints
