#pragma once
// The text of a dialog control (button, label, group box, radio button, check box) against its
// rectangle: whether it fits, and the smallest change that makes it fit.

#include <QString>

class QWidget;

namespace kelvor::platform {

// The text the control shows; empty for controls without one (a picture, a list).
QString ControlText(const QWidget& control);

bool ControlTextFits(const QWidget& control);

// A label with room for more lines breaks its text; any other control that does not fit takes
// its font a pixel smaller at a time (a text with a digit as far as it takes, words down to
// three fifths of the size). A text that changes starts again from the control's own font.
void FitControlText(QWidget& control);

}  // namespace kelvor::platform
