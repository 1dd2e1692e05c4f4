// Asks whether to delete every record of the shutdown history.
#include "panel/history/history_question.h"
#include "panel/history/history_window.h"
#include "panel/kit/dialog_maker.h"
#include "panel/kit/panel_context.h"
#include "panel/model/link/dialog_ids.h"

namespace kelvor::history_window {
namespace {

constexpr platform::ControlTemplate kControls[] =
    KELVOR_HISTORY_QUESTION_CONTROLS(298, 1468, 1469, 1470, 1471, 436);
constexpr platform::DialogTemplate kTemplate{
    link::DialogId::kClearHistory, 298, 84, "Dialog", "System", 8, kControls, 437};
// These ids must repeat those given to the controls above, in the order Yes, No, CANCEL.
constexpr HistoryQuestionForm kForm{kTemplate, 1468, 1469, 1470};
static_assert(kTemplate.resource == link::DialogId::kClearHistory);

}  // namespace

kit::DialogMaker MakeClearHistoryQuestion;
std::unique_ptr<platform::CeDialog> MakeClearHistoryQuestion(QWidget* owner,
                                                             kit::PanelContext& context) {
  return std::make_unique<HistoryQuestionDialog>(kForm, owner, context.texts);
}

}  // namespace kelvor::history_window
