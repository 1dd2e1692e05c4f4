/*
 * Paints the unload rate and the dividing lines on the window itself and leaves the other readings
 * to two child buttons, whose paint callbacks draw the capacity with the total and the roll
 * speeds. All of them read the shared status image anew at each paint, so no value is kept here
 * that could go stale. The window holds that image by reference, so the image must outlive it. A
 * touch on the speeds goes out through the callback given to the constructor.
 */
#include "panel/main_screen/unload_status_window.h"

#include <QFontMetrics>
#include <algorithm>

#include "panel/main_screen/screen_drawing.h"
#include "panel/main_screen/screen_text.h"
#include "panel/model/link/status_view.h"

namespace kelvor::main_screen {
namespace {

namespace status = link::status;

const QColor kText(115, 185, 185), kHighlight(215, 185, 185), kGrey(150, 150, 150);

TextStyle Style(int height, int weight, QColor colour, Align align = Align::kLeft) {
  return {platform::FontFace::kTahoma, height, weight, colour, align};
}

void DrawStatus(QPainter& p, const link::SharedBytes& image) {
  const link::StatusView dryer(image);
  const uint32_t total = dryer.TotalBushelSeconds();
  // Always bushels, in SI units too.
  const TextStyle s = Style(20, 400, kText);
  DrawTextInBox(p, Box(5, 0, 130, 25), u"Bushel/Hour:", s);
  DrawTextInBox(p, Box(120, 0, 170, 25), QString::number(dryer.Capacity()).toStdU16String(), s);
  DrawTextInBox(p, Box(5, 20, 130, 40), u"Total Bushels:", s);
  // The total is kept in bushel-seconds; dividing by 3600 gives bushels and drops the fraction, so
  // 9000 shows as 2.
  DrawTextInBox(p, Box(120, 20, 270, 40), QString::number(total / 3600).toStdU16String(), s);
}

void DrawSpeeds(QPainter& p, const link::SharedBytes& image) {
  struct Line {
    const char* label;
    size_t offset;
    int selection;
    QRect box;
  };
  // The selection codes run against the order on screen: 2 is high, 1 medium, 0 low. With any
  // other code no line is highlighted.
  const Line lines[] = {
      {" HIGH: %1 ", status::kMeteringRollHighSpeed, 2, Box(5, 0, 100, 20)},
      {" MED:  %1 ", status::kMeteringRollMediumSpeed, 1, Box(5, 25, 100, 45)},
      {" LOW:  %1 ", status::kMeteringRollLowSpeed, 0, Box(5, 50, 100, 70)},
  };
  const uint8_t selection = link::StatusView(image).MeteringRollSpeedSelection();
  for (const Line& l : lines) {
    // The stored speed is a tenth of the one shown, padded with zeros to four digits: 45 becomes
    // 0450.
    const QString text = QString(l.label).arg(image.Get(l.offset) * 10, 4, 10, QChar('0'));
    const bool inUse = selection == l.selection;
    // The background has to be filled before the text is drawn, or it would cover it. The metrics
    // use the same face, height and weight as the text style below; if one changes, the other must
    // follow for the highlight to fit.
    if (inUse) {
      // Black on the highlight, the background as wide as the text (an opaque text cell).
      const QFontMetrics metrics(platform::PanelFont(platform::FontFace::kTahoma, 16, 900));
      p.fillRect(
          QRect(l.box.topLeft(), QSize(std::min(l.box.width(), metrics.horizontalAdvance(text)),
                                       std::min(l.box.height(), metrics.height()))),
          kHighlight);
    }
    DrawTextInBox(p, l.box, text.toStdU16String(),
                  Style(16, 900, inUse ? QColor(Qt::black) : kText));
  }
}

}  // namespace

QString UnloadRateText(uint16_t rate, uint8_t dryerFamily) {
  if (dryerFamily & status::kFamilyDescribedByModel)
    return QString::fromStdU16String(HundredthsText(rate));
  // Quotient and remainder give the tenths without floating point: 125 becomes "12.5", and 45
  // becomes " 4.5" with a leading space.
  return QString("%1.%2").arg(rate / 10, 2).arg(rate % 10);
}

UnloadStatusWindow::UnloadStatusWindow(QWidget* parent, const WindowPlace& place,
                                       const link::SharedBytes& image,
                                       std::function<void(QWidget*)> openSpeedDialog)
    : StatusWindow(parent, place), image_(image) {
  // The buttons are children of the whole window, caption included, so their client positions are
  // shifted by the client area's origin.
  const QPoint client = clientRect().topLeft();
  status_ = new ReadingButton(this, kUnloadStatusButton, "UNLOAD_STATUS_SELECT_BUTTON",
                              QRect(2, 72, 236, 76).translated(client),
                              [this](QPainter& p, const QSize&) { DrawStatus(p, image_); });
  speed_ = new ReadingButton(this, kUnloadSpeedButton, "UNLOAD_MR_SPEED_SELECT_BUTTON",
                             QRect(132, 0, 108, 70).translated(client),
                             [this](QPainter& p, const QSize&) { DrawSpeeds(p, image_); });
  // An empty callback is allowed: the touch then does nothing.
  connect(speed_, &ReadingButton::command, this, [this, open = std::move(openSpeedDialog)] {
    if (open) open(this);
  });
}

void UnloadStatusWindow::paintClient(QPainter& p, const QSize& size) {
  const link::StatusView dryer(image_);
  p.fillRect(QRect(QPoint(0, 0), size), Qt::black);
  // Right-aligned to x 120, so the digits end short of the divider at x 130.
  DrawTextInBox(p, Box(0, 0, 120, 65),
                UnloadRateText(dryer.UnloadRate(), dryer.DryerFamily()).toStdU16String(),
                Style(70, 900, kText, Align::kRight));
  p.setPen(QPen(kGrey, 1));
  DrawLine(p, 235, 0, 235, 190);
  DrawLine(p, 130, 5, 130, 65);
  DrawLine(p, 0, 70, 240, 70);
}

}  // namespace kelvor::main_screen
