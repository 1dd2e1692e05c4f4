/*
 * Offers the two drying modes and leads on to the setup dialog of the one chosen. The constructor
 * takes working copies of the mode, dual mode and drying criteria bytes, and the button commands
 * edit those copies. Pressing a mode button requests the matching moisture control and dual mode
 * bytes at once, while the mode byte waits for RaiseChanged, which runs on ACCEPT and before the
 * setup dialog opens. Refresh brings the marks and the staged batch controls into line with the
 * working mode and the dryer family, after commands and on status changes.
 */
#include "panel/setup/drying_mode_dialog.h"

#include <QPushButton>

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/panel_context.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/rules/drying_setup_rules.h"
#include "panel/resources/held_language_bitmaps.h"
#include "panel/setup/continuous_flow_setup_dialog.h"
#include "panel/setup/drying_dialog_support.h"
#include "panel/setup/staged_batch_setup_dialog.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::setup {
namespace {

namespace status = link::status;
using link::ChangeRequest;
using platform::ControlKind;

// Text 6 is the unload parameters caption; 5 holds this dialog's own caption.
constexpr unsigned kTextCaption = 5;
constexpr unsigned kTextContinuousFlow = 1;
constexpr unsigned kTextStagedBatch = 2;
constexpr unsigned kTextHelp = 3;
constexpr unsigned kTextAccept = 4;
constexpr unsigned kTextHelpCaption = 358;
constexpr int kBitmapMoistureControlSetup = 24;

// Each mode has a push button that carries the command and a radio button beside it that shows the
// state. The owner-drawn setup button names no text number, because a language picture takes the
// place of its caption.
constexpr platform::ControlTemplate kControls[] = {
    {kDryingModeContinuousFlow, ControlKind::kPushButton, "CONTINUOUS FLOW", 8, 8, 112, 24,
     kTextContinuousFlow},
    {kDryingModeContinuousFlowMark, ControlKind::kRadioButton, "CONTINUOUS FLOW", 126, 14, 112, 12,
     kTextContinuousFlow},
    {kDryingModeStagedBatch, ControlKind::kPushButton, "STAGED BATCH", 8, 38, 112, 24,
     kTextStagedBatch},
    {kDryingModeStagedBatchMark, ControlKind::kRadioButton, "STAGED BATCH", 126, 44, 112, 12,
     kTextStagedBatch},
    {kDryingModeMoistureControlSetup, ControlKind::kOwnerDrawButton, "MOISTURE CONTROL SETUP", 8,
     70, 100, 29},
    {kDryingModeHelp, ControlKind::kPushButton, "HELP", 120, 108, 56, 20, kTextHelp},
    {kDryingModeAccept, ControlKind::kPushButton, "ACCEPT", 180, 108, 56, 20, kTextAccept},
};
constexpr platform::DialogTemplate kTemplate{link::DialogId::kDryingMode,
                                             244,
                                             134,
                                             "Drying Mode Selection - 07",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

class DryingModeDialog : public platform::CeDialog {
 public:
  DryingModeDialog(QWidget* owner, kit::PanelContext& context)
      : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(context.texts)),
        context_(context),
        mode_(StartingByte(context.shared, ChangeRequest::kDryingMode)),
        dualMode_(StartingByte(context.shared, ChangeRequest::kDualMode)),
        criteria_(StartingByte(context.shared, ChangeRequest::kDryingCriteria)) {
    language::LanguageTexts& texts = context.texts;
    MakeIndicators(*this, {kDryingModeContinuousFlowMark, kDryingModeStagedBatchMark});
    auto* setup = qobject_cast<QPushButton*>(control(kDryingModeMoistureControlSetup));
    language::HoldLanguageBitmap(texts, setup, kBitmapMoistureControlSetup,
                                 [setup](const QImage& picture) {
                                   // Without a picture the button keeps its caption, so it never
                                   // ends up blank.
                                   if (picture.isNull()) return;
                                   setup->setText(QString());
                                   setup->setIcon(QPixmap::fromImage(picture));
                                   // The icon is four pixels smaller than the button both ways,
                                   // which leaves room for the button's edge.
                                   setup->setIconSize(setup->size() - QSize(4, 4));
                                 });
    Refresh();
    centreOverOwner(0, -20);
  }

  // A status change can bring another dryer family, so the permission for staged batch is checked
  // again. The working copies are not reloaded, so a choice not yet accepted survives unless
  // staged batch is no longer allowed.
  void statusChanged() override {
    Refresh();
    platform::CeDialog::statusChanged();
  }

 protected:
  void onCommand(int id) override {
    switch (id) {
      case kDryingModeContinuousFlow:
        ChooseMode(0, kDualModeClearedByContinuousFlow, rules::drying::kTemperatureTwoSpeed);
        break;
      case kDryingModeStagedBatch:
        // The family is read again at the press, because the button's enabled state dates from the
        // last Refresh.
        if (!StagedBatchAllowed()) break;
        ChooseMode(1, link::status::kDualModeClearedByModeChoice, rules::drying::kBatchMoisture);
        break;
      case kDryingModeHelp:
        kit::ShowHelpText(this, context_.texts, "DryingModeSelectionHelp.txt", kTextHelpCaption);
        break;
      case kDryingModeAccept:
        RaiseChanged();
        accept();
        break;
      case kDryingModeMoistureControlSetup:
        OpenModeSetup();
        break;
      default:
        break;
    }
    // ACCEPT closes the dialog within the switch, so the redraw is skipped once it no longer
    // shows.
    if (isVisible()) Refresh();
    platform::CeDialog::onCommand(id);
  }

 private:
  // Continuous flow drops the dual plenum bit on top of the bits that staged batch clears.
  static constexpr uint8_t kDualModeClearedByContinuousFlow =
      link::status::kDualPlenumMode | link::status::kDualModeClearedByModeChoice;

  uint8_t Image(size_t offset) const { return context_.shared.image.Get(offset); }
  bool StagedBatchAllowed() const {
    return (Image(status::kDryerFamily) & link::status::kFamilyDescribedByModel) == 0;
  }

  // The mode's control scheme and plenum bits go to the dryer at once; the mode itself on ACCEPT.
  void ChooseMode(uint8_t mode, uint8_t dualModeCleared, uint8_t moistureControl) {
    mode_ = mode;
    // Only the named bits are cleared: 0x07 with 0x05 to clear gives 0x02. The cast is needed
    // because ~ works on an int.
    dualMode_ = static_cast<uint8_t>(dualMode_ & ~dualModeCleared);
    link::RaiseChangeRequest(context_.shared, ChangeRequest::kMoistureControl,
                             {&moistureControl, 1});
    link::RaiseChangeRequest(context_.shared, ChangeRequest::kDualMode, {&dualMode_, 1});
  }

  void RaiseChanged() {
    RaiseIfChanged(context_.shared, ChangeRequest::kDryingMode, mode_);
    RaiseIfChanged(context_.shared, ChangeRequest::kDualMode, dualMode_);
    RaiseIfChanged(context_.shared, ChangeRequest::kDryingCriteria, criteria_);
  }

  void OpenModeSetup() {
    // The chosen mode is requested before its setup dialog runs, so going on to the setup commits
    // the choice just as ACCEPT does.
    RaiseChanged();
    const int setup =
        mode_ == 0 ? link::DialogId::kContinuousFlowSetup : link::DialogId::kStagedBatchSetup;
    // Centred over the setup menu like this dialog, not over this smaller one.
    kit::RunDialog(setup, parentWidget() ? parentWidget() : this, context_);
  }

  // A family without staged batch keeps the dryer in continuous flow.
  void Refresh() {
    const bool batchAllowed = StagedBatchAllowed();
    // The working copy itself is reset, not just the mark, so a later RaiseChanged works with 0 as
    // well.
    if (!batchAllowed) mode_ = 0;
    EnableControls(*this, {kDryingModeStagedBatch, kDryingModeStagedBatchMark}, batchAllowed);
    Mark(*this, kDryingModeContinuousFlowMark, mode_ == 0);
    Mark(*this, kDryingModeStagedBatchMark, mode_ != 0);
  }

  kit::PanelContext& context_;
  // 0 is continuous flow; any other value is treated as staged batch.
  uint8_t mode_;
  uint8_t dualMode_;
  uint8_t criteria_;
};

}  // namespace

// Declares the function through the shared maker type, so a definition with the same parameters
// but another return type fails to compile.
kit::DialogMaker MakeDryingModeDialog;
std::unique_ptr<platform::CeDialog> MakeDryingModeDialog(QWidget* owner,
                                                         kit::PanelContext& context) {
  return std::make_unique<DryingModeDialog>(owner, context);
}

}  // namespace kelvor::setup
