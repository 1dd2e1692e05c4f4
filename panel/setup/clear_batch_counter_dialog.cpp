// Sets the dryer's batch counter back to 0.
#include "panel/kit/dialog_maker.h"
#include "panel/kit/panel_context.h"
#include "panel/kit/question_dialog.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"

namespace kelvor::setup {
namespace {

constexpr unsigned kTextCaption = 221;
constexpr unsigned kTextQuestion = 220;

constexpr int kQuestion = 1392;
constexpr int kYes = 1393;
constexpr int kNo = 1394;
constexpr int kCancel = 1395;

// The three answer ids given to the controls must be the same as those handed to the
// QuestionDialog constructor below, which is how the base class can tell the answers apart.
constexpr platform::ControlTemplate kControls[] =
    KELVOR_SMALL_QUESTION_CONTROLS(kQuestion, kTextQuestion, kYes, kNo, kCancel);
constexpr platform::DialogTemplate kTemplate{link::DialogId::kClearBatchCounter,
                                             220,
                                             80,
                                             "CLEAR BATCH COUNTER",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

// Supplies the question's texts and the action for Yes; asking and the other answers are left to
// the base class.
class ClearBatchCounterDialog : public kit::QuestionDialog {
 public:
  ClearBatchCounterDialog(QWidget* owner, kit::PanelContext& context)
      : kit::QuestionDialog(kTemplate, {kYes, kNo, kCancel}, owner, context.texts),
        shared_(context.shared) {}

 protected:
  // The one place where the request is raised, so the counter is cleared only by the answer Yes.
  void onYes() override {
    // The request carries two bytes, and its length comes from this array, so the array's size
    // must stay as it is.
    const uint8_t zero[2] = {0, 0};
    link::RaiseChangeRequest(shared_, link::ChangeRequest::kBatchCounter, zero);
    accept();
  }

 private:
  link::LinkShared& shared_;
};

}  // namespace

kit::DialogMaker MakeClearBatchCounterDialog;
std::unique_ptr<platform::CeDialog> MakeClearBatchCounterDialog(QWidget* owner,
                                                                kit::PanelContext& context) {
  // The caller owns the dialog, which refers to context.shared.
  return std::make_unique<ClearBatchCounterDialog>(owner, context);
}

}  // namespace kelvor::setup
