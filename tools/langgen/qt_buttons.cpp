// Button faces drawn from their captions, and the font measurement of the validator.

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include "tools/langgen/qt_drawing.h"
#include "tools/langgen/qt_pictures.h"

namespace kelvor::langgen {

namespace {

// Room for the caption inside the bevel (and beside the trace colour of graph buttons).
QRect CaptionBox(const ButtonBitmap& bitmap) {
  const int left = bitmap.look == ButtonLook::kGraph ? 18 : 5;
  return QRect(left, 3, bitmap.width - left - 6, bitmap.height - 7);
}

int LargestCaptionSize(const ButtonBitmap& bitmap) {
  return std::min(22, bitmap.height * 11 / 20);
}

struct LookColours {
  QColor face;
  QColor text;
};

LookColours ColoursOf(ButtonLook look) {
  switch (look) {
    case ButtonLook::kMain:
      return {QColor(30, 70, 150), Qt::white};
    case ButtonLook::kMenu:
      return {QColor(214, 214, 206), QColor(0, 0, 110)};
    case ButtonLook::kSetpoint:
      return {QColor(226, 226, 226), Qt::black};
    case ButtonLook::kExit:
      return {QColor(170, 30, 30), Qt::white};
    case ButtonLook::kGrain:
      return {QColor(236, 200, 80), Qt::black};
    case ButtonLook::kGraph:
      return {QColor(214, 214, 206), Qt::black};
    case ButtonLook::kHelp:
      return {QColor(255, 205, 0), Qt::black};
    case ButtonLook::kAnimation:
      break;
  }
  return {QColor(214, 214, 206), Qt::black};
}

// The trace colours of the graph, so that a trace button shows the colour of its line.
QColor TraceColour(int number) {
  static const QColor kColours[] = {QColor(0, 255, 0),   QColor(255, 128, 64), QColor(0, 255, 255),
                                    QColor(255, 0, 255), QColor(255, 255, 0),  QColor(255, 0, 0)};
  return kColours[(number - 64) % 6];
}

// Lines are centred in the box, one font height apart.
int FirstLineTop(const QRect& box, const QFontMetrics& metrics, int lineCount) {
  return box.top() + (box.height() - metrics.height() * lineCount) / 2;
}

// Every line fits the box's width, and its ink (accents on capitals included) stays inside the
// face, within the bevel.
bool LinesFit(const QStringList& lines, const QRect& box, const QFontMetrics& metrics) {
  const QRect face = box.adjusted(-2, -1, 2, 3);
  int top = FirstLineTop(box, metrics, static_cast<int>(lines.size()));
  for (const QString& line : lines) {
    if (metrics.horizontalAdvance(line) > box.width()) return false;
    const QRect ink = metrics.tightBoundingRect(line).translated(0, top + metrics.ascent());
    if (ink.top() < face.top() || ink.bottom() > face.bottom()) return false;
    top += metrics.height();
  }
  return true;
}

// The largest size at which every line fits the box, 0 when none down to the smallest does.
int FittingSize(const QStringList& lines, const QRect& box, int largest, int smallest) {
  for (int size = largest; size >= smallest; --size) {
    if (LinesFit(lines, box, QFontMetrics(PanelFont(size, 700)))) return size;
  }
  return 0;
}

QStringList BestLayout(const QString& caption, const QRect& box, int largest, int& size) {
  constexpr int kSmallest = 8;
  if (caption.contains(QLatin1Char('|'))) {
    const QStringList lines = caption.split(QLatin1Char('|'));
    size = FittingSize(lines, box, largest * 5 / 6, kSmallest);
    return lines;
  }
  QStringList best{caption};
  size = FittingSize(best, box, largest, kSmallest);
  // Two lines when that allows a clearly larger face, split at the blank nearest the middle.
  int split = -1;
  for (int i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char(' ') &&
        (split < 0 || std::abs(i - caption.size() / 2) < std::abs(split - caption.size() / 2))) {
      split = i;
    }
  }
  if (split > 0) {
    const QStringList two{caption.left(split), caption.mid(split + 1)};
    const int twoSize = FittingSize(two, box, largest * 5 / 6, kSmallest);
    if (twoSize > size + 1) {
      size = twoSize;
      best = two;
    }
  }
  return best;
}

}  // namespace

bool LoadPanelFaces() {
  static const bool loaded = [] {
    const int regular = QFontDatabase::addApplicationFont("/usr/share/wine/fonts/tahoma.ttf");
    const int bold = QFontDatabase::addApplicationFont("/usr/share/wine/fonts/tahomabd.ttf");
    return regular >= 0 && bold >= 0;
  }();
  return loaded;
}

QtPictureMaker::QtPictureMaker() {
  LoadPanelFaces();
}

RgbImage QtPictureMaker::Button(const ButtonBitmap& bitmap, const std::u16string& caption) {
  QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  const LookColours colours = ColoursOf(bitmap.look);
  DrawRaisedBevel(painter, image.rect(), colours.face);
  if (bitmap.look == ButtonLook::kGraph) {
    painter.fillRect(QRect(5, 5, 10, bitmap.height - 11), TraceColour(bitmap.number));
    painter.setPen(Qt::black);
    painter.drawRect(QRect(5, 5, 10, bitmap.height - 11));
  }
  const QRect box = CaptionBox(bitmap);
  int size = 0;
  const QStringList lines =
      BestLayout(QString::fromStdU16String(caption), box, LargestCaptionSize(bitmap), size);
  const QFont font = PanelFont(std::max(size, 8), 700);
  const QFontMetrics metrics(font);
  painter.setFont(font);
  const int lineHeight = metrics.height();
  int top = FirstLineTop(box, metrics, static_cast<int>(lines.size()));
  const QColor shadow =
      colours.text == Qt::white ? colours.face.darker(220) : colours.face.lighter(130);
  for (const QString& line : lines) {
    const QRect lineBox(box.left(), top, box.width(), lineHeight);
    painter.setPen(shadow);
    // Not clipped to the line: accents on capitals rise above it.
    painter.drawText(lineBox.translated(1, 1), Qt::AlignCenter | Qt::TextDontClip, line);
    painter.setPen(colours.text);
    painter.drawText(lineBox, Qt::AlignCenter | Qt::TextDontClip, line);
    top += lineHeight;
  }
  painter.end();
  return ToRgbImage(image);
}

int QtPictureMaker::CaptionFontSize(const ButtonBitmap& bitmap, const std::u16string& caption) {
  int size = 0;
  BestLayout(QString::fromStdU16String(caption), CaptionBox(bitmap), LargestCaptionSize(bitmap),
             size);
  return size;
}

QtTextMeasure::QtTextMeasure() {
  LoadPanelFaces();
}

int QtTextMeasure::Width(const std::u16string& text, const std::string& face, int height,
                         int weight) {
  const QFontMetrics metrics(PanelFont(height, weight, QString::fromStdString(face)));
  return metrics.horizontalAdvance(QString::fromStdU16String(text));
}

}  // namespace kelvor::langgen
