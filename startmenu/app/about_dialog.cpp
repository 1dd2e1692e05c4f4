#include "startmenu/app/about_dialog.h"

#include "startmenu/app/dialog_templates.h"
#include "startmenu/app/start_menu_bitmaps.h"

namespace kelvor::startmenu {

AboutDialog::AboutDialog(QWidget* owner) : CeDialog(AboutTemplate(), owner) {
  const QWidget* picture = control(kAboutPicture);
  setControlImage(kAboutPicture,
                  LoadStartMenuBitmap(kBitmapProgram)
                      .scaled(picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void AboutDialog::onCommand(int id) {
  CeDialog::onCommand(id);
  if (id == kAboutOk) close();
}

}  // namespace kelvor::startmenu
