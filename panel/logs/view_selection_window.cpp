#include "panel/logs/view_selection_window.h"

#include <cstdio>

#include "panel/kit/navigator.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_view.h"
#include "panel/model/logging/panel_settings.h"
#include "platform/process_start.h"
#include "platform/widgets/message_box.h"

namespace kelvor::logs {
namespace {

using kit::LanguagePicture;

const char kNotPermittedCaption[] = " REQUESTED FUNCTION NOT PERMITTED";

void ShowChart(kit::MenuWindow& menu) {
  static_cast<ViewSelectionWindow&>(menu).ChooseView(false);
}
void ShowGraph(kit::MenuWindow& menu) {
  static_cast<ViewSelectionWindow&>(menu).ChooseView(true);
}

void OpenManuals(kit::MenuWindow& menu) {
  menu.hide();
  std::string error;
  const auto folder = menu.context().texts.fs().Resolve(kManualsFolder);
  if (!folder || !platform::StartShell(*folder, &error)) {
    std::fprintf(stderr, "KelvorDryer: manuals: %s\n", error.c_str());
    platform::ShowMessageBox(&menu, " Trying to Open Manuals",
                             " Could not execute Explorer Program!", platform::BoxButtons::kOk);
  }
}

// The selection makes way for the dialog, which opens over the main screen.
void OpenOverMainScreen(kit::MenuWindow& menu, int resource) {
  menu.hide();
  menu.context().navigator->OpenDialog(resource, nullptr);
}
void OpenShutdownHistory(kit::MenuWindow& menu) {
  OpenOverMainScreen(menu, link::DialogId::kHistoryWindow);
}
void OpenSoftwareInformation(kit::MenuWindow& menu) {
  OpenOverMainScreen(menu, link::DialogId::kSoftwareInfo);
}

void Close(kit::MenuWindow& menu) {
  menu.hide();
}

constexpr int Id(ViewButton b) {
  return static_cast<int>(b);
}

// The software information button carries the history button's window name, as it always has.
// clang-format off
const kit::MenuRow kRows[] = {
    // button                              place               picture              text                 target
    {Id(ViewButton::kChart),               {10, 10, 200, 50},  LanguagePicture{42}, "CHART VIEW BUTTON", ShowChart},
    {Id(ViewButton::kGraph),               {10, 70, 200, 50},  LanguagePicture{43}, "GRAPH VIEW BUTTON", ShowGraph},
    {Id(ViewButton::kManuals),             {10, 130, 200, 50}, LanguagePicture{44}, "MANUALS BUTTON",    OpenManuals},
    {Id(ViewButton::kHistory),             {230, 10, 200, 50}, LanguagePicture{45}, "HISTORY BUTTON",    OpenShutdownHistory},
    {Id(ViewButton::kSoftwareInformation), {230, 70, 200, 50}, LanguagePicture{46}, "HISTORY BUTTON",    OpenSoftwareInformation},
    {Id(ViewButton::kExit),                {151, 190, 158, 41}, LanguagePicture{41}, "EXIT VIEW BUTTON", Close},
};
// clang-format on

}  // namespace

ViewSelectionWindow::ViewSelectionWindow(QWidget* parent, const main_screen::WindowPlace& place,
                                         kit::PanelContext& context, ViewSelectionActions actions)
    : kit::MenuWindow(parent, place.className, place.caption, place.place, place.style, context,
                      {kTextViewSelectionCaption, kRows}),
      actions_(std::move(actions)) {
  // Unlike the setup menus, the selection takes its caption in the operator's language only
  // once it is shown.
  setCaption(place.caption);
}

void ViewSelectionWindow::ChooseView(bool graph) {
  kit::PanelContext& c = context();
  // The dryer hears of the choice even when batch drying keeps the windows as they are. The
  // other bits of the byte go out as the dryer holds them.
  link::RaiseSettingBits(c.shared, link::ChangeRequest::kPanelOptions,
                         graph ? link::status::kGraphView : 0,
                         graph ? 0 : link::status::kGraphView);
  if (link::StatusView(c.shared.image).DryingMode() != 0) {
    platform::ShowMessageBox(this,
                             graph ? "Graph is not available in Batch Drying."
                                   : "Status Chart is not available in Batch Drying.",
                             kNotPermittedCaption, platform::BoxButtons::kOk);
    return;
  }
  if (actions_.showView) actions_.showView(graph);
  hide();
  c.state.graphView = graph ? 1 : 0;
  c.settings.screenViewSelection = graph ? 1 : 0;
  logging::StorePanelSetting(c.settingsKey, logging::kScreenViewSelection,
                             c.settings.screenViewSelection);
}

}  // namespace kelvor::logs
