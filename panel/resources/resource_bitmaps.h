#pragma once
// The bitmaps that KelvorDryer carries in its own resources (not language-dependent): drawn
// once on demand at their resource sizes.

#include <QImage>

namespace kelvor::resources {

enum ResourceBitmap {
  kBitmapAutoStartArrowLeft = 136,   // auto-start configuration window
  kBitmapAutoStartArrowRight = 137,
  kBitmapDipswitch = 254,            // the RESET DEFAULTS dipswitch, reminder dialog 179
  kBitmapPanelScreen = 259,          // connection-lost view: the panel (75 x 56)
  kBitmapDryer = 260,                // connection-lost view: the dryer (75 x 93)
  kBitmapWarningTriangle = 517,      // warning view (50 x 46)
  kBitmapQuickStatus = 595,          // QS button of the main screen (44 x 40)
};

// A null image for numbers that are not resources of the program.
QImage LoadResourceBitmap(int id);

}  // namespace kelvor::resources
