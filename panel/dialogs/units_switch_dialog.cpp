// The temperature scale question: switch between English and SI units. The panel shows the new
// units at once; the dryer learns them through bit 7 of the panel options byte.
#include "panel/core/dialog_registry.h"
#include "panel/core/panel_context.h"
#include "panel/dialogs/dialog_texts.h"
#include "panel/link/change_requests.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::dialogs {
namespace {

using platform::ControlKind;

// The texts are named for the units being switched to, so the first pair is shown while the panel
// is in English units.
constexpr unsigned kTextToSiCaption = 132;
constexpr unsigned kTextToSiQuestion = 133;
constexpr unsigned kTextToEnglishCaption = 136;
constexpr unsigned kTextToEnglishQuestion = 137;

constexpr int kYes = 1379;
constexpr int kCancel = 1380;
constexpr int kNo = 1381;
constexpr int kQuestion = 1382;
// Used as a mask of bits to set or of bits to clear, depending on the direction of the switch.
constexpr uint8_t kSiUnitsBit = 0x80;

constexpr platform::ControlTemplate kControls[] = {
    {kQuestion, ControlKind::kCentredText, "", 10, 10, 200, 30},
    {kYes, ControlKind::kPushButton, "Yes", 10, 50, 60, 20},
    {kNo, ControlKind::kPushButton, "No", 80, 50, 60, 20},
    {kCancel, ControlKind::kPushButton, "CANCEL", 150, 50, 60, 20},
};
constexpr platform::DialogTemplate kTemplate{597, 220, 80, "UNITS", "System", 8, kControls};

// Offers the scale that is not in use now. YES flips the shared flag and raises a request for the
// dryer; NO and CANCEL both close without doing either.
class UnitsSwitchDialog : public platform::CeDialog {
 public:
  UnitsSwitchDialog(QWidget* owner, core::PanelContext& context)
      : platform::CeDialog(kTemplate, owner), context_(context) {
    // Here si describes the units in use, so a true value selects the question about going to
    // English.
    const bool si = context.shared.derived.siUnits.load(std::memory_order_relaxed) != 0;
    setCaption(Tr(context.texts, si ? kTextToEnglishCaption : kTextToSiCaption));
    setControlText(kQuestion, Tr(context.texts, si ? kTextToEnglishQuestion : kTextToSiQuestion));
    setControlText(kYes, Tr(context.texts, kTextYes));
    setControlText(kNo, Tr(context.texts, kTextNo));
    setControlText(kCancel, Tr(context.texts, kTextCancel));
    centreOverOwner();
  }

 protected:
  void onCommand(int id) override {
    if (id == kYes) {
      // Here si is the new state: a flag of 0 makes it true and 1 is stored. The flag is read
      // again, not kept from the constructor.
      const bool si = context_.shared.derived.siUnits.load(std::memory_order_relaxed) == 0;
      context_.shared.derived.siUnits.store(si ? 1 : 0, std::memory_order_relaxed);
      // Going to SI passes the masks 0x80 and 0, going to English 0 and 0x80, so the request names
      // the one bit in either direction.
      link::RaiseSettingBits(context_.shared, link::ChangeRequest::kPanelOptions,
                             si ? kSiUnitsBit : 0, si ? 0 : kSiUnitsBit);
      accept();
    } else if (id == kNo || id == kCancel) {
      reject();
    }
    platform::CeDialog::onCommand(id);
  }

 private:
  core::PanelContext& context_;
};

}  // namespace

core::DialogMaker MakeUnitsSwitchDialog;
std::unique_ptr<platform::CeDialog> MakeUnitsSwitchDialog(QWidget* owner,
                                                          core::PanelContext& context) {
  return std::make_unique<UnitsSwitchDialog>(owner, context);
}

}  // namespace kelvor::dialogs
