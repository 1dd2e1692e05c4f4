#pragma once
// Shared brushwork of the program's own pictures: the dryer's sheet metal, its perforated
// column screens, outlines, and turning parts drawn at an angle.

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace kelvor::resources::kit {

// The dryer's colours.
inline const QColor kOutline(45, 48, 52);
inline const QColor kSheet(198, 202, 206);  // galvanised plates
inline const QColor kSheetLight(226, 229, 232);
inline const QColor kSheetDark(150, 155, 160);
inline const QColor kScreen(120, 126, 132);   // perforated column screens
inline const QColor kConveyor(214, 140, 30);  // conveyor housings and augers
inline const QColor kConveyorDark(150, 92, 15);
inline const QColor kSteel(70, 74, 80);  // wheels, rolls, frames

// A rectangle of sheet metal with a light top and a shaded bottom, outlined.
void Sheet(QPainter& p, const QRectF& r, const QColor& base = kSheet);
// A perforated screen: darker metal with rows of holes.
void Screen(QPainter& p, const QRectF& r);
// A horizontal conveyor housing (trough with a lid line).
void ConveyorTube(QPainter& p, const QRectF& r);
// A polygon filled and outlined.
void Shape(QPainter& p, std::initializer_list<QPointF> points, const QColor& fill);
// Vertical seams of a panel every `step` pixels.
void Seams(QPainter& p, const QRectF& r, qreal step);

// Rotation of a turning part in frame 0, 1 or 2: a third of its repeat angle per frame.
inline qreal FrameAngle(int frame, qreal repeatDegrees) {
  return frame * repeatDegrees / 3.0;
}

}  // namespace kelvor::resources::kit
