/*
 * Shows one of three views, chosen at each paint: the broken connection as a cable between panel
 * and dryer, the live warning with its headline and hints, or a plain grey area. The paint code
 * reads the link, the status image and the blink phase from the shared context, so a change shows
 * only after a repaint. The caption and the help button are not part of painting; ShowLinkState
 * sets them. Ticks from outside move the marker along the cable. The help button copies the live
 * warning's numbers into the panel state and then runs the help dialog, which reads them there.
 */
#include "panel/main_screen/warning_window.h"

#include <QPainter>

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/panel_context.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/language/split_text.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"
#include "panel/resources/language_bitmap.h"
#include "panel/resources/resource_bitmaps.h"
#include "platform/widgets/bitmap_button.h"
#include "platform/widgets/panel_text.h"
#include "platform/widgets/text_record.h"

namespace kelvor::main_screen {
namespace {

namespace status = link::status;

constexpr unsigned kTextWarningCaption = 329;
constexpr unsigned kTextWarningHeadline = 330;
constexpr unsigned kTextHelpHint = 331;
constexpr unsigned kTextFlameHint = 332;
constexpr unsigned kTextFlameCheck1 = 333;
constexpr unsigned kTextFlameCheck2 = 334;
constexpr unsigned kTextGrainFlame1 = 335;
constexpr unsigned kTextGrainFlame2 = 336;
constexpr unsigned kTextCountdownHint = 337;
constexpr unsigned kTextConnectionLost = 338;
constexpr unsigned kTextGrainHeadline = 339;
constexpr unsigned kTextCountdown = 462;
constexpr int kHelpFaceBitmap = 72;
constexpr size_t kOneLineLimit = 61;  // a text of fewer characters stays on one line
constexpr size_t kSplitLimit = 99;
// In client coordinates, the part repainted when the marker moves. It must hold the whole cable, x
// 105 to 255 and y 65 to 75, or the marker would leave traces.
const QRect kCableArea(105, 65, 156, 11);
const QRect kHelpButtonPlace(195, 125, 200, 50);

platform::LineFont Font(int height, int weight) {
  return {platform::FontFace::kDeviceDefault, height, weight};
}

// The right and bottom edges are exclusive. QRect built from two points includes both, hence the
// minus one: Box(0, 65, 600, 80) is 600 wide and 15 high.
QRect Box(int left, int top, int right, int bottom) {
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

}  // namespace

WarningLines WarningTextLines(std::u16string text, int node, int warning) {
  WarningLines lines;
  if (text.empty()) {
    // No text for this board and warning in the language: the operator still sees its numbers.
    lines.first = QString("NODE %1 - WARNING %2").arg(node).arg(warning);
    return lines;
  }
  // 60 characters still make one line; 61 are split.
  if (text.size() < kOneLineLimit) {
    lines.first = QString::fromStdU16String(text);
    return lines;
  }
  std::u16string first, second;
  language::SplitTextInTwo(text, first, second, kSplitLimit);
  lines.first = QString::fromStdU16String(first);
  lines.second = QString::fromStdU16String(second);
  // The painter picks its boxes by this flag and does not look at whether the second line is
  // empty.
  lines.split = true;
  return lines;
}

WarningWindow::WarningWindow(QWidget* parent, const main_screen::WindowPlace& place,
                             kit::PanelContext& context)
    : platform::CeWindow(parent, place.className, place.caption, place.place, place.style),
      context_(context),
      panelPicture_(resources::LoadResourceBitmap(resources::kBitmapPanelScreen)),
      dryerPicture_(resources::LoadResourceBitmap(resources::kBitmapDryer)),
      triangle_(resources::LoadResourceBitmap(resources::kBitmapWarningTriangle)) {
  help_ = new platform::BitmapButton(this, kWarningHelpCommand, "WARNING_HELP",
                                     kHelpButtonPlace.translated(clientRect().topLeft()));
  help_->setObjectName("WARNING_HELP");
  help_->setPicture(language::LoadLanguageBitmap(context_.texts, kHelpFaceBitmap));
  // Hidden until ShowLinkState finds a warning with the link up.
  help_->hide();
  connect(help_, &platform::BitmapButton::command, this, [this] { OpenHelp(); });
}

// The help dialog takes its picture and text from these state fields, not from the status image,
// so they must be set before it is opened.
void RequestHelpForLiveWarning(kit::PanelContext& context) {
  const link::StatusView dryer(context.shared.image);
  kit::PanelState& state = context.state;
  state.helpNodeId = dryer.WarningNodeId();
  state.helpWarningId = dryer.WarningId();
  state.helpOpenedByHistory = 0;
}

void WarningWindow::OpenHelp() {
  RequestHelpForLiveWarning(context_);
  kit::RunDialog(link::DialogId::kWarningHelp, this, context_);
}

void WarningWindow::CountCableMarkerTick() {
  // The count is raised before the test, so the marker moves on the third call, the sixth and so
  // on.
  if (++cableMarkerTicks_ % 3 == 0) StepCableMarker();
}

// Turning round uses up a step without moving, so the marker rests one extra step at each end.
// There and back takes 28 steps: 13 moves each way and two turns.
void WarningWindow::StepCableMarker() {
  // Going back, at 0 it turns forward; going forward, at 13 it turns back.
  if (!markerForward_) {
    if (markerPosition_ == 0)
      markerForward_ = true;
    else
      --markerPosition_;
  } else {
    if (markerPosition_ < 13)
      ++markerPosition_;
    else
      markerForward_ = false;
  }
  update(kCableArea.translated(clientRect().topLeft()));
}

// Must be called when the link or the presence of a warning changes, since painting never touches
// the caption or the button. paintClient asks the link itself, so `lost` has to agree with it for
// the frame and the view to match.
void WarningWindow::ShowLinkState(bool lost) {
  setCaption(lost ? QString(" CONNECTION TO DRYER LOST!")
                  : kit::Tr(context_.texts, kTextWarningCaption));
  // The help button belongs to the warning view.
  const bool warning = link::StatusView(context_.shared.image).WarningPresent();
  help_->setVisible(!lost && warning);
}

void WarningWindow::paintClient(QPainter& p, const QSize& size) {
  p.fillRect(QRect(QPoint(0, 0), size), QColor(100, 100, 100));
  // The lost link is tested first, so a warning still standing in the image is not drawn then.
  if (context_.shared.link.Lost()) {
    PaintConnectionLost(p);
  } else if (link::StatusView(context_.shared.image).WarningPresent()) {
    PaintWarning(p);
  }
}

void WarningWindow::PaintConnectionLost(QPainter& p) {
  // The headline keeps left of the dryer's picture at x 250, at the top of its box.
  p.setPen(QColor(0, 0, 150));
  platform::DrawPanelLine(p, Box(5, 5, 245, 50), kit::Tr(context_.texts, kTextConnectionLost),
                          Font(24, 700), platform::LineAlign::kLeft);
  // The flat caps end the thick line exactly at x 105 and 255, level with its two thin edge lines.
  p.setPen(QPen(QColor(0, 125, 0), 10, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(105, 70, 255, 70);
  p.setPen(QPen(QColor(20, 50, 20), 1));
  p.drawLine(105, 65, 255, 65);
  p.drawLine(105, 75, 255, 75);
  p.setPen(QPen(QColor(0, 0, 150), 6, Qt::SolidLine, Qt::FlatCap));
  // The marker is 15 pixels long and moves 10 a step: position 0 covers x 105 to 120, position 13
  // covers 235 to 250, still inside the cable.
  p.drawLine(105 + 10 * markerPosition_, 70, 120 + 10 * markerPosition_, 70);
  // Drawn after the cable, which runs to x 255 while the dryer's picture starts at 250, so the
  // picture lies over the cable's end.
  p.drawImage(30, 40, panelPicture_);
  p.drawImage(250, 20, dryerPicture_);
  platform::RecordPicture(p, "panel", QRect(QPoint(30, 40), panelPicture_.size()), panelPicture_);
  platform::RecordPicture(p, "dryer", QRect(QPoint(250, 20), dryerPicture_.size()), dryerPicture_);
}

void WarningWindow::PaintWarning(QPainter& p) {
  const link::SharedBytes& image = context_.shared.image;
  const int node = link::StatusView(image).WarningNodeId();
  const int warning = link::StatusView(image).WarningId();
  const uint8_t dryerState = link::StatusView(image).DryerState();
  const bool grainShutdown = dryerState & link::status::kGrainShutdown;
  const bool countingDown = dryerState & link::status::kShutdownCountingDown;
  platform::LineFont font = Font(14, 300);
  // The font is captured by reference: assigning `font` changes the calls that follow. The colour
  // comes from the painter's current pen, so both must be set before each group of texts.
  auto centred = [&p, &font](const QRect& box, const QString& s) {
    platform::DrawPanelLine(p, box, s, font, platform::LineAlign::kCentre,
                            platform::LineRow::kCentre);
  };

  p.drawImage(20, 1, triangle_);
  p.setPen(QPen(Qt::red, 2));
  p.drawLine(25, 50, 575, 50);
  p.drawLine(25, 100, 575, 100);

  // Zeroed, so if no text is written it reads as empty and WarningTextLines falls back to the
  // numbers.
  char16_t warningText[language::kWarningReturned + 1] = {};
  context_.texts.GetWarningText(node, warning, warningText);
  const WarningLines lines = WarningTextLines(warningText, node, warning);
  font = Font(14, 300);
  p.setPen(Qt::white);
  if (!lines.split) {
    centred(Box(0, 65, 600, 80), lines.first);
  } else {
    centred(Box(0, 60, 600, 80), lines.first);
    centred(Box(0, 80, 600, 105), lines.second);
  }

  // Only the headline blinks; the texts below it are drawn in both phases. A grain shutdown takes
  // precedence over a running countdown.
  if (context_.state.blink.phase) {
    // The grain headline is smaller and its box ends at y 25, because the temperature line takes y
    // 28 to 50 beneath it.
    font = Font(grainShutdown ? 30 : 40, 900);
    p.setPen(grainShutdown || countingDown ? QColor(0, 0, 255) : QColor(255, 0, 0));
    if (grainShutdown) {
      centred(Box(50, 0, 575, 25), kit::Tr(context_.texts, kTextGrainHeadline));
    } else if (countingDown) {
      // The seconds are padded to two digits: 4 minutes 7 seconds reads 4:07.
      centred(Box(50, 5, 575, 45),
              QString("%1: %2:%3")
                  .arg(kit::Tr(context_.texts, kTextCountdown))
                  .arg(link::StatusView(image).TimerAt(status::kCountdownTime).minutes)
                  .arg(link::StatusView(image).TimerAt(status::kCountdownTime).seconds, 2, 10,
                       QChar('0')));
    } else {
      centred(Box(50, 0, 575, 50), kit::Tr(context_.texts, kTextWarningHeadline));
    }
  }

  if (grainShutdown) {
    const link::StatusView dryer(image);
    const uint8_t sensor = dryer.GrainTemperatureSensorSelection();
    // Selections 0 to 2 stand for sensors 1 to 3; for any other selection the line shows 0.
    const int grain = sensor <= 2 ? dryer.DryerGrainTemperature(sensor + 1) : 0;
    font = Font(20, 500);
    p.setPen(QColor(0, 0, 100));
    // The dryer reports this temperature in °F whatever the panel's units.
    centred(Box(50, 28, 575, 50),
            QString("GRAIN TEMPERATURE: %1 %2 F").arg(grain).arg(QChar(0xB0)));
  }

  font = Font(16, 900);
  p.setPen(QColor(0, 255, 0));
  centred(Box(25, 200, 575, 225), kit::Tr(context_.texts, kTextHelpHint));

  const QColor darkRed(175, 0, 0), blue(0, 0, 200);
  if (warning == 5 && node >= 2 && node <= 7) {  // a fan/heater's flame failure
    // The grain shutdown has its own two lines in place of the usual hint and two checks. Both
    // sets use the same space below the help hint, so only one may be drawn.
    if (grainShutdown) {
      p.setPen(darkRed);
      centred(Box(25, 220, 575, 250), kit::Tr(context_.texts, kTextGrainFlame1));
      centred(Box(25, 270, 575, 290), kit::Tr(context_.texts, kTextGrainFlame2));
    } else {
      p.setPen(blue);
      centred(Box(25, 220, 575, 250), kit::Tr(context_.texts, kTextFlameHint));
      p.setPen(darkRed);
      centred(Box(25, 250, 575, 270), kit::Tr(context_.texts, kTextFlameCheck1));
      centred(Box(25, 270, 575, 290), kit::Tr(context_.texts, kTextFlameCheck2));
    }
  }
  if (countingDown) {
    p.setPen(blue);
    centred(Box(25, 220, 575, 250), kit::Tr(context_.texts, kTextCountdownHint));
  }
}

}  // namespace kelvor::main_screen
