// The temperature scale question: switch between English and SI units. The panel shows the new
// units at once; the dryer learns them through bit 7 of the panel options byte.
#include "panel/kit/dialog_maker.h"
#include "panel/kit/panel_context.h"
#include "panel/kit/question_dialog.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_bits.h"

namespace kelvor::setup {
namespace {

// The direction in the name is the scale offered, so 132 and 133 are shown while English units are
// in use.
constexpr unsigned kTextToSiCaption = 132;
constexpr unsigned kTextToSiQuestion = 133;
constexpr unsigned kTextToEnglishCaption = 136;
constexpr unsigned kTextToEnglishQuestion = 137;

constexpr int kYes = 1379;
constexpr int kCancel = 1380;
constexpr int kNo = 1381;
constexpr int kQuestion = 1382;

constexpr platform::ControlTemplate kControls[] =
    KELVOR_SMALL_QUESTION_CONTROLS(kQuestion, platform::kNoText, kYes, kNo, kCancel);
constexpr platform::DialogTemplate kTemplate{
    link::DialogId::kUnitsSwitch, 220, 80, "UNITS", "System", 8, kControls};

class UnitsSwitchDialog : public kit::QuestionDialog {
 public:
  // The three button ids go both into the control table and to the base class, so a change to one
  // has to reach both. The shared link data is held by reference and must outlive the dialog.
  UnitsSwitchDialog(QWidget* owner, kit::PanelContext& context)
      : kit::QuestionDialog(kTemplate, {kYes, kNo, kCancel}, owner, context.texts),
        shared_(context.shared) {
    // Read once, so that the caption and the question speak of the same direction.
    const bool si = SiUnits();
    setCaption(kit::Tr(texts(), si ? kTextToEnglishCaption : kTextToSiCaption));
    setControlText(kQuestion, kit::Tr(texts(), si ? kTextToEnglishQuestion : kTextToSiQuestion));
  }

 protected:
  void onYes() override {
    // The new scale is the opposite of the stored flag. From English, with 0 stored, si becomes
    // true, 1 is stored and the masks are kSiUnits and 0; from SI, 0 is stored and the two masks
    // change places.
    const bool si = !SiUnits();
    shared_.derived.siUnits.store(si ? 1 : 0, std::memory_order_relaxed);
    link::RaiseSettingBits(shared_, link::ChangeRequest::kPanelOptions,
                           si ? link::status::kSiUnits : 0, si ? 0 : link::status::kSiUnits);
    accept();
  }

 private:
  bool SiUnits() const { return shared_.derived.siUnits.load(std::memory_order_relaxed) != 0; }
  link::LinkShared& shared_;
};

}  // namespace

// DialogMaker is a function type, so this declares a function, not a variable, and the definition
// below must keep its signature.
kit::DialogMaker MakeUnitsSwitchDialog;
std::unique_ptr<platform::CeDialog> MakeUnitsSwitchDialog(QWidget* owner,
                                                          kit::PanelContext& context) {
  return std::make_unique<UnitsSwitchDialog>(owner, context);
}

}  // namespace kelvor::setup
