#include "panel/logs/view_selection_window.h"

#include <cstdio>

#include "panel/model/language/language_texts.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"
#include "panel/model/logging/panel_settings.h"
#include "panel/resources/language_bitmap.h"
#include "platform/process_start.h"
#include "platform/widgets/bitmap_button.h"
#include "platform/widgets/message_box.h"

namespace kelvor::views {
namespace {

struct ButtonSpec {
  ViewButton button;
  const char* name;
  QRect place;
  int bitmap;  // language bitmap number
};
// The software information button carries the history button's window name, as it always has.
const ButtonSpec kButtons[] = {
    {ViewButton::kChart, "CHART VIEW BUTTON", {10, 10, 200, 50}, 42},
    {ViewButton::kGraph, "GRAPH VIEW BUTTON", {10, 70, 200, 50}, 43},
    {ViewButton::kManuals, "MANUALS BUTTON", {10, 130, 200, 50}, 44},
    {ViewButton::kHistory, "HISTORY BUTTON", {230, 10, 200, 50}, 45},
    {ViewButton::kSoftwareInformation, "HISTORY BUTTON", {230, 70, 200, 50}, 46},
    {ViewButton::kExit, "EXIT VIEW BUTTON", {151, 190, 158, 41}, 41},
};

const char kNotPermittedCaption[] = " REQUESTED FUNCTION NOT PERMITTED";

}  // namespace

ViewSelectionWindow::ViewSelectionWindow(QWidget* parent, const screens::WindowPlace& place,
                                         kit::PanelContext context, ViewSelectionActions actions)
    : platform::CeWindow(parent, place.className, place.caption, place.place, place.style),
      context_(context),
      actions_(std::move(actions)) {
  const QPoint client = clientRect().topLeft();
  for (const ButtonSpec& spec : kButtons) {
    auto* b = new platform::BitmapButton(this, static_cast<int>(spec.button), spec.name,
                                         spec.place.translated(client));
    b->setObjectName(spec.name);
    b->setPicture(language::LoadLanguageBitmap(context_.texts, spec.bitmap));
    connect(b, &platform::BitmapButton::command, this,
            [this](int id) { Press(static_cast<ViewButton>(id)); });
    buttons_[static_cast<size_t>(spec.button)] = b;
  }
}

void ViewSelectionWindow::showEvent(QShowEvent* event) {
  setCaption(QString::fromStdU16String(context_.texts.Text(kTextViewSelectionCaption)));
  platform::CeWindow::showEvent(event);
}

void ViewSelectionWindow::ChooseView(bool graph) {
  // The dryer hears of the choice even when batch drying keeps the windows as they are. The
  // other bits of the byte go out as the dryer holds them.
  link::RaiseSettingBits(context_.shared, link::ChangeRequest::kPanelOptions,
                         graph ? link::status::kGraphView : 0,
                         graph ? 0 : link::status::kGraphView);
  if (link::StatusView(context_.shared.image).DryingMode() != 0) {
    platform::ShowMessageBox(this,
                             graph ? "Graph is not available in Batch Drying."
                                   : "Status Chart is not available in Batch Drying.",
                             kNotPermittedCaption, platform::BoxButtons::kOk);
    return;
  }
  if (actions_.showView) actions_.showView(graph);
  hide();
  context_.state.graphView = graph ? 1 : 0;
  context_.settings.screenViewSelection = graph ? 1 : 0;
  logging::StorePanelSetting(context_.settingsKey, logging::kScreenViewSelection,
                             context_.settings.screenViewSelection);
}

void ViewSelectionWindow::Press(ViewButton button) {
  switch (button) {
    case ViewButton::kChart:
      ChooseView(false);
      break;
    case ViewButton::kGraph:
      ChooseView(true);
      break;
    case ViewButton::kManuals: {
      hide();
      std::string error;
      const auto folder = context_.texts.fs().Resolve(kManualsFolder);
      if (!folder || !platform::StartShell(*folder, &error)) {
        std::fprintf(stderr, "KelvorDryer: manuals: %s\n", error.c_str());
        platform::ShowMessageBox(this, " Trying to Open Manuals",
                                 " Could not execute Explorer Program!", platform::BoxButtons::kOk);
      }
      break;
    }
    case ViewButton::kHistory:
      hide();
      if (actions_.openDialog) actions_.openDialog(link::DialogId::kHistoryWindow);
      break;
    case ViewButton::kSoftwareInformation:
      hide();
      if (actions_.openDialog) actions_.openDialog(link::DialogId::kSoftwareInfo);
      break;
    case ViewButton::kExit:
      hide();
      break;
  }
}

}  // namespace kelvor::views
