#pragma once
// One line of text drawn the way the panel's GDI draws it, and fitted so that what it says can
// be read whole: every screen, window and dialog draws its texts through here.

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>
#include <optional>

#include "platform/widgets/fonts.h"

namespace kelvor::platform {

enum class LineAlign { kLeft, kCentre, kRight };
enum class LineRow { kTop, kCentre };

struct LineFont {
  FontFace face = FontFace::kDeviceDefault;
  int height = 12;  // the character cell, as the screens give it
  int weight = 400;
};

// The least height a line of words is brought down to; a line with a digit in it goes on down,
// since a reading that loses a digit reads as another value.
int SmallestWordsHeight(int height);

// Draws `text` on one line in `box` with the painter's pen, transparently. The line's cell
// stands at the top of the box (or centred in it) and its baseline lies the face's Windows
// ascent below the cell top. The part of the box that lies outside the surface does not count:
// the line is aligned in what is left. A line whose ink does not fit is drawn smaller in the
// same face, one pixel of height at a time, and what still does not fit is cut at the box's
// edge. An opaque background fills the line's cell (its advance by its height), as the panel's
// GDI does in opaque mode. Returns the ink drawn, in the painter's coordinates.
QRectF DrawPanelLine(QPainter& p, const QRect& box, const QString& text, const LineFont& font,
                     LineAlign align, LineRow row = LineRow::kTop,
                     std::optional<QColor> background = std::nullopt);

}  // namespace kelvor::platform
