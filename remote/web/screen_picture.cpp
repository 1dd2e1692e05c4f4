#include "remote/web/screen_picture.h"

#include <QBuffer>
#include <QImage>

#include "panel/model/link/status_decoder.h"
#include "tools/panel-shot/shot_panel.h"
#include "tools/panel-shot/shot_scene.h"

namespace kelvor::web {

QByteArray MainScreenPng(const std::filesystem::path& storageRoot,
                         const status_stream::Snapshot& snapshot) {
  shot::SceneOptions options;
  options.root = storageRoot;
  options.language = snapshot.languageCode;
  shot::Scene scene(sim::Scenario{}, options);
  // The snapshot's image is decoded as the panel decodes a frame, so that the values the
  // decoding derives (units, marks) are the panel's too.
  link::DecodeStatusFrame(snapshot.image.data(), scene.shared);
  scene.shared.windows.TakeRepaints();
  scene.shared.windows.TakeLayout();
  if (!snapshot.linkConnected) scene.shared.link.linkAlive.store(0);
  shot::ShotPanel panel(scene, shot::ShotOptions{});
  return PngBytes(panel.MainScreen());
}

QByteArray PngBytes(const QImage& picture) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return png;
}

}  // namespace kelvor::web
