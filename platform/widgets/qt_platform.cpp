/*
 * Settles which Qt platform the program starts on, from environment variables and the frame buffer
 * device, and tries an X display before Qt does. The checks run in order of precedence and the
 * first that applies returns. A fallback reaches Qt through QT_QPA_PLATFORM, so it must be set
 * before the application object reads it.
 */
#include "platform/widgets/qt_platform.h"

#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace kelvor::platform {
namespace {

const char* XcbProblem(int error) {
  switch (error) {
    case XCB_CONN_CLOSED_PARSE_ERR:
      return "it is not a display name";
    case XCB_CONN_CLOSED_INVALID_SCREEN:
      return "it has no such screen";
    case XCB_CONN_CLOSED_EXT_NOTSUPPORTED:
      return "the server lacks an extension";
    case XCB_CONN_CLOSED_MEM_INSUFFICIENT:
      return "out of memory";
    default:
      return "no X server answers there, or it refused the connection";
  }
}

// Opens and closes a connection to the display Qt's xcb platform would use.
bool XDisplayOpens(const char* programName, const char* display) {
  // xcb_connect returns a connection object even on failure, so the error is asked for separately,
  // and before the disconnect frees the object.
  xcb_connection_t* connection = xcb_connect(display, nullptr);
  const int error = xcb_connection_has_error(connection);
  xcb_disconnect(connection);
  if (error == 0) return true;
  std::fprintf(stderr,
               "%s: cannot open the X display \"%s\": %s. Check DISPLAY (and XAUTHORITY), or unset "
               "DISPLAY to run on the frame buffer or without a screen.\n",
               programName, display ? display : "", XcbProblem(error));
  return false;
}

}  // namespace

bool ChooseQtPlatform(const char* programName) {
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  const char* display = std::getenv("DISPLAY");
  if (chosen && *chosen) {
    // The prefix test also takes in xcb with options after a colon; another platform named here is
    // accepted untested.
    if (std::string_view(chosen).starts_with("xcb")) return XDisplayOpens(programName, display);
    return true;
  }
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (wayland && *wayland) return true;  // Qt's own choice
  if (display && *display) return XDisplayOpens(programName, display);
  if (::access("/dev/fb0", R_OK | W_OK) == 0) {
    // The last argument overwrites: a QT_QPA_PLATFORM that is set but empty gets this far and
    // would otherwise stay empty.
    setenv("QT_QPA_PLATFORM", "linuxfb", 1);
    return true;
  }
  std::fprintf(stderr,
               "%s: no display found; running without a screen. To see the windows, start it on "
               "an X display (DISPLAY), or as scripts/demo does, in Xvfb shared by x11vnc on "
               "127.0.0.1 only.\n",
               programName);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  return true;
}

}  // namespace kelvor::platform
