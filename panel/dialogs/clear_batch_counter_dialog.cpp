// Sets the dryer's batch counter back to 0.
#include "panel/core/dialog_registry.h"
#include "panel/core/panel_context.h"
#include "panel/dialogs/dialog_texts.h"
#include "panel/link/change_requests.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::dialogs {
namespace {

using platform::ControlKind;

constexpr unsigned kTextCaption = 221;
constexpr unsigned kTextQuestion = 220;

constexpr int kQuestion = 1392;
constexpr int kYes = 1393;
constexpr int kNo = 1394;
constexpr int kCancel = 1395;

// The question is empty in the template and gets its wording in the constructor, before the dialog
// is shown.
constexpr platform::ControlTemplate kControls[] = {
    {kQuestion, ControlKind::kCentredText, "", 10, 10, 200, 30},
    {kYes, ControlKind::kPushButton, "Yes", 10, 50, 60, 20},
    {kNo, ControlKind::kPushButton, "No", 80, 50, 60, 20},
    {kCancel, ControlKind::kPushButton, "CANCEL", 150, 50, 60, 20},
};
constexpr platform::DialogTemplate kTemplate{599,      220, 80,       "CLEAR BATCH COUNTER",
                                             "System", 8,   kControls};

// Yes raises the change request and accepts; No and CANCEL both reject, so the dialog's result
// does not tell those two apart.
class ClearBatchCounterDialog : public platform::CeDialog {
 public:
  // The context is kept by reference for the Yes press, so it must live as long as the dialog.
  ClearBatchCounterDialog(QWidget* owner, core::PanelContext& context)
      : platform::CeDialog(kTemplate, owner), context_(context) {
    setCaption(Tr(context.texts, kTextCaption));
    setControlText(kQuestion, Tr(context.texts, kTextQuestion));
    setControlText(kYes, Tr(context.texts, kTextYes));
    setControlText(kNo, Tr(context.texts, kTextNo));
    setControlText(kCancel, Tr(context.texts, kTextCancel));
    centreOverOwner();
  }

 protected:
  void onCommand(int id) override {
    if (id == kYes) {
      // The counter goes out as two bytes. Both are zero, so their order makes no difference here;
      // it would for another value.
      const uint8_t zero[2] = {0, 0};
      // Raised before the dialog closes. Nothing here waits for the dryer to confirm the new
      // count.
      link::RaiseChangeRequest(context_.shared, link::ChangeRequest::kBatchCounter, zero);
      accept();
    } else if (id == kNo || id == kCancel) {
      reject();
    }
    // Reached after every command, also when accept() or reject() has already been called.
    platform::CeDialog::onCommand(id);
  }

 private:
  core::PanelContext& context_;
};

}  // namespace

// A declaration by the registry's function type, matched by the definition that follows.
core::DialogMaker MakeClearBatchCounterDialog;
std::unique_ptr<platform::CeDialog> MakeClearBatchCounterDialog(QWidget* owner,
                                                                core::PanelContext& context) {
  return std::make_unique<ClearBatchCounterDialog>(owner, context);
}

}  // namespace kelvor::dialogs
