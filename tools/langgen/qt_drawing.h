#pragma once
// Small drawing helpers shared by the button and warning picture painters.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include "tools/langgen/bitmap_file.h"

class QPainter;

namespace kelvor::langgen {

QFont PanelFont(int pixelHeight, int weight, const QString& face = QStringLiteral("Tahoma"));

RgbImage ToRgbImage(const QImage& image);

// Draws the text word-wrapped and centred in the rectangle, in the largest bold size from
// `largest` down to `smallest` pixels at which it fits; returns the size used.
int DrawFittedText(QPainter& painter, const QRect& box, const QString& text, int largest,
                   int smallest, int weight, Qt::Alignment align = Qt::AlignCenter);

// A raised, pressable face: gradient, light top-left and dark bottom-right edges.
void DrawRaisedBevel(QPainter& painter, const QRect& box, const QColor& face);

}  // namespace kelvor::langgen
