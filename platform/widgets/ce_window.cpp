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
  const int top = kEdge + (style_.captionBar ? kCaptionHeight : 0);
  return QRect(kEdge, top, std::max(0, width() - 2 * kEdge), std::max(0, height() - top - kEdge));
}

void CeWindow::paintClient(QPainter&, const QSize&) {}

void CeWindow::paintEvent(QPaintEvent*) {
  QImage frame(size(), QImage::Format_RGB32);
  QPainter p(&frame);
  // Window edge: a raised frame as the panel's window manager draws it.
  p.fillRect(rect(), QColor(192, 192, 192));
  DrawRaisedEdge(p, rect().adjusted(0, 0, -1, -1));
  if (style_.captionBar) {
    DrawCaptionBar(p, QRect(kEdge, kEdge, width() - 2 * kEdge, kCaptionHeight), caption_);
  }
  const QRect client = clientRect();
  QImage clientImage(client.size().isEmpty() ? QSize(1, 1) : client.size(), QImage::Format_RGB32);
  clientImage.fill(style_.background);
  {
    QPainter cp(&clientImage);
    paintClient(cp, client.size());
  }
  p.drawImage(client.topLeft(), clientImage);
  p.end();
  QPainter screen(this);
  screen.drawImage(0, 0, frame);
}

QImage CeWindow::Snapshot() {
  QImage image(size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  render(&image);
  return image;
}

}  // namespace kelvor::platform
