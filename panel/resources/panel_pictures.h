#pragma once

#include <QImage>

namespace kelvor::resources {

// The pictures of the panel's own windows and dialogs, drawn anew (the cache keeps them).
QImage PanelPicture(int id);

}  // namespace kelvor::resources
