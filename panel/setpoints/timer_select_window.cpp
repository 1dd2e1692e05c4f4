/*
 * Shows five timer settings in four panels, each with a button that opens the timer keypad and
 * with its value and explanation drawn beside and below. The constructor builds the panels first
 * and then the buttons inside them, taking positions and settings from kPanels and kItems. Refresh
 * renews the captions and requests a repaint, upon which PaintPanel decodes the values afresh from
 * the shared status image. Press goes from the item to its setting, opens the keypad and refreshes
 * the window.
 */
#include "panel/setpoints/timer_select_window.h"

#include <QPainter>

#include "panel/kit/dialog_texts.h"
#include "panel/kit/keypads.h"
#include "panel/kit/panel_context.h"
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

constexpr unsigned kTextWindowCaption = 44;
constexpr unsigned kTextPressToChange = 49;
constexpr unsigned kTextMinutes = 50;
constexpr unsigned kTextSeconds = 51;
constexpr unsigned kTextDefault = 55;
constexpr unsigned kTextPreviousLoad = 57;

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kPurple(176, 0, 255);
const QColor kDarkBlue(16, 0, 192);
const QColor kGreen(17, 125, 10);

// The values index both kPanels and panels_, and PaintPanel switches on them, so the order here
// and in kPanels must agree.
enum Panel { kLoadPanel, kOutOfGrainPanel, kFanPanel, kUnloadPanel };

struct PanelSpec {
  const char* className;
  const char* initialCaption;
  unsigned caption;
  QPoint place;
};

// The initial captions serve only until the constructor's Refresh replaces them with the language
// texts. With panels of 314 by 190, the places leave a gap of 2 between columns and 1 between
// rows.
const PanelSpec kPanels[4] = {
    {"LOAD_DELAY_CHILD_WINDOW", " Load Startup Delay", 45, {0, 0}},
    {"OUT_OF_GRAIN_CHILD_WINDOW", " Out of Grain Timer", 46, {316, 0}},
    {"FAN_DELAY_CHILD_WINDOW", " Fan Setup", 47, {0, 191}},
    {"UNLOAD_DELAY_CHILD_WINDOW", " Unload Cleanout Delay", 48, {316, 191}},
};

// Ties a button to its panel and setting; the positions count from that panel's client area.
struct ItemSpec {
  Panel panel;
  int bitmap;
  QPoint button;
  link::SettingDescriptor setting;
  int labelY, minutesY;  // "press" label and minutes line; seconds 15 below
};

// Indexed by TimerItem, so the order must match the enum. The fan panel owns two entries, which is
// why items and panels need separate loops and PaintPanel filters by panel.
const ItemSpec kItems[kTimerItemCount] = {
    {kLoadPanel, 7, {3, 10}, link::kLoadStartupDelaySetting, 10, 25},
    {kOutOfGrainPanel, 10, {3, 10}, link::kOutOfGrainTimerSetting, 10, 25},
    {kFanPanel, 8, {3, 1}, link::kFanDelaySetting, 3, 18},
    {kFanPanel, 9, {3, 80}, link::kCoolDownTimerSetting, 80, 95},
    {kUnloadPanel, 11, {3, 10}, link::kUnloadCleanoutDelaySetting, 10, 25},
};

QFont NormalFont() {
  return platform::PanelFont(platform::FontFace::kDeviceDefault, 13, 400);
}

// A line in the normal font from (x, y) to the panel's right edge.
void DrawLine(QPainter& p, int x, int y, const QString& text, const QColor& colour) {
  p.setPen(colour);
  // Leaves a margin of 5 at the right: on a surface 314 wide, a line from x 5 is 304 wide. Without
  // a paint device the line gets a width of 400.
  const int right = p.device() ? p.device()->width() - 5 : x + 400;
  platform::DrawPanelLine(p, QRect(x, y, right - x, 15), text,
                          {platform::FontFace::kDeviceDefault, 13, 400},
                          platform::LineAlign::kLeft);
}

}  // namespace

TimerSelectWindow::TimerSelectWindow(QWidget* parent, const main_screen::WindowPlace& place,
                                     kit::PanelContext& context)
    : FullScreenWindow(parent, place, context, kit::PanelWindow::kTimerSelect) {
  const QPoint client = clientRect().topLeft();
  for (int i = 0; i < 4; ++i) {
    panels_[i] = new SetpointPanel(this, kPanels[i].className, kPanels[i].initialCaption,
                                   QRect(client + kPanels[i].place, QSize(314, 190)));
    // `i` is captured by value, so each panel keeps its own number after the loop has ended.
    panels_[i]->setPainter([this, i](QPainter& p) { PaintPanel(i, p); });
  }
  for (int i = 0; i < kTimerItemCount; ++i) {
    const ItemSpec& item = kItems[i];
    // The panel must exist already, because it becomes the button's parent and places it.
    buttons_[i] =
        panels_[item.panel]->AddButton(context, item.bitmap, QRect(item.button, QSize(200, 50)),
                                       [this, i] { Press(static_cast<TimerItem>(i)); });
  }
  AddExitButton(QPoint(240, 390));
  // Has to follow the first loop, since Refresh dereferences all four panels.
  Refresh();
}

void TimerSelectWindow::Refresh() {
  setCaption(kit::Tr(context_.texts, kTextWindowCaption));
  for (int i = 0; i < 4; ++i) {
    panels_[i]->setCaption(kit::Tr(context_.texts, kPanels[i].caption));
    // Values are not stored in the window; the repaint is what brings a changed timer onto the
    // screen.
    panels_[i]->update();
  }
}

void TimerSelectWindow::showEvent(QShowEvent* event) {
  Refresh();
  main_screen::StatusWindow::showEvent(event);
}

void TimerSelectWindow::Press(TimerItem item) {
  // `item` is used as an index unchecked, so it must be below kTimerItemCount. No visibility test
  // is needed, as this window does not hide any of its timer buttons.
  const ItemSpec& spec = kItems[item];
  auto request = kit::TimerRequestFor(context_.shared, spec.setting);
  // The keypad is given the panel that holds the timer, not the whole window, as its owner.
  kit::OpenTimerKeypad(panels_[spec.panel], context_, request);
  Refresh();
}

// Draws first the values of the items in this panel, then the panel's own explanations at fixed
// heights.
void TimerSelectWindow::PaintPanel(int panel, QPainter& p) {
  p.setFont(NormalFont());
  const link::StatusView dryer(context_.shared.image);
  for (const ItemSpec& item : kItems) {
    if (item.panel != panel) continue;
    const link::TimerParts value =
        link::DecodeTimer(link::ImageBytes(context_.shared.image, item.setting));
    DrawLine(p, 215, item.labelY, kit::Tr(context_.texts, kTextPressToChange), kBlue);
    p.setPen(kRed);
    const platform::LineFont font{platform::FontFace::kDeviceDefault, 13, 400};
    platform::DrawPanelLine(
        p, QRect(215, item.minutesY, 85, 15),
        QString::asprintf("%03d ", value.first) + kit::Tr(context_.texts, kTextMinutes), font,
        platform::LineAlign::kLeft, platform::LineRow::kCentre);
    platform::DrawPanelLine(
        p, QRect(215, item.minutesY + 15, 85, 15),
        QString::asprintf("%02d ", value.second) + kit::Tr(context_.texts, kTextSeconds), font,
        platform::LineAlign::kLeft, platform::LineRow::kCentre);
  }
  // Builds the default line from the setting's own limits, so the text follows a changed default.
  // Only the minutes are printed; a seconds part would not show.
  const auto defaultLine = [&](const link::SettingDescriptor& setting) {
    const int minutes = link::TimerPartsOf(setting.limits.defaultValue).first;
    return kit::Tr(context_.texts, kTextDefault) + QString::asprintf(" = %d ", minutes) +
           kit::Tr(context_.texts, kTextMinutes);
  };
  // Draws one wrapped line at each height in `ys` and stops when either runs out: a short text
  // leaves the lower rows empty, and a longer one cannot run into the lines below.
  const auto wrapped = [&](const std::u16string& text, int lines, std::initializer_list<int> ys) {
    p.setPen(Qt::black);
    auto y = ys.begin();
    for (const std::u16string& line : WrapText(text, 40, lines)) {
      if (y == ys.end()) break;
      DrawLine(p, 5, *y++, QString::fromStdU16String(line), Qt::black);
    }
  };
  switch (panel) {
    case kLoadPanel:
      DrawLine(p, 5, 70, kit::Tr(context_.texts, 52), Qt::black);
      DrawLine(p, 5, 90, kit::Tr(context_.texts, 53), Qt::black);
      DrawLine(p, 5, 110, kit::Tr(context_.texts, 54), Qt::black);
      DrawLine(p, 5, 125, defaultLine(link::kLoadStartupDelaySetting), kPurple);
      DrawLine(p, 5, 140, kit::Tr(context_.texts, 56), kDarkBlue);
      break;
    case kOutOfGrainPanel: {
      // The previous load's timer needs the load switch in AUTO.
      if (dryer.LoadSwitchOn()) {
        DrawLine(p, 5, 60, QStringLiteral("Previous Load Timer is only"), kGreen);
        DrawLine(p, 5, 75, QStringLiteral("functional when load is in Auto"), kGreen);
      } else {
        // Loaded once, so that minutes and seconds come from the same count even if it changes
        // during the paint: 125 gives 002 and 05.
        const uint32_t seconds =
            context_.shared.derived.previousLoadTimer.load(std::memory_order_relaxed);
        DrawLine(p, 5, 60, kit::Tr(context_.texts, kTextPreviousLoad), kGreen);
        DrawLine(
            p, 5, 75,
            kit::Tr(context_.texts, kTextMinutes) + QString::asprintf(": %03u     ", seconds / 60) +
                kit::Tr(context_.texts, kTextSeconds) + QString::asprintf(": %02u", seconds % 60),
            kGreen);
      }
      DrawLine(p, 5, 90, kit::Tr(context_.texts, 60), kGreen);
      DrawLine(p, 5, 110, kit::Tr(context_.texts, 61), kGreen);
      DrawLine(p, 5, 125, defaultLine(link::kOutOfGrainTimerSetting), kPurple);
      DrawLine(p, 5, 140, kit::Tr(context_.texts, 62), kDarkBlue);
      break;
    }
    case kFanPanel: {
      // The two texts are wrapped apart because each explains its own timer. The first may take
      // two lines at y 51 and 65, the second of which ends at 80, just where the cool-down button
      // starts.
      const std::u16string first = context_.texts.Text(65);
      const std::u16string second = context_.texts.Text(66);
      int y = 51;
      for (const std::u16string& line : WrapText(first, 40, 2)) {
        DrawLine(p, 5, y, QString::fromStdU16String(line), Qt::black);
        y += 14;
      }
      y = 128;
      for (const std::u16string& line : WrapText(second, 40, 2)) {
        DrawLine(p, 5, y, QString::fromStdU16String(line), Qt::black);
        y += 14;
      }
      break;
    }
    case kUnloadPanel:
      // Three heights match the limit of three lines, and the last line ends at 110, clear of the
      // default line at 125.
      wrapped(context_.texts.Text(67) + u" " + context_.texts.Text(68), 3, {65, 80, 95});
      DrawLine(p, 5, 125, defaultLine(link::kUnloadCleanoutDelaySetting), kPurple);
      DrawLine(p, 5, 140, kit::Tr(context_.texts, 69), kDarkBlue);
      break;
    default:
      break;
  }
}

}  // namespace kelvor::setpoints
