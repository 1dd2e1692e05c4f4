/*
 * Gives the keypads their key font, their entry box and a position within the 640 x 480 panel. The
 * entry is drawn in widget coordinates, so its client heights first pass through ClientY, which
 * adds the caption bar.
 */
#include "panel/kit/keypad_drawing.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/panel_text.h"

namespace kelvor::kit {

void UseDigitFont(QWidget* key) {
  if (key) key->setFont(platform::PanelFont(platform::FontFace::kDeviceDefault, 22, 700));
}

void KeepOnPanelScreen(QWidget& dialog) {
  constexpr int kScreenWidth = 640, kScreenHeight = 480;
  // std::clamp needs an upper bound not below the lower, hence the max with 0: a dialog 300 wide
  // may start at 0 to 340, one wider than 640 starts at 0.
  dialog.move(std::clamp(dialog.x(), 0, std::max(0, kScreenWidth - dialog.width())),
              std::clamp(dialog.y(), 0, std::max(0, kScreenHeight - dialog.height())));
}

int ClientY(int y) {
  return platform::CeDialog::kCaptionHeight + y;
}

void DrawKeypadEntry(QPainter& painter, const QString& text) {
  const QRect box(150, ClientY(40), 398 - 150, 110 - 40);
  painter.fillRect(box, Qt::black);
  // 60-pixel heavy digits; a longer entry ("000 : 00") takes a smaller height rather than losing
  // its first digits.
  painter.setPen(QColor(50, 0, 250));
  platform::DrawPanelLine(painter, box, text, {platform::FontFace::kDeviceDefault, 60, 900},
                          platform::LineAlign::kRight, platform::LineRow::kCentre);
}

}  // namespace kelvor::kit
