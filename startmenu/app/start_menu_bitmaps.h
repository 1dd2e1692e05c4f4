#pragma once
// The bitmaps that Dryer carries in its own resources, drawn once on demand at their sizes.

#include <QImage>

namespace kelvor::startmenu {

enum StartMenuBitmap {
  kBitmapInstallSoftware = 107,  // 250 x 60 button pictures
  kBitmapWindows = 109,
  kBitmapGetSoftware = 111,
  kBitmapStartDryer = 117,
  kBitmapProgram = 123,  // the program's picture, 257 x 95
};

// A null image for numbers that are not resources of the program.
QImage LoadStartMenuBitmap(int id);

}  // namespace kelvor::startmenu
