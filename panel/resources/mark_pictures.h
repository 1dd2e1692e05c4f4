#pragma once
// The maker's logo in its round and oval forms, for a light or a dark background, and the
// telephone icon of a remote connection.

#include <QPainter>
#include <QSize>

namespace kelvor::resources {

enum class LogoShape { kRound, kOval };

void PaintLogo(QPainter& p, const QSize& size, LogoShape shape, bool lightBackground);
void PaintTelephone(QPainter& p, const QSize& size);

}  // namespace kelvor::resources
