/*
 * Asks for confirmation before the short-term log is emptied. Yes clears the log, refreshes the
 * status chart and accepts; No and CANCEL both reject and leave the log untouched. Each control in
 * the template carries an English text and a text number, and the texts for the dialog come from
 * LanguageTexts.
 */
#include "panel/logs/clear_table_dialog.h"

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/panel_context.h"
#include "panel/logs/status_chart_window.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/logging/data_logger.h"

namespace kelvor::logs {
namespace {

using platform::ControlKind;

constexpr int kQuestion = 1034;
constexpr unsigned kTextTitle = 374, kTextQuestion = 375, kTextYes = 134, kTextNo = 135,
                   kTextCancel = 10;

constexpr platform::ControlTemplate kControls[] = {
    {kQuestion, ControlKind::kCentredText, "Clear all rows of the status chart?", 6, 10, 168, 20,
     kTextQuestion},
    {kClearTableYes, ControlKind::kPushButton, "Yes", 8, 40, 50, 18, kTextYes},
    {kClearTableNo, ControlKind::kPushButton, "No", 65, 40, 50, 18, kTextNo},
    {kClearTableCancel, ControlKind::kPushButton, "CANCEL", 122, 40, 50, 18, kTextCancel},
};

constexpr platform::DialogTemplate kTemplate{
    link::DialogId::kClearTable, 180, 66, "CLEAR TABLE", "System", 8, kControls, kTextTitle};

}  // namespace

ClearTableDialog::ClearTableDialog(QWidget* owner, language::LanguageTexts& texts,
                                   logging::ShortTermLog& log)
    : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(texts)), log_(log), owner_(owner) {
  centreOverOwner();
}

void ClearTableDialog::onCommand(int id) {
  if (id == kClearTableYes) {
    log_.ClearShortTermLog();
    // The cast gives null when the owner is not a status chart; the log is cleared all the same.
    // Clearing comes first so that the refresh finds the rows gone.
    if (auto* chart = qobject_cast<logs::StatusChartWindow*>(owner_)) chart->Refresh();
    accept();
  } else if (id == kClearTableNo || id == kClearTableCancel) {
    reject();
  }
  platform::CeDialog::onCommand(id);
}

// Declares the maker through the shared function type. A definition with other parameters would be
// a separate overload and leave this one undefined.
kit::DialogMaker MakeClearTableDialog;
std::unique_ptr<platform::CeDialog> MakeClearTableDialog(QWidget* owner,
                                                         kit::PanelContext& context) {
  return std::make_unique<ClearTableDialog>(owner, context.texts, context.logger.shortTermLog());
}

}  // namespace kelvor::logs
