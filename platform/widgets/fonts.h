#pragma once
// The panel's fonts. Screens ask for a font by face, height and weight, the way the panel's
// drawings describe them; this is the one place that knows which installed face stands for
// which name and how a height becomes a Qt pixel size.

#include <QFont>

namespace kelvor::platform {

// Makes "Tahoma", "System" and "MS Sans Serif" resolve to the faces of the same metrics that the
// panel layouts were measured with (Debian's fonts-wine keeps them where fontconfig does not
// look). Without them Qt falls back to DejaVu Sans. Returns how many faces were loaded.
int LoadPanelFonts();

enum class FontFace {
  kTahoma,         // drawings that name "Tahoma"
  kDeviceDefault,  // drawings that leave the face to the device
};

// The face that stands for the device's own default face: DejaVu Sans covers the thirteen
// languages and is installed with the panel software, so the drawings look the same on every
// panel whatever fontconfig would choose.
inline constexpr char kDeviceDefaultFaceName[] = "DejaVu Sans";
inline constexpr char kTahomaFaceName[] = "Tahoma";

// A font of `height` pixels and `weight` (100 to 900, 400 normal, 700 bold). The height is the
// character cell (ascent plus descent), as the panel's font mapper matches a positive height,
// so a 75-pixel reading fills an 80-pixel box with its digits. Fonts are made once per face,
// height and weight and kept; the window thread uses them.
QFont PanelFont(FontFace face, int height, int weight);

}  // namespace kelvor::platform
