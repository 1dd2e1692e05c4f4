/*
 * Paints a pop-up window that has two views: the broken link between panel and dryer, or the
 * current warning. Each paint chooses the view afresh from the shared link state and status image,
 * while ShowLinkState sets only the caption, so its caller has to keep the caption in step with
 * the link. StepCableMarker moves the marker and requests a repaint; PaintConnectionLost then
 * turns the position into pixels.
 */
#include "panel/core/warning_window.h"

#include <QPainter>

#include "panel/core/main_window.h"
#include "panel/language/language_texts.h"
#include "panel/link/link_shared.h"
#include "panel/link/status_offsets.h"
#include "panel/resources/resource_bitmaps.h"

namespace kelvor::core {
namespace {

namespace status = link::status;

constexpr unsigned kTextWarningCaption = 329;
constexpr unsigned kTextWarningHeadline = 330;
constexpr unsigned kTextConnectionLost = 338;
const QRect kCableArea(105, 65, 156, 11);

QFont Font(int height, int weight) {
  QFont f;
  // Pixels, not points, keep the text at the same size as the fixed pixel layout around it.
  f.setPixelSize(height);
  f.setWeight(static_cast<QFont::Weight>(weight));  // the panel's weights: 100 to 900
  return f;
}

}  // namespace

WarningWindow::WarningWindow(QWidget* parent, const PanelWindowSpec& spec, PanelContext& context)
    : platform::CeWindow(parent, spec.className, spec.caption, spec.place,
                         {spec.captionBar, spec.background, false}),
      context_(context),
      panelPicture_(resources::LoadResourceBitmap(resources::kBitmapPanelScreen)),
      dryerPicture_(resources::LoadResourceBitmap(resources::kBitmapDryer)),
      triangle_(resources::LoadResourceBitmap(resources::kBitmapWarningTriangle)) {}

// A turn uses up a call of its own without moving, so the marker rests at each end: 12, 13, 13, 12
// at the far end and 1, 0, 0, 1 at the near one. A full round trip takes 28 calls.
void WarningWindow::StepCableMarker() {
  // Going back, at 0 it turns forward; going forward, at 13 it turns back.
  if (!markerForward_) {
    if (markerPosition_ == 0) markerForward_ = true; else --markerPosition_;
  } else {
    if (markerPosition_ < 13) ++markerPosition_; else markerForward_ = false;
  }
  // The area is in client coordinates, but update() takes the widget's own, hence the shift by the
  // client origin.
  update(kCableArea.translated(clientRect().topLeft()));
}

void WarningWindow::ShowLinkState(bool lost) {
  setCaption(lost ? QString(" CONNECTION TO DRYER LOST!")
                  : QString::fromStdU16String(context_.texts.Text(kTextWarningCaption)));
}

void WarningWindow::paintClient(QPainter& p, const QSize& size) {
  p.fillRect(QRect(QPoint(0, 0), size), QColor(100, 100, 100));
  // The lost link is tested first, so warning ids still held in the image are not shown as
  // current. With the link up, one non-zero id is enough for the warning view; with both 0 only
  // the grey background remains.
  if (context_.shared.link.Lost()) {
    PaintConnectionLost(p);
  } else if (context_.shared.image.Get(status::kWarningNodeId) != 0 ||
             context_.shared.image.Get(status::kWarningId) != 0) {
    PaintWarning(p);
  }
}

void WarningWindow::PaintConnectionLost(QPainter& p) {
  p.setFont(Font(24, 700));
  p.setPen(QColor(0, 0, 150));
  p.drawText(QRect(QPoint(5, 5), QPoint(325, 50)), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromStdU16String(context_.texts.Text(kTextConnectionLost)));
  p.setPen(QPen(QColor(0, 125, 0), 10, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(105, 70, 255, 70);
  p.setPen(QPen(QColor(20, 50, 20), 1));
  p.drawLine(105, 65, 255, 65);
  p.drawLine(105, 75, 255, 75);
  p.setPen(QPen(QColor(0, 0, 150), 6, Qt::SolidLine, Qt::FlatCap));
  // Position 0 draws x 105 to 120 and position 13 draws 235 to 250, so the marker stays inside the
  // cable, which ends at 255. A higher limit in StepCableMarker would need a longer cable and a
  // wider kCableArea.
  p.drawLine(105 + 10 * markerPosition_, 70, 120 + 10 * markerPosition_, 70);
  p.drawImage(30, 40, panelPicture_);
  p.drawImage(250, 20, dryerPicture_);
}

void WarningWindow::PaintWarning(QPainter& p) {
  p.drawImage(20, 1, triangle_);
  p.setPen(QPen(Qt::red, 2));
  p.drawLine(25, 50, 575, 50);
  p.drawLine(25, 100, 575, 100);
  char16_t text[150];
  context_.texts.GetWarningText(context_.shared.image.Get(status::kWarningNodeId),
                                context_.shared.image.Get(status::kWarningId), text);
  p.setFont(Font(14, 300));
  p.setPen(Qt::white);
  // The conversion reads up to the terminating zero, so the buffer must hold one.
  p.drawText(QRect(QPoint(0, 65), QPoint(600, 80)), Qt::AlignCenter, QString::fromStdU16String(text));
  auto* main = qobject_cast<MainWindow*>(parentWidget());
  // Under a parent that is not a MainWindow the headline is left out, but the warning text above
  // is still drawn.
  if (main && main->state().blinkPhase) {
    p.setFont(Font(40, 900));
    p.setPen(Qt::red);
    p.drawText(QRect(QPoint(50, 0), QPoint(575, 50)), Qt::AlignCenter,
               QString::fromStdU16String(context_.texts.Text(kTextWarningHeadline)));
  }
}

}  // namespace kelvor::core
