#pragma once
// A status window of the main screen: created once, shown and hidden, repainted when what it
// shows changes. Refresh() is how the ticks and the status decoding tell it that its values may
// have changed; a window that can tell for itself repaints only what did.

#include <QRect>
#include <QString>

#include "platform/widgets/ce_window.h"

namespace kelvor::main_screen {

struct WindowPlace {
  QString className;
  QString caption;
  QRect place;  // screen pixels, caption bar included
  platform::WindowStyle style;
};

class StatusWindow : public platform::CeWindow {
  Q_OBJECT
 public:
  StatusWindow(QWidget* parent, const WindowPlace& w)
      : platform::CeWindow(parent, w.className, w.caption, w.place, w.style) {}

  virtual void Refresh() { update(); }
};

}  // namespace kelvor::main_screen
