/*
 * Lets the operator choose the graph's time scale with four buttons, each paired with an
 * indicator. The indicators hold the pending choice: a button only moves the mark, and accepting
 * reads it back, writes it to the settings and the registry key, refreshes the owning graph and
 * closes the dialog.
 */
#include "panel/logs/graph_setup_dialog.h"

#include <QRadioButton>

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/panel_context.h"
#include "panel/kit/radio_marks.h"
#include "panel/logs/graph_window.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/logging/panel_settings.h"

namespace kelvor::logs {
namespace {

using platform::ControlKind;

// Same order as kGraphSetupHourButtons. The shared index is also the stored scale value, so 2
// means 4 hours.
constexpr int kIndicators[4] = {1005, 1006, 1007, 1008};

constexpr platform::ControlTemplate kControls[] = {
    {kGraphSetupHourButtons[0], ControlKind::kPushButton, "1 HOUR", 30, 8, 80, 18,
     kTextGraphScaleFirst + 0},
    {kGraphSetupHourButtons[1], ControlKind::kPushButton, "2 HOURS", 30, 30, 80, 18,
     kTextGraphScaleFirst + 1},
    {kGraphSetupHourButtons[2], ControlKind::kPushButton, "4 HOURS", 30, 52, 80, 18,
     kTextGraphScaleFirst + 2},
    {kGraphSetupHourButtons[3], ControlKind::kPushButton, "8 HOUR", 30, 74, 80, 18,
     kTextGraphScaleFirst + 3},
    {kIndicators[0], ControlKind::kRadioButton, "", 14, 12, 10, 10},
    {kIndicators[1], ControlKind::kRadioButton, "", 14, 34, 10, 10},
    {kIndicators[2], ControlKind::kRadioButton, "", 14, 56, 10, 10},
    {kIndicators[3], ControlKind::kRadioButton, "", 14, 78, 10, 10},
    {kGraphSetupAccept, ControlKind::kPushButton, "ACCEPT/EXIT", 20, 100, 90, 20, kTextAcceptExit},
};

constexpr platform::DialogTemplate kTemplate{
    link::DialogId::kGraphSetup, 130, 128, "GRAPH SETUP - 25", "System", 8, kControls,
    kTextGraphSetupTitle};

}  // namespace

GraphSetupDialog::GraphSetupDialog(QWidget* owner, language::LanguageTexts& texts,
                                   logging::PanelSettings& settings,
                                   const platform::RegistryKey& settingsKey)
    : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(texts)),
      settings_(settings),
      settingsKey_(settingsKey),
      owner_(owner) {
  for (unsigned i = 0; i < 4; ++i) {
    auto* indicator = qobject_cast<QRadioButton*>(control(kIndicators[i]));
    kit::MakeIndicator(indicator);
    indicators_[i] = indicator;
  }
  // There are four indicators, so a larger stored value such as 7 falls back to 0, one hour. This
  // corrects the setting in memory; the stored value changes on accept.
  if (settings_.graphHorizontalScale > 3) settings_.graphHorizontalScale = 0;
  Mark(settings_.graphHorizontalScale);
  centreOverOwner();
}

void GraphSetupDialog::Mark(int scale) {
  kit::MarkOnly(indicators_, scale);
}

int GraphSetupDialog::markedScale() const {
  return kit::MarkedChoice(indicators_);
}

void GraphSetupDialog::onCommand(int id) {
  // The settings stay untouched here, so a choice that is not accepted leaves the scale as it was.
  for (int i = 0; i < 4; ++i) {
    if (id == kGraphSetupHourButtons[i]) Mark(i);
  }
  if (id == kGraphSetupAccept) {
    const int marked = markedScale();
    // No mark (-1) counts as scale 0; a plain cast to uint8_t would turn it into 255. The setting
    // is assigned before the refresh below, because the graph reads its scale from the settings
    // when it paints.
    settings_.graphHorizontalScale = static_cast<uint8_t>(marked < 0 ? 0 : marked);
    logging::StorePanelSetting(settingsKey_, logging::kGraphHorizontalScale,
                               settings_.graphHorizontalScale);
    // With an owner that is not a GraphWindow the cast gives null, and the scale is stored without
    // a repaint.
    if (auto* graph = qobject_cast<logs::GraphWindow*>(owner_)) graph->Refresh();
    accept();
  }
  platform::CeDialog::onCommand(id);
}

// DialogMaker is a function type, so this declares the function defined below, not a variable. The
// parameters must stay identical, or the definition becomes a separate overload.
kit::DialogMaker MakeGraphSetupDialog;
std::unique_ptr<platform::CeDialog> MakeGraphSetupDialog(QWidget* owner,
                                                         kit::PanelContext& context) {
  return std::make_unique<GraphSetupDialog>(owner, context.texts, context.settings,
                                            context.settingsKey);
}

}  // namespace kelvor::logs
