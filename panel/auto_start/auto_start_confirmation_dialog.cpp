// The auto-start confirmation: starts the dryer's automatic start from the configuration
// window, or stops a running one from the status dialog. The question and what the answers do
// follow the auto-start state the dryer reports when the operator answers.
#include "panel/auto_start/auto_start_dialogs.h"
#include "panel/kit/dialog_maker.h"
#include "panel/kit/navigator.h"
#include "panel/kit/panel_context.h"
#include "panel/kit/question_dialog.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"

namespace kelvor::auto_start {
namespace {

using link::ChangeRequest;
namespace status = link::status;

constexpr unsigned kTextCaption = 301;
constexpr unsigned kTextStopQuestion = 510;
constexpr unsigned kTextStartQuestion = 511;

constexpr int kQuestion = 1509;
constexpr int kYes = 1510;
constexpr int kNo = 1511;
constexpr int kCancel = 1512;

constexpr platform::ControlTemplate kControls[] =
    KELVOR_SMALL_QUESTION_CONTROLS(kQuestion, platform::kNoText, kYes, kNo, kCancel);
constexpr platform::DialogTemplate kTemplate{link::DialogId::kAutoStartConfirmation,
                                             220,
                                             80,
                                             "Auto-Start",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

class AutoStartConfirmationDialog : public kit::QuestionDialog {
 public:
  AutoStartConfirmationDialog(QWidget* owner, kit::PanelContext& context)
      : kit::QuestionDialog(kTemplate, {kYes, kNo, kCancel}, owner, context.texts),
        context_(context) {
    setControlText(kQuestion, kit::Tr(texts(), Active() ? kTextStopQuestion : kTextStartQuestion));
  }

 protected:
  void onYes() override {
    Active() ? Stop() : Start();
    accept();
  }
  void onNo() override {
    if (!Active()) GiveUpSetup();
  }
  void onCancel() override { onNo(); }

 private:
  bool Active() const { return link::StatusView(context_.shared.image).AutoStartActive(); }

  // The configuration window makes way for the main screen again.
  void ReturnToMainScreen() {
    if (context_.navigator)
      context_.navigator->BackToMainScreen(kit::PanelWindow::kAutoStartConfig);
  }

  // The grain goes first so that the dryer knows it when the start arrives.
  void Start() {
    ReturnToMainScreen();
    link::RaiseChangeRequest(context_.shared, ChangeRequest::kAutoStartGrain);
    link::RaiseSettingBits(context_.shared, ChangeRequest::kAutoStartState,
                           link::status::kAutoStartActive, 0);
  }

  // Only the state byte goes out: the grain the dryer runs with is left as it is.
  void Stop() {
    const uint8_t grain[] = {link::StatusView(context_.shared.image).AutoStartGrain()};
    link::SetWorkingValue(context_.shared, ChangeRequest::kAutoStartGrain, grain);
    const uint8_t state[] = {
        static_cast<uint8_t>(link::StatusView(context_.shared.image).AutoStartState() &
                             ~link::status::kAutoStartActive)};
    link::RaiseChangeRequest(context_.shared, ChangeRequest::kAutoStartState, state);
  }

  // Auto-start stays off. A start still on its way to the dryer is called back; otherwise the
  // dryer already holds it off and nothing need go out.
  void GiveUpSetup() {
    ReturnToMainScreen();
    if (link::IsChangeRequestPending(context_.shared, ChangeRequest::kAutoStartState)) {
      link::RaiseSettingBits(context_.shared, ChangeRequest::kAutoStartState, 0,
                             link::status::kAutoStartActive);
    } else {
      link::ResetOutgoingToImage(context_.shared, ChangeRequest::kAutoStartState);
    }
  }

  kit::PanelContext& context_;
};

}  // namespace

void OpenAutoStartConfirmation(QWidget* owner, kit::PanelContext& context) {
  kit::RunDialog(link::DialogId::kAutoStartConfirmation, owner, context);
}

kit::DialogMaker MakeAutoStartConfirmationDialog;
std::unique_ptr<platform::CeDialog> MakeAutoStartConfirmationDialog(QWidget* owner,
                                                                    kit::PanelContext& context) {
  return std::make_unique<AutoStartConfirmationDialog>(owner, context);
}

}  // namespace kelvor::auto_start
