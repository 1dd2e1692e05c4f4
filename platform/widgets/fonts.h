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

// The face that stands for the device's own default face. The panel's system face is Tahoma,
// and the boxes of its screens were measured with it: fonts-wine's Tahoma has its widths and
// covers the thirteen languages (DejaVu Sans, the fallback, is a fifth to a quarter wider and
// cuts the first digit of a reading).
inline constexpr char kDeviceDefaultFaceName[] = "Tahoma";
inline constexpr char kTahomaFaceName[] = "Tahoma";

// A font of `height` pixels and `weight` (100 to 900, 400 normal, 700 bold). The height is the
// character cell (ascent plus descent), as the panel's font mapper matches a positive height,
// so a 75-pixel reading fills an 80-pixel box with its digits. Fonts are made once per face,
// height and weight and kept; the window thread uses them.
QFont PanelFont(FontFace face, int height, int weight);

// The pixels from the top of a line's cell to its baseline, as the panel's GDI places a line:
// the face's Windows ascent at the font's size, whatever flags the font file carries.
double WindowsAscent(const QFont& font);

}  // namespace kelvor::platform
