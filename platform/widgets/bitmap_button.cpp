#include "platform/widgets/bitmap_button.h"

#include <QPainter>

#include "platform/widgets/ce_drawing.h"
#include "platform/widgets/panel_text.h"

namespace kelvor::platform {

BitmapButton::BitmapButton(QWidget* parent, int commandId, const QString& text, const QRect& place)
    : QAbstractButton(parent), commandId_(commandId) {
  setText(text);
  setObjectName(text);
  setGeometry(place);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (!showDisabled_) emit command(commandId_);
  });
}

void BitmapButton::setPicture(const QImage& picture) {
  picture_ = picture;
  update();
}
void BitmapButton::setPressedPicture(const QImage& picture) {
  pressed_ = picture;
}
void BitmapButton::setDisabledPicture(const QImage& picture) {
  disabled_ = picture;
}

void BitmapButton::setShowDisabled(bool disabled) {
  if (disabled == showDisabled_) return;
  showDisabled_ = disabled;
  update();
}

void BitmapButton::setSurround(const QColor& colour) {
  surround_ = colour;
  update();
}

void BitmapButton::paintEvent(QPaintEvent*) {
  QImage frame(size(), QImage::Format_RGB32);
  frame.fill(surround_);
  {
    QPainter p(&frame);
    const QImage* shown = &picture_;
    if (showDisabled_) {
      shown = &disabled_;
    } else if (isDown() && !pressed_.isNull()) {
      shown = &pressed_;
    }
    if (!shown->isNull()) {
      p.drawImage(0, 0, *shown);
    } else {
      // No picture (a missing language file): a plain raised face with the button's text.
      DrawRaisedEdge(p, rect().adjusted(0, 0, -1, -1));
      p.setPen(showDisabled_ ? QColor(128, 128, 128) : QColor(Qt::black));
      const LineFont font{FontFace::kTahoma, std::min(16, std::max(9, height() / 3)), 700};
      DrawPanelLine(p, rect().adjusted(2, 2, -2, -2), text(), font, LineAlign::kCentre,
                    LineRow::kCentre);
    }
  }
  QPainter(this).drawImage(0, 0, frame);
}

}  // namespace kelvor::platform
