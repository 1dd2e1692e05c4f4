#pragma once
// The auto-start configuration window's moisture page as it must look: each value drawn as its
// text alone would be, yellow above, blue below, in the large face.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "panel/main_screen/screen_drawing.h"
#include "panel/main_screen/screen_text.h"

namespace kelvor::setpoints {

// `client`: the window's client area; the values as "17.5%".
inline void ExpectMoisturePageValues(const QImage& client, const std::u16string& autoStart,
                                     const std::u16string& setpoint) {
  const struct {
    QRect box;
    std::u16string text;
    QColor colour;
  } values[] = {{main_screen::Box(450, 100, 640, 200), autoStart, QColor(255, 255, 0)},
                {main_screen::Box(450, 250, 640, 350), setpoint, QColor(0, 0, 255)}};
  for (const auto& v : values) {
    QImage expected(v.box.size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    {
      QPainter p(&expected);
      main_screen::DrawTextInBox(
          p, QRect(QPoint(0, 0), v.box.size()), v.text,
          {platform::FontFace::kDeviceDefault, 50, 700, v.colour, main_screen::Align::kLeft});
    }
    const QImage shown = client.copy(v.box).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, expected) << QString::fromStdU16String(v.text).toStdString();
  }
}

}  // namespace kelvor::setpoints
