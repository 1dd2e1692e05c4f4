#pragma once

namespace kelvor::platform {

// Picks a Qt platform before the application object exists, since a Qt program without a
// display and without a platform aborts. QT_QPA_PLATFORM wins when set; otherwise xcb with an X
// display, linuxfb on a panel's frame buffer, and offscreen (with a note on stderr) when there is
// nothing to draw on. An X display that cannot be opened (a wrong DISPLAY, a server that is
// gone or refuses) would end in Qt's abort: false then, with the reason on stderr, and the
// program ends with exit code 1.
bool ChooseQtPlatform(const char* programName);

}  // namespace kelvor::platform
