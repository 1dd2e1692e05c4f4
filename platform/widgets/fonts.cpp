#include "platform/widgets/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <algorithm>
#include <cmath>

namespace kelvor::platform {
namespace {

QString FaceName(FontFace face) {
  return face == FontFace::kTahoma ? QString(kTahomaFaceName) : QString(kDeviceDefaultFaceName);
}

QFont BaseFont(FontFace face) {
  QFont f(FaceName(face));
  f.setStyleHint(QFont::SansSerif);
  f.setKerning(false);  // the panel's text calls place glyphs by their advances
  return f;
}

// The Windows ascent and descent of a font file (OS/2 usWinAscent, usWinDescent) in ems. Qt
// lays a line out by the typographic ascent when the file sets USE_TYPO_METRICS, the panel's
// GDI always by these two.
struct WindowsCell {
  double ascent = 0;
  double descent = 0;
};

WindowsCell CellOf(const QFont& font) {
  QFont f = font;
  f.setPixelSize(100);
  const QRawFont raw = QRawFont::fromFont(f);
  const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
  if (os2.size() >= 78 && raw.unitsPerEm() > 0) {
    const auto u16 = [&](int at) {
      return static_cast<unsigned>(static_cast<uint8_t>(os2[at])) << 8 |
             static_cast<uint8_t>(os2[at + 1]);
    };
    const WindowsCell cell{u16(74) / raw.unitsPerEm(), u16(76) / raw.unitsPerEm()};
    if (cell.ascent + cell.descent > 0) return cell;
  }
  const QFontMetricsF m(f);
  return {m.ascent() / 100.0, m.descent() / 100.0};
}

// Qt sizes a font by its em; the panel's font mapper takes a positive height as the cell the
// face reserves, its Windows ascent plus descent. Measured once per face.
double EmPerCell(FontFace face) {
  static double ratio[2] = {0, 0};
  double& r = ratio[face == FontFace::kTahoma ? 0 : 1];
  if (r > 0) return r;
  const WindowsCell cell = CellOf(BaseFont(face));
  r = cell.ascent + cell.descent > 0 ? 1.0 / (cell.ascent + cell.descent) : 1.0;
  return r;
}

}  // namespace

double WindowsAscent(const QFont& font) {
  static QHash<QString, double> perEm;
  const QString key = font.family() + QLatin1Char('/') + QString::number(font.weight()) +
                      QLatin1Char('/') + QString::number(font.italic());
  auto it = perEm.constFind(key);
  if (it == perEm.constEnd()) it = perEm.insert(key, CellOf(font).ascent);
  const double em = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
  return *it * em;
}

int LoadPanelFonts() {
  static const char* const kFaces[] = {"tahoma.ttf", "tahomabd.ttf", "system.ttf",
                                       "ms_sans_serif.ttf"};
  int loaded = 0;
  for (const char* face : kFaces) {
    const QString path = QString("/usr/share/wine/fonts/") + face;
    if (QFontDatabase::addApplicationFont(path) >= 0) ++loaded;
  }
  return loaded;
}

QFont PanelFont(FontFace face, int height, int weight) {
  static QHash<quint64, QFont> made;
  height = std::clamp(height, 1, 500);
  weight = std::clamp(weight, 100, 900);
  const quint64 key =
      (face == FontFace::kTahoma ? 0u : 1u) | quint64(height) << 1 | quint64(weight) << 12;
  auto it = made.constFind(key);
  if (it != made.constEnd()) return *it;
  QFont f = BaseFont(face);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(height * EmPerCell(face)))));
  f.setWeight(static_cast<QFont::Weight>(weight));
  made.insert(key, f);
  return f;
}

}  // namespace kelvor::platform
