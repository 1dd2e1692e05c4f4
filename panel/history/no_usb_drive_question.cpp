// Reports that no USB flash drive is there and asks whether to try again.
#include "panel/history/history_question.h"
#include "panel/history/history_window.h"
#include "panel/kit/dialog_maker.h"
#include "panel/kit/panel_context.h"
#include "panel/model/link/dialog_ids.h"

namespace kelvor::history_window {
namespace {

constexpr platform::ControlTemplate kControls[] =
    KELVOR_HISTORY_QUESTION_CONTROLS(310, 1477, 1478, 1479, 1476, 440);
constexpr platform::DialogTemplate kTemplate{
    link::DialogId::kNoUsbDrive, 310, 82, "Dialog", "System", 8, kControls, 441};
// The three ids repeat those given to the control list above, so a renumbered control has to
// change in both places.
constexpr HistoryQuestionForm kForm{kTemplate, 1477, 1478, 1479};
static_assert(kTemplate.resource == link::DialogId::kNoUsbDrive);

}  // namespace

// Declared through the function type DialogMaker before its definition: since the parameters
// match, a definition returning another type would not compile, which keeps the maker fit for
// DialogEntry::make.
kit::DialogMaker MakeNoUsbDriveQuestion;
std::unique_ptr<platform::CeDialog> MakeNoUsbDriveQuestion(QWidget* owner,
                                                           kit::PanelContext& context) {
  return std::make_unique<HistoryQuestionDialog>(kForm, owner, context.texts);
}

}  // namespace kelvor::history_window
