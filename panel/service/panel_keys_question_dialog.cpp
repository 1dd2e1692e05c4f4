/*
 * Asks whether to swap the source of the metering roll speeds and flips one shared flag on Yes.
 * The constructor reads the flag to choose the wording, so the question offers the setting that is
 * not in force. The answers are routed by the base question dialog, and this class adds an action
 * for Yes alone.
 */
#include "panel/service/panel_keys_question_dialog.h"

#include "panel/kit/dialog_maker.h"
#include "panel/kit/panel_context.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"

namespace kelvor::service {
namespace {

using platform::ControlKind;

constexpr int kLine1 = 1456, kLine2 = 1457;
constexpr unsigned kTextScreenLine1 = 406;
constexpr unsigned kTextScreenLine2 = 407;
constexpr unsigned kTextScreenCaption = 408;
constexpr unsigned kTextKnobLine = 409;
constexpr unsigned kTextKnobCaption = 410;

// Both lines start empty because their wording depends on the flag; the constructor fills them.
constexpr platform::ControlTemplate kControls[] = {
    {kLine1, ControlKind::kCentredText, "", 8, 6, 280, 12},
    {kLine2, ControlKind::kCentredText, "", 8, 22, 280, 12},
    {kPanelKeysYes, ControlKind::kPushButton, "Yes", 30, 52, 70, 22, kit::kTextYes},
    {kPanelKeysNo, ControlKind::kPushButton, "No", 113, 52, 70, 22, kit::kTextNo},
    {kPanelKeysCancel, ControlKind::kPushButton, "CANCEL", 196, 52, 70, 22, kit::kTextCancel},
};
// The caption here is replaced in the constructor before the dialog is shown.
constexpr platform::DialogTemplate kTemplate{
    link::DialogId::kPanelKeys, 295, 89, "Dialog", "System", 8, kControls};

}  // namespace

PanelKeysQuestionDialog::PanelKeysQuestionDialog(QWidget* owner, link::LinkShared& shared,
                                                 language::LanguageTexts& texts)
    : kit::QuestionDialog(kTemplate, {kPanelKeysYes, kPanelKeysNo, kPanelKeysCancel}, owner, texts),
      shared_(shared) {
  // With the flag set the screen is in charge, so the knob texts are chosen. That question has one
  // line, and the second is cleared.
  const bool screen = shared_.meterRoll.panelKeys.load(std::memory_order_relaxed) != 0;
  setCaption(kit::Tr(texts, screen ? kTextKnobCaption : kTextScreenCaption));
  setControlText(kLine1, kit::Tr(texts, screen ? kTextKnobLine : kTextScreenLine1));
  setControlText(kLine2, screen ? QString() : kit::Tr(texts, kTextScreenLine2));
}

void PanelKeysQuestionDialog::onYes() {
  // Any nonzero value counts as set and becomes 0; zero becomes 1.
  shared_.meterRoll.panelKeys.store(
      shared_.meterRoll.panelKeys.load(std::memory_order_relaxed) ? 0 : 1,
      std::memory_order_relaxed);
  accept();
}

// Opened by number as well (the pictures of the panel's dialogs draw every one); the dialog
// that asks it builds its own.
kit::DialogMaker MakePanelKeysQuestion;
std::unique_ptr<platform::CeDialog> MakePanelKeysQuestion(QWidget* owner,
                                                          kit::PanelContext& context) {
  return std::make_unique<PanelKeysQuestionDialog>(owner, context.shared, context.texts);
}

}  // namespace kelvor::service
