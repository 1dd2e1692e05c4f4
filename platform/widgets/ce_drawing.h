#pragma once
// The window manager's own drawing that windows, dialogs and buttons share: the caption bar and
// the raised edge of a frame or button face.

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

namespace kelvor::platform {

void DrawCaptionBar(QPainter& p, const QRect& bar, const QString& caption);
// The width a caption bar needs to show the whole caption.
int CaptionBarWidth(const QString& caption);
void DrawRaisedEdge(QPainter& p, const QRect& r);

}  // namespace kelvor::platform
