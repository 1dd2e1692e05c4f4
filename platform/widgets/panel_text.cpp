#include "platform/widgets/panel_text.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPaintDevice>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/widgets/text_record.h"

namespace kelvor::platform {
namespace {

bool HasDigit(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// The surface in the painter's coordinates; a painter on a picture without a size counts as
// unbounded.
QRect SurfaceRect(const QPainter& p) {
  const QPaintDevice* device = p.device();
  if (!device || device->width() <= 0 || device->height() <= 0)
    return QRect(-10000, -10000, 20000, 20000);
  return p.worldTransform().inverted().mapRect(QRect(0, 0, device->width(), device->height()));
}

struct Placed {
  QFont font;
  QPointF origin;  // the start of the baseline
  QRectF ink;
  QRectF cell;  // the advance by the height, where an opaque background fills
};

Placed Place(const QRect& area, const QString& text, const LineFont& font, int height,
             LineAlign align, LineRow row) {
  Placed placed{PanelFont(font.face, height, font.weight), {}, {}, {}};
  const QFontMetricsF metrics(placed.font);
  const double advance = metrics.horizontalAdvance(text);
  double x = area.left();
  if (align == LineAlign::kCentre) x = area.left() + std::floor((area.width() - advance) / 2);
  if (align == LineAlign::kRight) x = area.left() + area.width() - std::ceil(advance);
  int cellTop = area.top();
  if (row == LineRow::kCentre) cellTop += (area.height() - height) / 2;
  placed.origin = QPointF(x, cellTop + std::lround(WindowsAscent(placed.font)));
  placed.ink = metrics.tightBoundingRect(text).translated(placed.origin);
  placed.cell = QRectF(x, cellTop, std::ceil(advance), height);
  return placed;
}

// The ink stays off the box's edges on the sides the line is not aligned to, so that a line
// that fits is never mistaken for one cut there.
QRectF Room(const QRect& visible, LineAlign align) {
  const double left = align == LineAlign::kLeft ? -0.5 : 0.5;
  const double right = align == LineAlign::kRight ? 0.5 : -0.5;
  return QRectF(visible).adjusted(left, -0.5, right, 0.5);
}

// A glyph that overhangs its advance (a capital A's foot, an italic) or an accent that a small
// size rounds above the cell is moved inside rather than cut, as long as the whole line then
// fits.
bool Fit(Placed& placed, const QRect& visible, LineAlign align) {
  if (placed.ink.isEmpty()) return true;
  const QRectF room = Room(visible, align);
  if (placed.ink.width() > room.width() || placed.ink.height() > room.height()) return false;
  QPointF shift;
  if (placed.ink.left() < room.left()) shift.rx() = std::ceil(room.left() - placed.ink.left());
  if (placed.ink.right() > room.right()) shift.rx() = -std::ceil(placed.ink.right() - room.right());
  if (placed.ink.top() < room.top()) shift.ry() = std::ceil(room.top() - placed.ink.top());
  if (placed.ink.bottom() > room.bottom()) {
    shift.ry() = -std::ceil(placed.ink.bottom() - room.bottom());
  }
  placed.origin += shift;
  placed.ink.translate(shift);
  placed.cell.translate(shift);
  return room.contains(placed.ink);
}

struct Fitted {
  Placed placed;
  int height;
  QList<QGlyphRun> glyphs;  // shaped once, with the baseline's start at (0, 0)
};

QList<QGlyphRun> ShapedLine(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return {};
  line.setPosition(QPointF(0, -line.ascent()));
  return layout.glyphRuns();
}

// A fitted line depends only on its text, its font, where it stands and what of it is visible,
// and the screens draw the same lines on every paint; laying one out (several times when it is
// brought down to fit) costs more than drawing it.
struct FitKey {
  QString text;
  QRect area, visible;
  LineFont font;
  LineAlign align;
  LineRow row;
  bool operator==(const FitKey& o) const {
    return text == o.text && area == o.area && visible == o.visible && font.face == o.font.face &&
           font.height == o.font.height && font.weight == o.font.weight && align == o.align &&
           row == o.row;
  }
};

size_t qHash(const FitKey& k, size_t seed = 0) {
  return qHashMulti(seed, k.text, k.area.left(), k.area.top(), k.area.width(), k.area.height(),
                    k.visible.left(), k.visible.top(), k.visible.width(), k.visible.height(),
                    static_cast<int>(k.font.face), k.font.height, k.font.weight,
                    static_cast<int>(k.align), static_cast<int>(k.row));
}

// Enough for every line of the screens that are open at once; beyond it the cache starts over
// rather than growing with every reading a long run shows.
constexpr qsizetype kFittedLinesKept = 4096;

Fitted FitLine(const QRect& area, const QRect& visible, const QString& text, const LineFont& font,
               LineAlign align, LineRow row) {
  const int smallest = HasDigit(text) ? 1 : std::min(font.height, SmallestWordsHeight(font.height));
  int height = std::max(1, font.height);
  Placed placed = Place(area, text, font, height, align, row);
  while (!Fit(placed, visible, align) && height > smallest) {
    placed = Place(area, text, font, --height, align, row);
  }
  return {placed, height, ShapedLine(text, placed.font)};
}

// Fonts and their metrics are made on the window thread only, and so is this cache.
const Fitted& FittedLine(const QRect& area, const QRect& visible, const QString& text,
                         const LineFont& font, LineAlign align, LineRow row) {
  static QHash<FitKey, Fitted> fitted;
  FitKey key{text, area, visible, font, align, row};
  auto it = fitted.constFind(key);
  if (it != fitted.constEnd()) return *it;
  if (fitted.size() >= kFittedLinesKept) fitted.clear();
  return *fitted.insert(std::move(key), FitLine(area, visible, text, font, align, row));
}

void Record(const QPainter& p, const QRect& box, const QRect& visible, const QString& text,
            const Placed& placed, int asked, int drawn) {
  TextRecorder* recorder = CurrentTextRecorder();
  if (!recorder) return;
  const QTransform& to = p.worldTransform();
  DrawnText t;
  t.surface = p.device();
  t.text = text;
  t.box = to.mapRect(box);
  t.visible = to.mapRect(visible);
  t.ink = to.mapRect(placed.ink);
  t.font = placed.font;
  t.origin = to.map(placed.origin);
  t.askedHeight = asked;
  t.drawnHeight = drawn;
  recorder->Text(t);
}

}  // namespace

int SmallestWordsHeight(int height) {
  return std::max(8, (height * 3 + 4) / 5);
}

QRectF DrawPanelLine(QPainter& p, const QRect& box, const QString& text, const LineFont& font,
                     LineAlign align, LineRow row, std::optional<QColor> background) {
  if (text.isEmpty() || box.isEmpty()) return {};
  QRect area = box;
  const QRect surface = SurfaceRect(p);
  area.setLeft(std::max(area.left(), surface.left()));
  area.setRight(std::min(area.right(), surface.right()));
  if (area.width() <= 0) area = box;
  const QRect visible = area & surface;

  const Fitted fitted = FittedLine(area, visible, text, font, align, row);
  const Placed& placed = fitted.placed;
  Record(p, box, visible, text, placed, font.height, fitted.height);
  // A repaint of a moving part clips to it: the lines beside it would change no pixel.
  if (p.hasClipping() && !p.clipBoundingRect().intersects(QRectF(visible))) {
    return placed.ink & QRectF(visible);
  }
  p.save();
  p.setClipRect(visible, Qt::IntersectClip);
  if (background) p.fillRect(placed.cell, *background);
  p.setFont(placed.font);
  for (const QGlyphRun& run : fitted.glyphs) p.drawGlyphRun(placed.origin, run);
  p.restore();
  return placed.ink & QRectF(visible);
}

}  // namespace kelvor::platform
