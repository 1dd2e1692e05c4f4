#include "platform/widgets/ce_window.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/widgets/ce_drawing.h"

namespace kelvor::platform {

CeWindow::CeWindow(QWidget* parent, const QString& className, const QString& caption,
                   const QRect& place, const WindowStyle& style)
    : QWidget(parent), caption_(caption), style_(style) {
  setObjectName(className);
  setGeometry(place);
  // Erasing the background does nothing: every paint covers the whole window.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
}

void CeWindow::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update(0, 0, width(), kEdge + kCaptionHeight);
}

QRect CeWindow::clientRect() const {
  const int edge = style_.edge ? kEdge : 0;
  const int top = edge + (style_.captionBar ? kCaptionHeight : 0);
  return QRect(edge, top, std::max(0, width() - 2 * edge), std::max(0, height() - top - edge));
}

void CeWindow::paintClient(QPainter&, const QSize&) {}

void CeWindow::paintEvent(QPaintEvent* event) {
  // The widget's backing store is the off-screen bitmap: everything below is composed there and
  // reaches the screen in one block, and only the part that was invalidated is drawn again.
  QPainter p(this);
  const QRect client = clientRect();
  if (!client.contains(event->rect())) {
    if (style_.edge) {
      p.fillRect(rect(), QColor(192, 192, 192));
      DrawRaisedEdge(p, rect().adjusted(0, 0, -1, -1));
    }
    if (style_.captionBar) {
      const int edge = style_.edge ? kEdge : 0;
      DrawCaptionBar(p, QRect(edge, edge, width() - 2 * edge, kCaptionHeight), caption_);
    }
  }
  if (client.isEmpty()) return;
  p.setClipRegion(event->region() & client);
  p.translate(client.topLeft());
  p.fillRect(event->region().boundingRect().translated(-client.topLeft()) &
                 QRect(QPoint(0, 0), client.size()),
             style_.background);
  paintClient(p, client.size());
}

QImage CeWindow::Snapshot() {
  QImage image(size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  render(&image);
  return image;
}

}  // namespace kelvor::platform
