#include "panel/main_screen/dryer_picture_window.h"

#include <QTimer>
#include <utility>

#include "panel/kit/dialog_texts.h"
#include "panel/model/language/language_texts.h"
#include "platform/widgets/message_box.h"

namespace kelvor::main_screen {
namespace {

// The picture fills every pixel it covers black before anything else, so a window no larger
// than the picture would only have its background painted over on every repaint; the raster
// engine passes over a transparent fill at no cost.
WindowPlace WithoutBackgroundUnderPicture(WindowPlace place) {
  if (place.place.width() <= kDryerPictureWidth && place.place.height() <= kDryerPictureHeight) {
    place.style.background = Qt::transparent;
  }
  return place;
}

}  // namespace

DryerPictureWindow::DryerPictureWindow(QWidget* parent, const WindowPlace& place,
                                       const link::SharedBytes& image,
                                       const std::atomic<uint8_t>& siUnits,
                                       language::LanguageTexts& texts)
    : StatusWindow(parent, WithoutBackgroundUnderPicture(place)),
      image_(image),
      siUnits_(siUnits),
      texts_(texts),
      text_([&texts](unsigned n) { return texts.Text(n); }) {
  shown_ = ComposeDryerPicture(
      ReadDryerPictureInputs(image_, siUnits_.load(std::memory_order_relaxed) != 0,
                             texts_.GetLanguageIndex()),
      animation_.frames(), text_);
}

void DryerPictureWindow::Animate() {
  animation_.Advance(image_);
  Refresh();
}

void DryerPictureWindow::Refresh() {
  const DryerPictureInputs now = ReadDryerPictureInputs(
      image_, siUnits_.load(std::memory_order_relaxed) != 0, texts_.GetLanguageIndex());
  const AnimationFrames& frames = animation_.frames();
  // Only a picture on the screen draws, so only then does the batch message follow its
  // condition, as it would with each paint of the single-module drawing.
  if (isVisible() && ChooseDrawing(now) == Drawing::kSingleModule) FollowBatchMessage(now);
  if (now == shown_.inputs && frames == shown_.frames) return;
  // The lines and texts follow the values only: a step of the animation keeps them.
  DryerPictureState next = now == shown_.inputs ? DryerPictureState{now, frames, shown_.marks}
                                                : ComposeDryerPicture(now, frames, text_);
  update(ChangedParts(shown_, next).translated(clientRect().topLeft()));
  shown_ = std::move(next);
}

void DryerPictureWindow::FollowBatchMessage(const DryerPictureInputs& in) {
  const bool condition = (in.controlState & 0x02) && in.dryingMode == 1 && (in.dryerState & 0x40);
  if (!condition) {
    batchMessageLatched_ = false;
    return;
  }
  if (batchMessageLatched_) return;
  batchMessageLatched_ = true;
  // The box runs its own loop: it opens after this tick, while the ticks go on.
  QTimer::singleShot(0, this, [this] {
    platform::ShowMessageBox(this, kit::Tr(texts_, kTextBatchMessage),
                             kit::Tr(texts_, kTextBatchMessageCaption), platform::BoxButtons::kOk);
  });
}

void DryerPictureWindow::paintClient(QPainter& p, const QSize&) {
  PaintDryerPicture(p, shown_);
}

}  // namespace kelvor::main_screen
