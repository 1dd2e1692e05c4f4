#pragma once
// The turning parts of the module dryers: the conveyor wheels at the top and bottom and the
// fluted metering rolls, each in three frames a third of its repeat apart.

#include <QPainter>
#include <QSize>

namespace kelvor::resources {

void PaintConveyorWheel(QPainter& p, const QSize& size, int frame);
void PaintMeteringRoll(QPainter& p, const QSize& size, int frame);

}  // namespace kelvor::resources
