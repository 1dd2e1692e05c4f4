#include "platform/widgets/fonts.h"

#include <QFontDatabase>
#include <QString>

namespace kelvor::platform {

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

}  // namespace kelvor::platform
