#pragma once
// What the panel's text drawing reports about every line it draws, for a checker that looks at
// whole screens: where the line was meant to go, where it could show and where its ink fell.
// Nothing is recorded unless a recorder is installed; only the window thread draws.

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

class QPaintDevice;
class QPainter;

namespace kelvor::platform {

struct DrawnText {
  const QPaintDevice* surface = nullptr;  // the window or picture drawn into
  QString text;
  QRect box;       // the box the screen gave, in the surface's pixels
  QRect visible;   // the part of the box that can show: inside the surface and the clip
  QRectF ink;      // the ink of the line as drawn, in the surface's pixels
  QFont font;      // as drawn
  QPointF origin;  // the start of the baseline, in the surface's pixels
  int askedHeight = 0;
  int drawnHeight = 0;  // smaller than asked when the line was brought down to fit
  bool clipped() const;
  bool hasDigit() const;
};

// A picture drawn under or beside texts; a text over one hides part of it.
struct DrawnPicture {
  const QPaintDevice* surface = nullptr;
  QString name;
  QRect place;  // in the surface's pixels
  QImage image;
};

// Reports a picture drawn at `place` in the painter's coordinates to the recorder, if any.
void RecordPicture(const QPainter& p, const QString& name, const QRect& place, const QImage& image);

class TextRecorder {
 public:
  virtual ~TextRecorder() = default;
  virtual void Text(const DrawnText& text) = 0;
  virtual void Picture(const DrawnPicture& picture) = 0;
};

// Installs `recorder` (nullptr: none) and gives back the one installed before.
TextRecorder* SetTextRecorder(TextRecorder* recorder);
TextRecorder* CurrentTextRecorder();

}  // namespace kelvor::platform
