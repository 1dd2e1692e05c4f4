#pragma once
// SIGTERM and SIGINT end a program the way closing it does: the signal is turned into a quit of
// the Qt event loop on the window thread, so that main() returns and every object is torn down
// in order (a kiosk's service manager stops the panel with SIGTERM).

class QCoreApplication;

namespace kelvor::platform {

// Installs the handlers; call once, after the application object exists.
void QuitOnTerminationSignals(QCoreApplication& app);

}  // namespace kelvor::platform
