// The metering roll reverse option: turns bit 4 of the metering roll options byte on or off.
#include "panel/core/dialog_registry.h"
#include "panel/core/panel_context.h"
#include "panel/dialogs/dialog_texts.h"
#include "panel/link/change_requests.h"
#include "panel/link/status_offsets.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::dialogs {
namespace {

using platform::ControlKind;

constexpr unsigned kTextCaption = 138;
constexpr unsigned kTextTurnOn = 139;
constexpr unsigned kTextTurnOff = 140;

constexpr int kYes = 1383;
constexpr int kNo = 1384;
constexpr int kCancel = 1385;
constexpr int kQuestion = 1386;
// Used both to test the option and as the mask that changes it, so the question and the change
// concern the same bit.
constexpr uint8_t kReverseBit = 0x10;

constexpr platform::ControlTemplate kControls[] = {
    {kQuestion, ControlKind::kCentredText, "", 10, 10, 200, 30},
    {kYes, ControlKind::kPushButton, "Yes", 10, 50, 60, 20},
    {kNo, ControlKind::kPushButton, "No", 80, 50, 60, 20},
    {kCancel, ControlKind::kPushButton, "CANCEL", 150, 50, 60, 20},
};
constexpr platform::DialogTemplate kTemplate{598,      220, 80,       "METERING ROLL REVERSE",
                                             "System", 8,   kControls};

// Asks one question, worded by the present state: turn the option on when it is off, or off when
// it is on. YES requests the change; NO and CANCEL both reject without sending anything.
class MeterRollReverseDialog : public platform::CeDialog {
 public:
  MeterRollReverseDialog(QWidget* owner, core::PanelContext& context)
      : platform::CeDialog(kTemplate, owner), context_(context) {
    setCaption(Tr(context.texts, kTextCaption));
    // Active() reads through context_, which the initializer list has already bound.
    setControlText(kQuestion, Tr(context.texts, Active() ? kTextTurnOff : kTextTurnOn));
    setControlText(kYes, Tr(context.texts, kTextYes));
    setControlText(kNo, Tr(context.texts, kTextNo));
    setControlText(kCancel, Tr(context.texts, kTextCancel));
    centreOverOwner();
  }

 protected:
  void onCommand(int id) override {
    if (id == kYes) {
      // Read once so that both masks below agree; two readings could differ if the image changed
      // in between. The first mask sets bits and the second clears them: off gives 0x10 and 0, on
      // gives 0 and 0x10.
      const bool active = Active();
      link::RaiseSettingBits(context_.shared, link::ChangeRequest::kMeteringRollOptions,
                             active ? 0 : kReverseBit, active ? kReverseBit : 0);
      accept();
    } else if (id == kNo || id == kCancel) {
      reject();
    }
    platform::CeDialog::onCommand(id);
  }

 private:
  // Other option bits do not matter: 0x13 counts as on, 0x0F as off.
  bool Active() const {
    return (context_.shared.image.Get(link::status::kMeteringRollOptions) & kReverseBit) != 0;
  }
  core::PanelContext& context_;
};

}  // namespace

core::DialogMaker MakeMeterRollReverseDialog;
std::unique_ptr<platform::CeDialog> MakeMeterRollReverseDialog(QWidget* owner,
                                                               core::PanelContext& context) {
  return std::make_unique<MeterRollReverseDialog>(owner, context);
}

}  // namespace kelvor::dialogs
