#pragma once
// A fan/heater as the dryer picture shows it from the front: a round disc in its housing whose
// colour says what the fan/heater does, with a black eight-bladed fan wheel that turns a third
// of a blade step from frame to frame.

#include <QPainter>
#include <QSize>

namespace kelvor::resources {

enum class FanLook {
  kStopped,  // white disc
  kRunning,  // blue disc
  kHeating,  // blue disc with a red glow
  kHot,      // red disc
};

void PaintFan(QPainter& p, const QSize& size, FanLook look, int frame);

}  // namespace kelvor::resources
