#pragma once
// The live picture of the panel's main screen, drawn from a snapshot by the panel's own windows
// and painters, as panel-shot draws a scene: what the page shows is what the operator sees.
// Qt's widgets live on the main thread, so this runs there.

#include <QByteArray>
#include <QImage>
#include <filesystem>

#include "common/status_stream/stream_messages.h"

namespace kelvor::web {

// The 640 x 480 main screen as PNG bytes, in the snapshot's language and units.
QByteArray MainScreenPng(const std::filesystem::path& storageRoot,
                         const status_stream::Snapshot& snapshot);

// A picture as the bytes of a PNG file, as the page serves every picture.
QByteArray PngBytes(const QImage& picture);

}  // namespace kelvor::web
