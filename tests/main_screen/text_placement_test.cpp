// Where a line of text lands and what of it can be read: the baseline where the panel's GDI puts
// it (accents on capitals inside the box), and readings that shrink rather than lose a digit.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "panel/main_screen/batch_timer_panel.h"
#include "panel/main_screen/screen_drawing.h"
#include "panel/model/link/status_offsets.h"
#include "platform/widgets/fonts.h"
#include "support/panel_fixture.h"

namespace kelvor::main_screen {
namespace {

using platform::FontFace;

void PanelFonts() {
  kelvor::testing::TestApp();
  static const int loaded = platform::LoadPanelFonts();
  ASSERT_EQ(loaded, 4) << "fonts-wine's faces are needed";
}

QImage Blank(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

bool Lit(const QImage& image, int x, int y, int above = 80) {
  const QColor c = image.pixelColor(x, y);
  return std::max({c.red(), c.green(), c.blue()}) > above;
}

// The first row with ink in it, -1 when there is none.
int TopInkRow(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (Lit(image, x, y)) return y;
    }
  }
  return -1;
}

QImage DrawLine(const QSize& size, const QRect& box, const std::u16string& text,
                const TextStyle& style) {
  QImage image = Blank(size.width(), size.height());
  QPainter p(&image);
  DrawTextInBox(p, box, text, style);
  return image;
}

TEST(TextPlacement, CapitalsStartWhereThePanelPutsThem) {
  PanelFonts();
  // At 28 pixels the panel's GDI puts the top of Tahoma's capitals about 6 pixels below the
  // cell top (the Windows ascent less the capital height).
  const struct {
    FontFace face;
    int height, weight;
    const char16_t* text;
    int top;
  } cases[] = {
      {FontFace::kTahoma, 28, 700, u"DRYER RUNNING", 6},
      {FontFace::kTahoma, 16, 900, u"LOADING", 4},
      {FontFace::kDeviceDefault, 66, 900, u"125", 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
    const QImage image =
        DrawLine({400, 100}, Box(0, 0, 400, 100), c.text, {c.face, c.height, c.weight});
    EXPECT_NEAR(TopInkRow(image), c.top, 1);
  }
}

TEST(TextPlacement, AccentsOnCapitalsStayInsideABoxOfTheFontsHeight) {
  PanelFonts();
  const struct {
    FontFace face;
    int height, weight;
    const char16_t* accented;
    const char16_t* bare;
  } cases[] = {
      {FontFace::kTahoma, 28, 700, u"F\u00DCLLEN", u"FULLEN"},
      {FontFace::kTahoma, 28, 700, u"TROCKNER L\u00C4UFT", u"TROCKNER LAUFT"},
      {FontFace::kTahoma, 28, 700, u"S\u00C9CHOIR", u"SECHOIR"},
      {FontFace::kTahoma, 22, 700, u"PLN\u011aN\u00cd", u"PLNENI"},
      {FontFace::kTahoma, 16, 900, u"HO\u0158\u00c1K", u"HORAK"},
      {FontFace::kTahoma, 16, 900, u"\u0420\u0423\u0427\u041d\u041e\u0419",
       u"\u0420\u0423\u0427\u041d\u041e\u0418"},
      {FontFace::kDeviceDefault, 12, 500, u"\u0419", u"\u0418"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.accented).toStdString());
    const TextStyle style{c.face, c.height, c.weight};
    const int width = 300;
    // The same line in a box of the font's height and in a taller one further down: the box
    // cuts nothing off when the two agree.
    const QImage tight = DrawLine({width, c.height}, Box(0, 0, width, c.height), c.accented, style);
    const QImage roomy =
        DrawLine({width, c.height + 20}, Box(0, 10, width, c.height + 20), c.accented, style);
    EXPECT_EQ(tight, roomy.copy(0, 10, width, c.height));
    const QImage bare = DrawLine({width, c.height}, Box(0, 0, width, c.height), c.bare, style);
    EXPECT_LT(TopInkRow(tight), TopInkRow(bare)) << "the accent shows above the capitals";
  }
}

// Bright pixels joined (8-neighbours) into the separate marks of a line: one per digit, two for
// a colon. The faint smoothing between small glyphs does not join them.
int Marks(const QImage& image, const QRect& area) {
  constexpr int kMarkInk = 120;
  std::vector<char> seen(static_cast<size_t>(area.width() * area.height()), 0);
  const auto at = [&](int x, int y) -> char& {
    return seen[static_cast<size_t>((y - area.top()) * area.width() + (x - area.left()))];
  };
  int marks = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (at(x, y) || !Lit(image, x, y, kMarkInk)) continue;
      ++marks;
      std::vector<QPoint> todo{{x, y}};
      at(x, y) = 1;
      while (!todo.empty()) {
        const QPoint q = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const QPoint n(q.x() + dx, q.y() + dy);
            if (!area.contains(n) || at(n.x(), n.y()) || !Lit(image, n.x(), n.y(), kMarkInk))
              continue;
            at(n.x(), n.y()) = 1;
            todo.push_back(n);
          }
        }
      }
    }
  }
  return marks;
}

// No ink on the outermost rows of the box nor on the column of the side the line is not aligned
// to: a cut glyph runs up to them.
bool ClearOfTheEdges(const QImage& image, const QRect& box, Align align) {
  for (int y = box.top(); y <= box.bottom(); ++y) {
    if (align != Align::kLeft && Lit(image, box.left(), y)) return false;
    if (align != Align::kRight && Lit(image, box.right(), y)) return false;
  }
  for (int x = box.left(); x <= box.right(); ++x) {
    if (Lit(image, x, box.top()) || Lit(image, x, box.bottom())) return false;
  }
  return true;
}

TEST(ReadingsKeepEveryDigit, LargestValuesInTheirBoxes) {
  PanelFonts();
  const struct {
    QRect box;
    int height, weight;
    Align align;
    const char16_t* text;
    int marks;
  } cases[] = {
      // The single-layout batch minutes, up to the timer's 200 minutes.
      {Box(0, 15, 90, 90), 66, 900, Align::kRight, u"125", 3},
      {Box(0, 15, 90, 90), 66, 900, Align::kRight, u"200", 3},
      {Box(120, 15, 220, 90), 66, 900, Align::kRight, u"188", 3},
      // The dual-layout minutes.
      {Box(0, 20, 70, 60), 32, 900, Align::kRight, u"200", 3},
      // Negative temperatures and long totals in the tower's lines, running past the window.
      // Small glyphs touch through their smoothing: these are not counted by marks.
      {Box(195, 200, 250, 220), 16, 500, Align::kLeft, u"-40\u00B0F", 0},
      {Box(180, 330, 250, 350), 12, 500, Align::kLeft, u"BU 9999999", 0},
      // The main reading of the single module and the grain/moisture window.
      {Box(0, 340, 160, 415), 75, 700, Align::kLeft, u"115.2", 5},
      {Box(0, 0, 117, 65), 66, 700, Align::kLeft, u"22.1", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
    // The window is 240 pixels wide: what lies beyond it is not seen.
    const QImage image =
        DrawLine({240, 480}, c.box, c.text,
                 {FontFace::kDeviceDefault, c.height, c.weight, Qt::white, c.align});
    const QRect seen = c.box & QRect(0, 0, 240, 480);
    if (c.marks > 0) {
      EXPECT_EQ(Marks(image, seen), c.marks);
    }
    EXPECT_TRUE(ClearOfTheEdges(image, seen, c.align));
  }
}

TEST(ReadingsKeepEveryDigit, BatchTimersFromOneHundredMinutesUp) {
  PanelFonts();
  for (const int minutes : {99, 100, 125, 188, 200}) {
    SCOPED_TRACE(minutes);
    link::SharedBytes image;
    for (const size_t timer : {link::status::kHeatTimerValue, link::status::kCoolTimerValue,
                               link::status::kUnloadTimerValue}) {
      image.Set(timer, static_cast<uint8_t>(minutes));
      image.Set(timer + 1, 30);
    }
    for (const BatchTimerText& t :
         BatchTimerTexts(image, [](unsigned) { return std::u16string(u"m"); })) {
      if (t.height != 66 && t.height != 32) continue;
      SCOPED_TRACE(QString::fromStdU16String(t.text).toStdString());
      // Each alone: the boxes of neighbouring timers overlap.
      QImage drawn = Blank(410, 183);
      {
        QPainter p(&drawn);
        DrawBatchTimerPanel(p, {t});
      }
      EXPECT_EQ(Marks(drawn, t.box), static_cast<int>(t.text.size()));
      EXPECT_TRUE(ClearOfTheEdges(drawn, t.box, t.align));
    }
  }
}

}  // namespace
}  // namespace kelvor::main_screen
