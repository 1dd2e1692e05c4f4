#pragma once
// The bitmaps that KelvorDryer carries in its own resources (not language-dependent), by
// resource number. Each is drawn once, at its resource size, the first time it is asked for,
// and kept for the rest of the run: paints only copy them.

#include <QImage>
#include <QSize>

namespace kelvor::resources {

enum ResourceBitmap {
  kBitmapAutoStartArrowLeft = 136,  // auto-start configuration window
  kBitmapAutoStartArrowRight = 137,
  kBitmapDipswitch = 254,    // the RESET DEFAULTS dipswitch, reminder dialog 179
  kBitmapPanelScreen = 259,  // connection-lost view: the panel (75 x 56)
  kBitmapDryer = 260,        // connection-lost view: the dryer (75 x 93)

  // Fan/heaters, large (83 x 84): three frames per look.
  kBitmapLargeFanStopped = 292,  // 292, 293, 294
  kBitmapLargeFanRunning = 295,  // 295, 296, 297
  kBitmapLargeFanHot = 301,      // 301, 302, 303
  kBitmapLargeFanHeating = 304,  // 304, 305, 306
  // Conveyor wheel of the single module (29 x 29): 310, 311, 316.
  kBitmapLargeWheel0 = 310,
  kBitmapLargeWheel1 = 311,
  kBitmapLargeWheel2 = 316,
  kBitmapLargeRoll = 317,         // metering roll (17 x 17): 317, 318, 319
  kBitmapThreeModuleDryer = 323,  // 86 x 420
  kBitmapTwoModuleDryer = 324,    // 122 x 420
  // Fan/heaters, small (44 x 45).
  kBitmapSmallFanStopped = 325,
  kBitmapSmallFanRunning = 328,
  kBitmapSmallFanHeating = 331,
  kBitmapSmallFanHot = 334,
  // Fan/heaters, medium (56 x 57).
  kBitmapMediumFanStopped = 341,
  kBitmapMediumFanRunning = 344,
  kBitmapMediumFanHot = 347,
  kBitmapMediumFanHeating = 350,
  kBitmapSmallWheel = 354,         // three modules (15 x 15): 354, 355, 356
  kBitmapSmallRoll = 357,          // 9 x 9: 357, 358, 359
  kBitmapMediumWheel = 360,        // two modules (19 x 19): 360, 361, 362
  kBitmapMediumRoll = 363,         // 12 x 12: 363, 364, 365
  kBitmapSingleModuleDryer = 367,  // 180 x 315

  kBitmapTowerDryer = 406,           // 150 x 360
  kBitmapTowerFlame = 408,           // 42 x 42: 408, 409, 410
  kBitmapTowerFanHousing = 418,      // 46 x 28: 418, 419, 420
  kBitmapTowerFillAuger = 422,       // 43 x 40: 422, 423, 424
  kBitmapTowerHopper = 425,          // 38 x 18: 425, 426, 427
  kBitmapTowerIndicatorGreen = 428,  // 7 x 9
  kBitmapTowerIndicatorRed = 429,
  kBitmapTowerUnloadAuger = 430,  // 71 x 16: 430, 431, 432
  kBitmapTowerArrows = 433,       // 11 x 9
  kBitmapTowerArrowsActive = 434,

  kBitmapTelephone = 462,       // 25 x 25: remote connection
  kBitmapRoundLogoLight = 485,  // 40 x 40
  kBitmapOvalLogoLight = 487,
  kBitmapOvalLogoDark = 489,
  kBitmapRoundLogoDark = 490,
  kBitmapWarningTriangle = 517,    // warning view (50 x 46)
  kBitmapAutoStartMoisture = 592,  // auto-start configuration, moisture page (200 x 60)
  kBitmapMoistureSetpoint = 593,
  kBitmapQuickStatus = 595,     // QS button of the main screen (44 x 40)
  kBitmapLanguageButton = 600,  // language button of the extended setup menu (60 x 60)
};

// The bitmap with this number, drawn on first use; a null image for numbers that are not
// resources of the program. The reference stays valid for the whole run (window thread only).
const QImage& ResourceBitmap(int id);

// The same as a value (images are shared, so this copies nothing).
inline QImage LoadResourceBitmap(int id) {
  return ResourceBitmap(id);
}

// The size of a resource bitmap without drawing it; empty for unknown numbers.
QSize ResourceBitmapSize(int id);

}  // namespace kelvor::resources
