/*
 * Selects how often the data logger takes a sample, and offers the way to the clear-table dialog.
 * The constructor marks the logger's current period, replacing an unsupported one first. A period
 * button changes the logger at once, while the settings and the registry key follow on accept.
 * Buttons, indicators and kSamplePeriods share one index from 0 to 3, which ties a click to its
 * mark and its minutes.
 */
#include "panel/logs/sample_period_dialog.h"

#include <QRadioButton>

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/radio_marks.h"
#include "panel/logs/status_chart_window.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/logging/data_logger.h"
#include "panel/model/logging/panel_settings.h"

namespace kelvor::logs {
namespace {

using platform::ControlKind;

// Must keep the order of kSamplePeriodButtons and kSamplePeriods, because position alone links an
// indicator to its period.
constexpr int kIndicators[4] = {1015, 1016, 1017, 1018};
constexpr int kSampleGroup = 1021;
constexpr int kOptionsGroup = 1022;

constexpr unsigned kTextTitle = 366, kTextGroup = 367, kTextFirstChoice = 368,
                   kTextAcceptExit = 350, kTextOptions = 372, kTextClearTable = 373;

constexpr platform::ControlTemplate kControls[] = {
    {kSampleGroup, ControlKind::kGroupBox, "Sample Time", 6, 4, 110, 104, kTextGroup},
    {kSamplePeriodButtons[0], ControlKind::kPushButton, "1 MINUTE", 30, 16, 80, 18,
     kTextFirstChoice + 0},
    {kSamplePeriodButtons[1], ControlKind::kPushButton, "5 MINUTE", 30, 38, 80, 18,
     kTextFirstChoice + 1},
    {kSamplePeriodButtons[2], ControlKind::kPushButton, "10 MINUTE", 30, 60, 80, 18,
     kTextFirstChoice + 2},
    {kSamplePeriodButtons[3], ControlKind::kPushButton, "15 MINUTE", 30, 82, 80, 18,
     kTextFirstChoice + 3},
    {kIndicators[0], ControlKind::kRadioButton, "", 14, 20, 10, 10},
    {kIndicators[1], ControlKind::kRadioButton, "", 14, 42, 10, 10},
    {kIndicators[2], ControlKind::kRadioButton, "", 14, 64, 10, 10},
    {kIndicators[3], ControlKind::kRadioButton, "", 14, 86, 10, 10},
    {kOptionsGroup, ControlKind::kGroupBox, "OPTIONS", 124, 4, 90, 44, kTextOptions},
    {kSamplePeriodClearTable, ControlKind::kPushButton, "CLEAR TABLE", 132, 18, 74, 20,
     kTextClearTable},
    {kSamplePeriodAccept, ControlKind::kPushButton, "ACCEPT / EXIT", 124, 84, 90, 24,
     kTextAcceptExit},
};

constexpr platform::DialogTemplate kTemplate{link::DialogId::kSamplePeriod,
                                             220,
                                             116,
                                             "Select Data Log Sample Time - 35",
                                             "System",
                                             8,
                                             kControls,
                                             kTextTitle};

// An owner of another type makes the cast null and the call does nothing, so the dialog also works
// without a chart behind it.
void RefreshChart(QWidget* owner) {
  if (auto* chart = qobject_cast<logs::StatusChartWindow*>(owner)) chart->Refresh();
}

}  // namespace

SamplePeriodDialog::SamplePeriodDialog(QWidget* owner, kit::PanelContext context)
    : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(context.texts)),
      context_(context),
      owner_(owner) {
  for (unsigned i = 0; i < 4; ++i) {
    auto* indicator = qobject_cast<QRadioButton*>(control(kIndicators[i]));
    kit::MakeIndicator(indicator);
    indicators_[i] = indicator;
  }

  // A period that is none of the four becomes 5 minutes, stored at once.
  const uint8_t period = context_.logger.samplePeriodMinutes();
  // -1 means no match. A period of 7 leaves it there and takes the fallback below, while a period
  // equal to kSamplePeriods[2] gives choice 2.
  int choice = -1;
  for (int i = 0; i < 4; ++i) {
    if (kSamplePeriods[i] == period) choice = i;
  }
  if (choice < 0) {
    // Index 1 is the 5 MINUTE row and has to agree with kFallbackSamplePeriod, or the mark would
    // show another period than the one set. Logger, settings and registry key are updated together
    // so that they hold the same value.
    choice = 1;
    context_.logger.SetSamplePeriodMinutes(kFallbackSamplePeriod);
    context_.settings.samplePeriodMinutes = kFallbackSamplePeriod;
    logging::StorePanelSetting(context_.settingsKey, logging::kTempDataLogSampleTime,
                               kFallbackSamplePeriod);
  }
  Mark(choice);
  // Runs after any fallback has been applied, so the chart is refreshed with the corrected period
  // in place.
  RefreshChart(owner_);
  centreOverOwner(0, -20);
}

void SamplePeriodDialog::Mark(int choice) {
  kit::MarkOnly(indicators_, choice);
}

int SamplePeriodDialog::markedChoice() const {
  return kit::MarkedChoice(indicators_);
}

void SamplePeriodDialog::onCommand(int id) {
  for (int i = 0; i < 4; ++i) {
    if (id == kSamplePeriodButtons[i]) {
      Mark(i);
      // Takes effect before accept: leaving the dialog another way keeps this period in the
      // logger, while the settings and the stored value still hold the earlier one.
      context_.logger.SetSamplePeriodMinutes(kSamplePeriods[i]);
    }
  }
  if (id == kSamplePeriodAccept) {
    const int marked = markedChoice();
    // The test for a negative mark has to come before the lookup, since -1 would index outside
    // kSamplePeriods.
    const uint8_t period = marked < 0 ? kFallbackSamplePeriod : kSamplePeriods[marked];
    context_.logger.SetSamplePeriodMinutes(period);
    // Follows the period change, so a countdown that starts from the logger's period gets the new
    // one.
    context_.logger.RestartShortTermCountdown();
    context_.settings.samplePeriodMinutes = period;
    logging::StorePanelSetting(context_.settingsKey, logging::kTempDataLogSampleTime, period);
    accept();
    // The chart is refreshed last, when the logger and the settings both hold the accepted period.
    RefreshChart(owner_);
  } else if (id == kSamplePeriodClearTable) {
    // The clear-table dialog gets this dialog's owner as its own. Its result is not looked at:
    // this dialog then closes with reject() whatever was chosen there, and nothing is written to
    // the settings on this path.
    kit::RunDialog(link::DialogId::kClearTable, owner_, context_);
    reject();
  }
  // Every id goes on to the base class, including those already handled above.
  platform::CeDialog::onCommand(id);
}

// Declares the function defined below through its function type; both signatures have to change
// together.
kit::DialogMaker MakeSamplePeriodDialog;
std::unique_ptr<platform::CeDialog> MakeSamplePeriodDialog(QWidget* owner,
                                                           kit::PanelContext& context) {
  return std::make_unique<SamplePeriodDialog>(owner, context);
}

}  // namespace kelvor::logs
