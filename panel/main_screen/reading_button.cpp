/*
 * A click carries the stored command number out through a signal, and each paint lays a black
 * ground before the owner's callback runs, so no earlier pixels show through.
 */
#include "panel/main_screen/reading_button.h"

#include <QPainter>

namespace kelvor::main_screen {

ReadingButton::ReadingButton(QWidget* parent, int commandId, const QString& name,
                             const QRect& place, Draw draw)
    : QAbstractButton(parent), commandId_(commandId), draw_(std::move(draw)) {
  setObjectName(name);
  setText(name);
  setGeometry(place);
  connect(this, &QAbstractButton::clicked, this, [this] { emit command(commandId_); });
}

void ReadingButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  draw_(p, size());
}

}  // namespace kelvor::main_screen
