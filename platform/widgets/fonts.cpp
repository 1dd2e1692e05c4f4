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

// Qt sizes a font by its em; the panel's font mapper takes a positive height as the cell the
// face reserves, its Windows ascent plus descent (OS/2 usWinAscent + usWinDescent). Measured
// once per face from the font file's own table.
double EmPerCell(FontFace face) {
  static double ratio[2] = {0, 0};
  double& r = ratio[face == FontFace::kTahoma ? 0 : 1];
  if (r > 0) return r;
  QFont f = BaseFont(face);
  f.setPixelSize(100);
  const QRawFont raw = QRawFont::fromFont(f);
  const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
  if (os2.size() >= 78) {
    const auto u16 = [&](int at) {
      return static_cast<unsigned>(static_cast<uint8_t>(os2[at])) << 8 |
             static_cast<uint8_t>(os2[at + 1]);
    };
    const unsigned cell = u16(74) + u16(76);  // usWinAscent, usWinDescent
    if (cell > 0) r = raw.unitsPerEm() / cell;
  }
  if (r <= 0) {
    const QFontMetricsF m(f);
    r = m.ascent() + m.descent() > 0 ? 100.0 / (m.ascent() + m.descent()) : 1.0;
  }
  return r;
}

}  // namespace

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
  const quint64 key = (face == FontFace::kTahoma ? 0u : 1u) | quint64(height) << 1 |
                      quint64(weight) << 12;
  auto it = made.constFind(key);
  if (it != made.constEnd()) return *it;
  QFont f = BaseFont(face);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(height * EmPerCell(face)))));
  f.setWeight(static_cast<QFont::Weight>(weight));
  made.insert(key, f);
  return f;
}

}  // namespace kelvor::platform
