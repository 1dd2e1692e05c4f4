/*
 * Keeps one process-wide pointer to the recorder and passes pictures to it in surface pixels;
 * without a recorder, a report costs a null check.
 */
#include "platform/widgets/text_record.h"

#include <QPainter>
#include <cmath>

namespace kelvor::platform {
namespace {

TextRecorder* installed = nullptr;

}  // namespace

bool DrawnText::clipped() const {
  // Anti-aliased edges spill a fraction of a pixel past the ink's box.
  const QRectF within = QRectF(visible).adjusted(-0.5, -0.5, 0.5, 0.5);
  // With a visible box from 0 to 100, ink ending at 100.4 still passes and 100.6 counts as
  // clipped; a line without ink does not.
  return !ink.isEmpty() && !within.contains(ink);
}

bool DrawnText::hasDigit() const {
  for (const QChar c : text) {
    if (c.isDigit()) return true;
  }
  return false;
}

TextRecorder* SetTextRecorder(TextRecorder* recorder) {
  TextRecorder* earlier = installed;
  installed = recorder;
  return earlier;
}

TextRecorder* CurrentTextRecorder() {
  return installed;
}

void RecordPicture(const QPainter& p, const QString& name, const QRect& place,
                   const QImage& image) {
  if (!installed) return;
  installed->Picture({p.device(), name, p.worldTransform().mapRect(place), image});
}

}  // namespace kelvor::platform
