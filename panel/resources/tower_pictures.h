#pragma once
// The round tower dryer and its moving parts: the bin with its burner chamber, the fan housing,
// the burner flame, the fill and unload augers, the hopper, the level indicator and the fill
// arrows.

#include <QPainter>
#include <QSize>

namespace kelvor::resources {

void PaintTowerDryer(QPainter& p);                                      // 150 x 360
void PaintTowerFanHousing(QPainter& p, const QSize& size, int frame);   // 46 x 28
void PaintTowerFlame(QPainter& p, const QSize& size, int frame);        // 42 x 42
void PaintTowerFillAuger(QPainter& p, const QSize& size, int frame);    // 43 x 40
void PaintTowerUnloadAuger(QPainter& p, const QSize& size, int frame);  // 71 x 16
void PaintTowerHopper(QPainter& p, const QSize& size, int frame);       // 38 x 18
void PaintTowerIndicator(QPainter& p, const QSize& size, bool red);     // 7 x 9
void PaintTowerArrows(QPainter& p, const QSize& size, bool active);     // 11 x 9

}  // namespace kelvor::resources
