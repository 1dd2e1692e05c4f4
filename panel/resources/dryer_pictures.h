#pragma once
// The backgrounds of the dryer picture: a column dryer of one, two or three stacked modules seen
// from the side (fill conveyor on top, garner roof, perforated grain columns either side of the
// plenum, metering rolls and unload conveyor below) and a round tower dryer.

#include <QPainter>

namespace kelvor::resources {

void PaintSingleModuleDryer(QPainter& p);  // 180 x 315
void PaintTwoModuleDryer(QPainter& p);     // 122 x 420
void PaintThreeModuleDryer(QPainter& p);   // 86 x 420

}  // namespace kelvor::resources
