/*
 * Settles QT_QPA_PLATFORM by the first match among the environment and the frame buffer device;
 * with a display it leaves the variable alone.
 */
#include "platform/widgets/qt_platform.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace kelvor::platform {

void ChooseQtPlatform(const char* programName) {
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  if (chosen && *chosen) return;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((display && *display) || (wayland && *wayland)) return;  // Qt's own choice
  if (::access("/dev/fb0", R_OK | W_OK) == 0) {
    // The overwrite flag matters: an empty QT_QPA_PLATFORM counts as unset above and has to be
    // replaced here.
    setenv("QT_QPA_PLATFORM", "linuxfb", 1);
    return;
  }
  std::fprintf(stderr,
               "%s: no display found; running without a screen (set QT_QPA_PLATFORM, for example "
               "vnc:size=640x480, to see the windows)\n",
               programName);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

}  // namespace kelvor::platform
