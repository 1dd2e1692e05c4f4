#include "panel/app/batch_timer_restart.h"

#include "panel/kit/panel_context.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/language/text_format.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/settings.h"
#include "panel/setpoints/batch_drying_window.h"
#include "platform/widgets/message_box.h"

namespace kelvor::app {

using setpoints::BatchButton;
using setpoints::kBatchButtons;

std::vector<BatchRestartOffer> CountBatchTimerHolds(const setpoints::BatchDryingWindow& window,
                                                    std::array<uint32_t, 4>& holdCounters) {
  std::vector<BatchRestartOffer> due;
  for (int timer = 0; timer < setpoints::kBatchTimerCount; ++timer) {
    // The first of the timer's buttons that is down (DRY before HI HEAT for the heat timer).
    const setpoints::BatchButtonSpec* held = nullptr;
    for (int b = 0; b < setpoints::kBatchButtonCount && !held; ++b) {
      if (kBatchButtons[b].timer == timer && window.button(static_cast<BatchButton>(b))->isDown()) {
        held = &kBatchButtons[b];
      }
    }
    uint32_t& counter = holdCounters[timer];
    if (!held) {
      counter = 1;
    } else if (counter > 0) {
      --counter;
    } else {
      // Set back before the question is shown: ticks go on while it waits for its answer.
      counter = 1;
      due.push_back({static_cast<setpoints::BatchTimer>(timer), held->restartQuestion});
    }
  }
  return due;
}

void AskBatchTimerRestart(QWidget* parent, kit::PanelContext& context,
                          const BatchRestartOffer& offer) {
  const setpoints::BatchTimerSpec& timer = setpoints::kBatchTimers[offer.timer];
  const link::SharedBytes& image = context.shared.image;
  const link::TimerParts shown = link::DecodeTimer(link::ImageBytes(image, timer.setpoint));
  const std::u16string question = language::FormatText(
      context.texts.Text(offer.question), {int64_t{shown.first}, int64_t{shown.second}});
  const QString caption =
      QString::fromStdU16String(context.texts.Text(setpoints::kTextRestartCaption));
  if (platform::ShowMessageBox(parent, QString::fromStdU16String(question), caption,
                               platform::BoxButtons::kYesNo,
                               platform::BoxIcon::kQuestion) != platform::BoxAnswer::kYes) {
    return;
  }
  // The setpoint as the dryer holds it when the operator says yes.
  link::RaiseChangeRequest(context.shared, timer.restart, link::ImageBytes(image, timer.setpoint));
}

}  // namespace kelvor::app
