#pragma once
// The large entry both keypads show above their pads.

#include <QString>

class QPainter;

namespace kelvor::dialogs {

// Right-aligned in client (150, 40)-(398, 110), heavy 60-pixel digits in blue-violet on black.
void DrawKeypadEntry(QPainter& painter, const QString& text);

// Client coordinates to the dialog's own (its caption bar is drawn inside the widget).
int ClientY(int y);

}  // namespace kelvor::dialogs
