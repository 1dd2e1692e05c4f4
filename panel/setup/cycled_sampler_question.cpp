/*
 * Asks the operator a Yes, No or Cancel question and keeps the reply for whoever opened it. The
 * template supplies the layout and text numbers, and the constructor passes the three button ids
 * to the base class. The stored answer starts empty and is filled by the Yes or No handler, so the
 * opener reads it after exec() returns and takes an empty one as no decision.
 */
#include "panel/setup/cycled_sampler_question.h"

#include "panel/kit/dialog_maker.h"
#include "panel/kit/panel_context.h"
#include "panel/model/link/dialog_ids.h"

namespace kelvor::setup {
namespace {

using platform::ControlKind;

constexpr unsigned kTextCaption = 388;
constexpr unsigned kTextQuestion = 389;

constexpr platform::ControlTemplate kControls[] = {
    {kCycledSamplerLine, ControlKind::kCentredText, "", 10, 10, 220, 30, kTextQuestion},
    {kCycledSamplerYes, ControlKind::kPushButton, "Yes", 20, 50, 60, 20, kit::kTextYes},
    {kCycledSamplerNo, ControlKind::kPushButton, "No", 90, 50, 60, 20, kit::kTextNo},
    {kCycledSamplerCancel, ControlKind::kPushButton, "CANCEL", 160, 50, 60, 20, kit::kTextCancel},
};
constexpr platform::DialogTemplate kTemplate{link::DialogId::kCycledSampler,
                                             240,
                                             80,
                                             "CYCLED SAMPLER",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

}  // namespace

CycledSamplerQuestion::CycledSamplerQuestion(QWidget* owner, language::LanguageTexts& texts)
    : kit::QuestionDialog(kTemplate, {kCycledSamplerYes, kCycledSamplerNo, kCycledSamplerCancel},
                          owner, texts) {}

// The answer is stored before accept() closes the dialog, so it is in place when exec() returns to
// the caller.
void CycledSamplerQuestion::onYes() {
  answer_ = true;
  accept();
}

// Opened by number as well (the pictures of the panel's dialogs draw every one); the dialog
// that asks it builds its own.
kit::DialogMaker MakeCycledSamplerQuestion;
std::unique_ptr<platform::CeDialog> MakeCycledSamplerQuestion(QWidget* owner,
                                                              kit::PanelContext& context) {
  return std::make_unique<CycledSamplerQuestion>(owner, context.texts);
}

}  // namespace kelvor::setup
