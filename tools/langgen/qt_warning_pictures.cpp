// The 500 x 400 pictures of the warning help: a drawing of the board or part concerned under
// the warning's own words, and the four frames of the rear-discharge animation.

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <cmath>

#include "tools/langgen/qt_drawing.h"
#include "tools/langgen/qt_pictures.h"

namespace kelvor::langgen {

namespace {

const QColor kMarkRed(210, 0, 0);
const QColor kSteel(150, 155, 160);
const QColor kGrain(214, 170, 80);

// Leaves the painter with the thick red pen and no brush, and with a 16 pixel font when there is a
// label, so a drawing calls it last or sets its own pen and brush afterwards.
void MarkCircle(QPainter& p, const QPoint& centre, int radius, const QString& label) {
  p.setPen(QPen(kMarkRed, 4));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, radius, radius);
  if (!label.isEmpty()) {
    p.setFont(PanelFont(16, 700));
    p.drawText(QRect(centre.x() - 60, centre.y() + radius + 2, 120, 22), Qt::AlignCenter, label);
  }
}

void FanWheel(QPainter& p, const QPoint& c, int r, const QColor& disc) {
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(disc);
  p.drawEllipse(c, r, r);
  p.setBrush(Qt::black);
  // Eight triangles from the hub, 45 degrees apart. Each spans 0.35 radians, about 20 degrees, so
  // some 25 degrees of the disc show between blades; for a radius of 60 the tips lie 51 pixels
  // out.
  for (int k = 0; k < 8; ++k) {
    const double a = k * M_PI / 4;
    QPolygon blade;
    blade << c
          << QPoint(c.x() + static_cast<int>(r * 0.85 * std::cos(a)),
                    c.y() + static_cast<int>(r * 0.85 * std::sin(a)))
          << QPoint(c.x() + static_cast<int>(r * 0.85 * std::cos(a + 0.35)),
                    c.y() + static_cast<int>(r * 0.85 * std::sin(a + 0.35)));
    p.drawPolygon(blade);
  }
}

void Flame(QPainter& p, const QRect& r) {
  // Two curves run from the left tip to the right tip and back, so the path closes on its starting
  // point. The control points on the right sit 10 pixels nearer the middle line, which makes the
  // flame thinner on that side.
  QPainterPath path;
  path.moveTo(r.left(), r.center().y());
  path.cubicTo(r.left() + r.width() / 3, r.top(), r.right() - r.width() / 4, r.top() + 10,
               r.right(), r.center().y());
  path.cubicTo(r.right() - r.width() / 4, r.bottom() - 10, r.left() + r.width() / 3, r.bottom(),
               r.left(), r.center().y());
  p.setPen(QPen(QColor(200, 60, 0), 2));
  p.setBrush(QColor(255, 150, 0));
  p.drawPath(path);
}

// A mark of J1 to J6 rings that connector, without a label since its name is already printed below
// it. Any other mark, J7 or j1 included, is written under a larger ring in the middle of the
// board, and an empty mark draws no ring.
void DrawBoard(QPainter& p, const QRect& area, const QString& mark) {
  const QRect board = area.adjusted(40, 30, -40, -30);
  p.setPen(QPen(QColor(0, 60, 30), 3));
  p.setBrush(QColor(0, 120, 70));
  p.drawRoundedRect(board, 8, 8);
  p.setBrush(Qt::black);
  for (int k = 0; k < 3; ++k) p.drawRect(board.left() + 60 + k * 100, board.top() + 70, 60, 40);
  // Connectors J1 to J6 along the top edge.
  p.setFont(PanelFont(13, 700));
  // Stays at (0, 0), which isNull() reports, until a name matches; no plug is centred there
  // because the board starts well inside the picture.
  QPoint marked;
  for (int k = 0; k < 6; ++k) {
    const QRect plug(board.left() + 20 + k * 62, board.top() - 12, 44, 24);
    p.setPen(Qt::black);
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(plug);
    const QString name = QStringLiteral("J%1").arg(k + 1);
    p.setPen(Qt::white);
    p.drawText(QRect(plug.left(), plug.bottom() + 2, plug.width(), 18), Qt::AlignCenter, name);
    if (name == mark) marked = plug.center();
  }
  if (!marked.isNull())
    MarkCircle(p, marked, 30, QString());
  else if (!mark.isEmpty())
    MarkCircle(p, board.center(), 60, mark);
}

void DrawFanHeater(QPainter& p, const QRect& area, const QString& mark) {
  const QRect housing(area.left() + 30, area.top() + 40, area.width() - 60, area.height() - 80);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(kSteel);
  p.drawRect(housing);
  FanWheel(p, QPoint(housing.left() + 80, housing.center().y()), 60, QColor(40, 90, 220));
  Flame(p, QRect(housing.left() + 190, housing.center().y() - 40, 160, 80));
  p.setPen(QPen(QColor(0, 0, 150), 3));
  for (int k = 0; k < 3; ++k) {
    const int y = housing.top() + 30 + k * 45;
    p.drawLine(housing.right() - 20, y, housing.right() + 20, y);
    p.drawLine(housing.right() + 20, y, housing.right() + 10, y - 8);
    p.drawLine(housing.right() + 20, y, housing.right() + 10, y + 8);
  }
  // The flame starts at 190 and is 160 wide, so 190 + 80 = 270 centres the ring on it; move both
  // together.
  MarkCircle(p, QPoint(housing.left() + 270, housing.center().y()), 55, mark);
}

void DrawSensor(QPainter& p, const QRect& area, const QString& mark) {
  const QRect duct = area.adjusted(30, 60, -30, -60);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(QColor(200, 200, 205));
  p.drawRect(duct);
  p.setBrush(QColor(90, 90, 90));
  // Half the duct's height plus the 50 pixels above it puts the tip at mid-duct: for a duct 96
  // high starting at y 164, the probe runs from 114 to 211.
  const QRect probe(duct.center().x() - 6, duct.top() - 50, 12, duct.height() / 2 + 50);
  p.drawRect(probe);
  p.setPen(QPen(QColor(0, 0, 150), 3));
  p.drawLine(probe.center().x(), probe.top(), probe.center().x() - 80, probe.top() - 10);
  MarkCircle(p, QPoint(probe.center().x(), probe.bottom() - 10), 35, mark);
}

void DrawMotor(QPainter& p, const QRect& area, const QString& mark) {
  const QRect motor(area.left() + 30, area.center().y() - 50, 130, 100);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(QColor(40, 100, 60));
  p.drawRoundedRect(motor, 12, 12);
  p.setPen(QPen(Qt::black, 1));
  for (int k = 1; k < 6; ++k)
    p.drawLine(motor.left() + k * 20, motor.top(), motor.left() + k * 20, motor.bottom());
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(kSteel);
  // The 40 taken off the width include the gap of 10 beside the motor, so the tube ends about 30
  // pixels short of the area's right edge.
  const QRect tube(motor.right() + 10, area.center().y() - 28, area.right() - motor.right() - 40,
                   56);
  p.drawRect(tube);
  p.setPen(QPen(QColor(60, 60, 60), 3));
  // A stroke is 20 wide, and stopping 20 before the end keeps the last one inside the tube.
  for (int x = tube.left(); x < tube.right() - 20; x += 24) {
    p.drawLine(x, tube.bottom() - 4, x + 20, tube.top() + 4);
  }
  MarkCircle(p, motor.center(), 75, mark);
}

void DrawMeterRolls(QPainter& p, const QRect& area, const QString& mark) {
  const QRect column(area.center().x() - 120, area.top() + 10, 240, 110);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(kGrain);
  p.drawRect(column);
  for (int k = 0; k < 2; ++k) {
    const QPoint c(area.center().x() - 60 + k * 120, column.bottom() + 45);
    p.setBrush(kSteel);
    p.drawEllipse(c, 40, 40);
    p.setBrush(Qt::black);
    for (int f = 0; f < 6; ++f) {
      // Six circles 60 degrees apart; 28 out plus their own radius of 6 makes 34, which stays
      // inside the roll's 40.
      const double a = f * M_PI / 3;
      p.drawEllipse(QPoint(c.x() + static_cast<int>(28 * std::cos(a)),
                           c.y() + static_cast<int>(28 * std::sin(a))),
                    6, 6);
    }
  }
  p.setBrush(QColor(250, 220, 0));
  const QRect sensor(area.center().x() + 120, column.bottom() + 30, 40, 30);
  p.drawRect(sensor);
  MarkCircle(p, sensor.center(), 35, mark);
}

void DrawMoistureCell(QPainter& p, const QRect& area, const QString& mark) {
  const QRect cell(area.center().x() - 110, area.top() + 20, 220, area.height() - 60);
  p.setPen(QPen(Qt::black, 3));
  p.setBrush(QColor(235, 235, 240));
  p.drawRect(cell);
  p.setPen(Qt::NoPen);
  p.setBrush(kGrain);
  for (int y = cell.top() + 14; y < cell.bottom() - 8; y += 14) {
    // y grows by 14 a row, so y / 14 grows by one and every second row is shifted by 7: a row at
    // 138 gives 9 and is shifted, the next at 152 gives 10 and is not.
    for (int x = cell.left() + 14 + (y / 14 % 2) * 7; x < cell.right() - 8; x += 16) {
      p.drawEllipse(QPoint(x, y), 6, 4);
    }
  }
  p.setBrush(QColor(120, 120, 120));
  p.drawRect(cell.left() + 50, cell.top() + 10, 10, cell.height() - 20);
  p.drawRect(cell.right() - 60, cell.top() + 10, 10, cell.height() - 20);
  QPainterPath drop;
  const QPoint d(cell.right() + 60, cell.center().y());
  drop.moveTo(d.x(), d.y() - 40);
  drop.cubicTo(d.x() + 35, d.y(), d.x() + 25, d.y() + 35, d.x(), d.y() + 35);
  drop.cubicTo(d.x() - 25, d.y() + 35, d.x() - 35, d.y(), d.x(), d.y() - 40);
  p.setPen(QPen(QColor(0, 60, 160), 2));
  p.setBrush(QColor(80, 160, 255));
  p.drawPath(drop);
  MarkCircle(p, cell.center(), 70, mark);
}

void DrawNetwork(QPainter& p, const QRect& area, const QString& mark) {
  const int y = area.center().y();
  // The mark names the middle box, and a question mark stands in for an empty one. It does not
  // move the red cross, which is drawn on the first cable whatever the mark.
  const QString names[] = {QStringLiteral("DIO"), mark.isEmpty() ? QStringLiteral("?") : mark,
                           QStringLiteral("PANEL")};
  for (int k = 0; k < 3; ++k) {
    const QRect box(area.left() + 20 + k * 160, y - 40, 110, 80);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(k == 2 ? QColor(60, 60, 70) : QColor(0, 120, 70));
    p.drawRoundedRect(box, 6, 6);
    p.setPen(Qt::white);
    p.setFont(PanelFont(18, 700));
    p.drawText(box, Qt::AlignCenter, names[k]);
  }
  p.setPen(QPen(QColor(0, 110, 0), 6));
  // The boxes are 110 wide and start 160 apart from offset 20, so the gaps the cables bridge run
  // from 130 to 180 and from 290 to 340.
  p.drawLine(area.left() + 130, y, area.left() + 180, y);
  p.drawLine(area.left() + 290, y, area.left() + 340, y);
  p.setPen(QPen(kMarkRed, 4));
  p.drawLine(area.left() + 145, y - 20, area.left() + 165, y + 20);
  p.drawLine(area.left() + 165, y - 20, area.left() + 145, y + 20);
}

// Also the picture for a drawing name that WarningPicture does not know. The mark is only printed
// along the bottom of the panel; the ring stays on the first knob.
void DrawControlPanel(QPainter& p, const QRect& area, const QString& mark) {
  const QRect panel = area.adjusted(40, 20, -40, -20);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(QColor(60, 60, 70));
  p.drawRoundedRect(panel, 10, 10);
  p.setFont(PanelFont(13, 700));
  for (int k = 0; k < 5; ++k) {
    const QPoint c(panel.left() + 50 + k * 75, panel.center().y());
    p.setPen(Qt::black);
    p.setBrush(QColor(210, 210, 210));
    p.drawEllipse(c, 24, 24);
    p.setBrush(k == 0 ? kMarkRed : QColor(30, 30, 30));
    p.drawRect(c.x() - 5, c.y() - 22, 10, 24);
  }
  if (!mark.isEmpty()) {
    p.setPen(Qt::white);
    p.drawText(QRect(panel.left(), panel.bottom() - 30, panel.width(), 24), Qt::AlignCenter, mark);
  }
  MarkCircle(p, QPoint(panel.left() + 50, panel.center().y()), 38, QString());
}

// Serves both the animation frames and the hopper warning. fill is expected in 0 to 3; plugged
// decides the switch colour, the falling kernels and the outlet arrow, and is not derived from
// fill, so the caller must keep the two in step.
void DrawHopper(QPainter& p, const QRect& area, int fill, bool plugged) {
  // The rear of the dryer: the grain column ends in the discharge hopper with its auger.
  const QRect column(area.center().x() - 70, area.top(), 140, area.height() / 3);
  const QPolygon hopper({QPoint(area.center().x() - 150, column.bottom()),
                         QPoint(area.center().x() + 150, column.bottom()),
                         QPoint(area.center().x() + 60, area.bottom() - 60),
                         QPoint(area.center().x() - 60, area.bottom() - 60)});
  p.setPen(QPen(Qt::black, 3));
  p.setBrush(kGrain);
  p.drawRect(column);
  p.setBrush(QColor(230, 230, 230));
  p.drawPolygon(hopper);
  // Grain heaped in the hopper: fill 0 to 3 of the hopper's height.
  const int hopperTop = column.bottom();
  const int hopperBottom = area.bottom() - 60;
  // Multiplied before dividing, or fills 1 and 2 would round down to nothing. In the animation the
  // hopper runs from y 182 to 329, and fills 0 to 3 give levels 329, 280, 231 and 182.
  const int level = hopperBottom - (hopperBottom - hopperTop) * fill / 3;
  // The grain is filled as a band across the whole area, and the clip cuts it to the slanted
  // walls. Without the restore the auger below the hopper would be clipped away too.
  p.save();
  QPainterPath clip;
  clip.addPolygon(hopper);
  p.setClipPath(clip);
  p.fillRect(QRect(area.left(), level, area.width(), hopperBottom - level + 2), kGrain);
  p.restore();
  if (!plugged) {
    // Kernels falling from the column onto the heap while the hopper still drains.
    p.setPen(Qt::NoPen);
    p.setBrush(kGrain.darker(130));
    for (int y = hopperTop + 8; y < level - 4; y += 14) {
      for (int x = column.left() + 20; x < column.right() - 10; x += 26) {
        p.drawEllipse(QPoint(x + (y / 14 % 2) * 9, y), 4, 3);
      }
    }
  }
  // The outline is drawn a second time because the grain has painted over its inner half.
  p.setPen(QPen(Qt::black, 3));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(hopper);
  const QRect auger(area.center().x() - 200, area.bottom() - 60, 400, 44);
  p.setBrush(kSteel);
  p.drawRect(auger);
  p.setPen(QPen(QColor(60, 60, 60), 3));
  for (int x = auger.left() + 6; x < auger.right() - 20; x += 22) {
    p.drawLine(x, auger.bottom() - 4, x + 18, auger.top() + 4);
  }
  // The level switch on the hopper wall turns red when the grain reaches it.
  const QPoint sw(area.center().x() + 118, hopperTop + 24);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(plugged ? kMarkRed : QColor(0, 170, 0));
  p.drawEllipse(sw, 14, 14);
  if (plugged) MarkCircle(p, sw, 30, QString());
  if (!plugged) {
    p.setPen(QPen(QColor(0, 0, 160), 4));
    const int y = auger.center().y();
    p.drawLine(auger.right() + 6, y, auger.right() + 40, y);
    p.drawLine(auger.right() + 40, y, auger.right() + 28, y - 10);
    p.drawLine(auger.right() + 40, y, auger.right() + 28, y + 10);
  }
}

QImage Canvas() {
  // A new QImage has undefined pixels, hence the fill. The callers place their bands and boxes by
  // literal coordinates for 500 x 400, which do not follow these constants.
  QImage image(kWarningPictureWidth, kWarningPictureHeight, QImage::Format_RGB32);
  image.fill(QColor(250, 250, 245));
  return image;
}

}  // namespace

RgbImage QtPictureMaker::RearDischarge(int frame, const std::u16string& caption) {
  QImage image = Canvas();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRect(0, 0, 500, 70), QColor(0, 50, 130));
  p.setPen(Qt::white);
  DrawFittedText(p, QRect(10, 4, 480, 62), QString::fromStdU16String(caption).replace('|', '\n'),
                 24, 11, 700);
  // The frame number doubles as the fill, and only the last frame, 3, is plugged.
  DrawHopper(p, QRect(20, 80, 460, 310), frame, frame == 3);
  // Painting is ended before the pixels are read from the image.
  p.end();
  return ToRgbImage(image);
}

RgbImage QtPictureMaker::WarningPicture(const PicturePlan& plan, const std::u16string& warningText,
                                        const std::u16string& hint) {
  QImage image = Canvas();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QString text = QString::fromStdU16String(warningText);
  // The first four characters are taken as the code and go small into the corner; the rest,
  // without its leading blank, becomes the headline. A text of four characters or fewer leaves the
  // headline empty.
  const QString code = text.left(4);
  const QString words = text.mid(4).trimmed();
  p.fillRect(QRect(0, 0, 500, 86), QColor(170, 20, 20));
  p.setPen(QColor(255, 230, 0));
  p.setFont(PanelFont(13, 700));
  p.drawText(QRect(8, 2, 100, 16), Qt::AlignLeft | Qt::AlignTop, code);
  p.setPen(Qt::white);
  DrawFittedText(p, QRect(10, 16, 480, 66), words, 26, 11, 700);
  const QRect area(10, 96, 480, 232);
  p.setPen(QPen(QColor(190, 190, 190), 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(area, 6, 6);
  const QString mark = QString::fromStdString(plan.mark);
  // The drawings get 464 x 216 pixels and rely on fixed offsets within them: the last box of
  // DrawNetwork ends at 20 + 320 + 110 = 450, so a much narrower area would let it run out.
  const QRect inner = area.adjusted(8, 8, -8, -8);
  // Names are compared exactly. The hopper takes no mark and is shown full and plugged, the same
  // state as the last animation frame.
  if (plan.drawing == "board")
    DrawBoard(p, inner, mark);
  else if (plan.drawing == "fan")
    DrawFanHeater(p, inner, mark);
  else if (plan.drawing == "sensor")
    DrawSensor(p, inner, mark);
  else if (plan.drawing == "motor")
    DrawMotor(p, inner, mark);
  else if (plan.drawing == "meterroll")
    DrawMeterRolls(p, inner, mark);
  else if (plan.drawing == "moisture")
    DrawMoistureCell(p, inner, mark);
  else if (plan.drawing == "network")
    DrawNetwork(p, inner, mark);
  else if (plan.drawing == "hopper")
    DrawHopper(p, inner, 3, true);
  else
    DrawControlPanel(p, inner, mark);
  p.fillRect(QRect(0, 336, 500, 64), QColor(225, 232, 250));
  p.setPen(QColor(0, 0, 110));
  DrawFittedText(p, QRect(10, 340, 480, 56), QString::fromStdU16String(hint), 18, 10, 600);
  p.end();
  return ToRgbImage(image);
}

}  // namespace kelvor::langgen
