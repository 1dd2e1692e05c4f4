#pragma once
// The auto-start status dialog (612) and the auto-start confirmation question (617).

#include <QColor>
#include <cstdint>

class QWidget;

namespace kelvor::kit {
struct PanelContext;
}

namespace kelvor::auto_start {

// The status dialog's top line for the auto-start options byte: finished (bit 7), hold (bit 2),
// running (bit 1); text 0 is the built-in line for none of them.
struct AutoStartStatusLine {
  unsigned text;
  QColor colour;
};
AutoStartStatusLine AutoStartStatusLineFor(uint8_t options);

// Runs the confirmation question over `owner` and returns when it is answered.
void OpenAutoStartConfirmation(QWidget* owner, kit::PanelContext& context);

}  // namespace kelvor::auto_start
