#pragma once
// The large entry both keypads show above their pads.

#include <QString>

class QPainter;
class QWidget;

namespace kelvor::kit {

// Right-aligned in client (150, 40)-(398, 110), heavy 60-pixel digits in blue-violet on black.
void DrawKeypadEntry(QPainter& painter, const QString& text);

// Digits large enough to read at arm's length on the touch screen.
void UseDigitFont(QWidget* key);

// Moves a dialog that its centring put partly off the 640 x 480 panel back onto it.
void KeepOnPanelScreen(QWidget& dialog);

// Client coordinates to the dialog's own (its caption bar is drawn inside the widget).
int ClientY(int y);

}  // namespace kelvor::kit
