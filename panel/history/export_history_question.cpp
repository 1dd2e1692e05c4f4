// Asks whether to copy the shutdown history onto the USB flash drive.
#include "panel/history/history_question.h"
#include "panel/history/history_window.h"
#include "panel/kit/dialog_maker.h"
#include "panel/kit/panel_context.h"
#include "panel/model/link/dialog_ids.h"

namespace kelvor::history_window {
namespace {

// The line's id, 1472, is the lowest but goes after the three button ids, as the macro expects.
// Width 296 puts the buttons at 43, 118 and 193.
constexpr platform::ControlTemplate kControls[] =
    KELVOR_HISTORY_QUESTION_CONTROLS(296, 1473, 1474, 1475, 1472, 438);
constexpr platform::DialogTemplate kTemplate{
    link::DialogId::kExportHistory, 296, 81, "Dialog", "System", 8, kControls, 439};
// The form keeps a reference to the template, so the template must live as long as the form; both
// are constants at namespace scope.
constexpr HistoryQuestionForm kForm{kTemplate, 1473, 1474, 1475};
static_assert(kTemplate.resource == link::DialogId::kExportHistory);

}  // namespace

kit::DialogMaker MakeExportHistoryQuestion;
std::unique_ptr<platform::CeDialog> MakeExportHistoryQuestion(QWidget* owner,
                                                              kit::PanelContext& context) {
  return std::make_unique<HistoryQuestionDialog>(kForm, owner, context.texts);
}

}  // namespace kelvor::history_window
