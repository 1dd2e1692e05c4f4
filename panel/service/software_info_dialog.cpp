/*
 * Shows a page of program and system facts, part of it fixed and part of it live. The constructor
 * writes the version line once and then calls Refresh, which rewrites the time, date and memory
 * lines and can be called again while the dialog is open. The clock is passed in, so the times
 * shown come from the same source as the panel's own. Texts and clock are held by reference and
 * must outlive the dialog.
 */
#include "panel/service/software_info_dialog.h"

#include "common/version.h"
#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/panel_context.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/dialog_ids.h"
#include "platform/clock.h"
#include "platform/memory_status.h"

namespace kelvor::service {
namespace {

using platform::ControlKind;

constexpr unsigned kTextInfoCaption = 422;
constexpr unsigned kTextSoftwareVersion = 423;
constexpr unsigned kTextTotalMemory = 424;
constexpr unsigned kTextFreeMemory = 425;
constexpr unsigned kTextProgramName = 426;
constexpr unsigned kTextExit = 145;

// The first five lines are empty because the code composes them. The name line is taken whole from
// the language texts by its number.
constexpr platform::ControlTemplate kControls[] = {
    {kSoftwareInfoVersionLine, ControlKind::kCentredText, "", 5, 6, 215, 10},
    {kSoftwareInfoTimeLine, ControlKind::kCentredText, "", 5, 18, 215, 10},
    {kSoftwareInfoDateLine, ControlKind::kCentredText, "", 5, 30, 215, 10},
    {kSoftwareInfoTotalMemoryLine, ControlKind::kCentredText, "", 5, 42, 215, 10},
    {kSoftwareInfoFreeMemoryLine, ControlKind::kCentredText, "", 5, 54, 215, 10},
    {kSoftwareInfoNameLine, ControlKind::kCentredText, "", 5, 66, 215, 10, kTextProgramName},
    {kSoftwareInfoExit, ControlKind::kPushButton, "EXIT", 77, 82, 70, 18, kTextExit},
};

constexpr platform::DialogTemplate kTemplate{link::DialogId::kSoftwareInfo,
                                             225,
                                             107,
                                             " SYSTEM INFORMATION / SOFTWARE VERSION - 32",
                                             "System",
                                             8,
                                             kControls,
                                             kTextInfoCaption};

}  // namespace

SoftwareInfoDialog::SoftwareInfoDialog(QWidget* owner, language::LanguageTexts& texts,
                                       const platform::Clock& clock)
    : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(texts)),
      texts_(texts),
      clock_(clock) {
  // The version cannot change while the program runs, so this line is left out of Refresh.
  setControlText(kSoftwareInfoVersionLine,
                 QString("%1: %2").arg(kit::Tr(texts_, kTextSoftwareVersion), ProgramVersion()));
  // Without this call the time, date and memory lines would stay blank until the first outside
  // refresh.
  Refresh();
  centreOverOwner(0, -20);
}

void SoftwareInfoDialog::Refresh() {
  // One reading serves both lines, so the time and the date cannot fall on different sides of
  // midnight.
  const platform::LocalTime now = clock_.Now();
  // In these pictures h is the hour on a 12-hour clock without a leading zero, tt the AM or PM
  // mark, and quoted parts are copied as they are: 15:04:09 reads 3:04:09 PM.
  setControlText(kSoftwareInfoTimeLine,
                 QString::fromStdString(platform::FormatTimePicture("h':'mm':'ss tt", now)));
  setControlText(kSoftwareInfoDateLine,
                 QString::fromStdString(platform::FormatTimePicture("dddd  MMM dd',' yyy", now)));
  // 64-bit figures: a panel with more than 2 GB printed them negative as 32-bit numbers.
  const platform::MemoryStatus memory = platform::ReadMemoryStatus();
  // The translated label and the figure are joined here on every refresh, since the control holds
  // the whole line as one text.
  setControlText(kSoftwareInfoTotalMemoryLine,
                 QString("%1: %2 Bytes")
                     .arg(kit::Tr(texts_, kTextTotalMemory))
                     .arg(static_cast<qulonglong>(memory.totalVirtual())));
  setControlText(kSoftwareInfoFreeMemoryLine,
                 QString("%1: %2 Bytes")
                     .arg(kit::Tr(texts_, kTextFreeMemory))
                     .arg(static_cast<qulonglong>(memory.availablePhysical)));
}

void SoftwareInfoDialog::onCommand(int id) {
  // EXIT is the one command handled here; the base handler then receives it like any other id.
  if (id == kSoftwareInfoExit) accept();
  platform::CeDialog::onCommand(id);
}

// Declares the maker through the shared function type; the definition below has to match it
// exactly to be the same function.
kit::DialogMaker MakeSoftwareInfoDialog;
std::unique_ptr<platform::CeDialog> MakeSoftwareInfoDialog(QWidget* owner,
                                                           kit::PanelContext& context) {
  return std::make_unique<SoftwareInfoDialog>(owner, context.texts, context.clock);
}

}  // namespace kelvor::service
