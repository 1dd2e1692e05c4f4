// The metering roll reverse option: turns bit 4 of the metering roll options byte on or off.
#include "panel/kit/dialog_maker.h"
#include "panel/kit/panel_context.h"
#include "panel/kit/question_dialog.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"

namespace kelvor::setup {
namespace {

constexpr unsigned kTextCaption = 138;
constexpr unsigned kTextTurnOn = 139;
constexpr unsigned kTextTurnOff = 140;

constexpr int kYes = 1383;
constexpr int kNo = 1384;
constexpr int kCancel = 1385;
constexpr int kQuestion = 1386;

// The question gets no text number here, since its wording depends on the dryer's state and is set
// by the constructor.
constexpr platform::ControlTemplate kControls[] =
    KELVOR_SMALL_QUESTION_CONTROLS(kQuestion, platform::kNoText, kYes, kNo, kCancel);
constexpr platform::DialogTemplate kTemplate{link::DialogId::kMeterRollReverse,
                                             220,
                                             80,
                                             "METERING ROLL REVERSE",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

// A yes/no/cancel question whose Yes flips the present state. The wording tells which way: it
// offers to turn the reverse off when it is active and on when it is not.
class MeterRollReverseDialog : public kit::QuestionDialog {
 public:
  MeterRollReverseDialog(QWidget* owner, kit::PanelContext& context)
      : kit::QuestionDialog(kTemplate, {kYes, kNo, kCancel}, owner, context.texts),
        shared_(context.shared) {
    setControlText(kQuestion, kit::Tr(texts(), Active() ? kTextTurnOff : kTextTurnOn));
  }

 protected:
  void onYes() override {
    const bool active = Active();
    // Exactly one of the two masks is nonzero. With the reverse active the bit goes into the last
    // mask, to be cleared; otherwise it goes into the first, to be set. The other options in the
    // byte are not named in the request.
    link::RaiseSettingBits(shared_, link::ChangeRequest::kMeteringRollOptions,
                           active ? 0 : link::status::kMeterRollReversed,
                           active ? link::status::kMeterRollReversed : 0);
    accept();
  }

 private:
  // Looks at the status image on each call instead of keeping a copy, so onYes decides by the
  // state at the time of the press.
  bool Active() const { return link::StatusView(shared_.image).MeterRollReversed(); }
  link::LinkShared& shared_;
};

}  // namespace

kit::DialogMaker MakeMeterRollReverseDialog;
std::unique_ptr<platform::CeDialog> MakeMeterRollReverseDialog(QWidget* owner,
                                                               kit::PanelContext& context) {
  return std::make_unique<MeterRollReverseDialog>(owner, context);
}

}  // namespace kelvor::setup
