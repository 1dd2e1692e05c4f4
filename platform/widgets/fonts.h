#pragma once

namespace kelvor::platform {

// Makes "Tahoma", "System" and "MS Sans Serif" resolve to the faces of the same metrics that the
// panel layouts were measured with (Debian's fonts-wine keeps them where fontconfig does not
// look). Without them Qt falls back to DejaVu Sans. Returns how many faces were loaded.
int LoadPanelFonts();

}  // namespace kelvor::platform
