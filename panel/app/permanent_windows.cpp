/*
 * Describes the panel's windows in one fixed table and holds the makers that build them. A row
 * carries the data of a window and a pointer to its maker, which gets that same row back as spec
 * and so needs no names or sizes of its own. The makers also wire the windows to the rest of the
 * panel: the dryer image, the texts, and callbacks that open dialogs or switch views. The
 * functions after the table find rows by enum value or class name and never change them.
 */
#include "panel/app/permanent_windows.h"

#include <cstring>

#include "panel/app/main_window.h"
#include "panel/auto_start/auto_start_config_window.h"
#include "panel/kit/dialog_maker.h"
#include "panel/kit/panel_context.h"
#include "panel/logs/graph_window.h"
#include "panel/logs/status_chart_window.h"
#include "panel/logs/view_selection_window.h"
#include "panel/main_screen/dryer_picture_window.h"
#include "panel/main_screen/grain_moisture_window.h"
#include "panel/main_screen/plenum_window.h"
#include "panel/main_screen/right_status_bar_window.h"
#include "panel/main_screen/unload_status_window.h"
#include "panel/main_screen/warning_window.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/logging/data_logger.h"
#include "panel/setpoints/batch_drying_window.h"
#include "panel/setpoints/temp_select_window.h"
#include "panel/setpoints/timer_select_window.h"
#include "panel/setup/extended_setup_selection_window.h"
#include "panel/setup/setup_selection_window.h"

namespace kelvor::app {
namespace {

// The colours must stay above kWindows: namespace-scope objects of one file are initialised in the
// order of their definition, and the rows copy these.
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kLightGrey(192, 192, 192);

// The edge is not a column of the table but the maker's choice, so it is set after the three style
// fields that come from the row. Makers that pass nothing keep the edge.
main_screen::WindowPlace Place(const PanelWindowSpec& spec, bool edge = true) {
  platform::WindowStyle style{spec.captionBar, spec.background, spec.fullScreen};
  style.edge = edge;
  return {spec.className, spec.caption, spec.place, style};
}

// A window whose screen has not been built yet: its frame and background.
platform::CeWindow* Plain(MainWindow& main, const PanelWindowSpec& spec, kit::PanelContext&) {
  // In the table only the button bar uses this maker. The context is unnamed because nothing here
  // reads it, but the parameter must stay to match WindowMaker.
  const main_screen::WindowPlace p = Place(spec);
  return new platform::CeWindow(&main, p.className, p.caption, p.place, p.style);
}

platform::CeWindow* Warning(MainWindow& main, const PanelWindowSpec& spec, kit::PanelContext& c) {
  return new main_screen::WarningWindow(&main, Place(spec), c);
}

platform::CeWindow* TimerSelect(MainWindow& main, const PanelWindowSpec& spec,
                                kit::PanelContext& c) {
  return new setpoints::TimerSelectWindow(&main, Place(spec), c);
}

platform::CeWindow* TempSelect(MainWindow& main, const PanelWindowSpec& spec,
                               kit::PanelContext& c) {
  return new setpoints::TempSelectWindow(&main, Place(spec), c);
}

platform::CeWindow* BatchDrying(MainWindow& main, const PanelWindowSpec& spec,
                                kit::PanelContext& c) {
  // Has the same rectangle as the status chart (240, 40, 400 x 205), so only one of the two can be
  // seen at a time.
  return new setpoints::BatchDryingWindow(&main, Place(spec), c);
}

platform::CeWindow* AutoStartConfig(MainWindow& main, const PanelWindowSpec& spec,
                                    kit::PanelContext& c) {
  // The caption in this row is the same as the setup menu's; the window replaces it with the
  // auto-start word in its Refresh.
  return new setpoints::AutoStartConfigWindow(&main, Place(spec), c);
}

platform::CeWindow* SetupMenu(MainWindow& main, const PanelWindowSpec& spec, kit::PanelContext& c) {
  return new setup::SetupSelectionWindow(&main, Place(spec), c);
}

platform::CeWindow* ExtendedSetupMenu(MainWindow& main, const PanelWindowSpec& spec,
                                      kit::PanelContext& c) {
  return new setup::ExtendedSetupSelectionWindow(&main, Place(spec), c);
}

// The captionless status windows are drawn edge to edge: their drawings are laid out in the
// whole window (240 x 420, 400 x 40).
platform::CeWindow* RightStatusBar(MainWindow& main, const PanelWindowSpec& spec,
                                   kit::PanelContext& c) {
  // The lambda holds the texts by reference, so they must outlive the window. Text(n) runs each
  // time the window calls it; no text is fetched here.
  language::LanguageTexts& texts = c.texts;
  return new main_screen::RightStatusBarWindow(&main, Place(spec, false), c.shared.image,
                                               c.shared.derived.siUnits, c.state.blink.phase,
                                               [&texts](unsigned n) { return texts.Text(n); });
}

platform::CeWindow* DryerPicture(MainWindow& main, const PanelWindowSpec& spec,
                                 kit::PanelContext& c) {
  return new main_screen::DryerPictureWindow(&main, Place(spec, false), c.shared.image,
                                             c.shared.derived.siUnits, c.texts);
}

platform::CeWindow* Plenum(MainWindow& main, const PanelWindowSpec& spec, kit::PanelContext& c) {
  language::LanguageTexts& texts = c.texts;
  return new main_screen::PlenumWindow(&main, Place(spec), c.shared.image, c.shared.derived.siUnits,
                                       [&texts](unsigned n) { return texts.Text(n); });
}

platform::CeWindow* GrainMoisture(MainWindow& main, const PanelWindowSpec& spec,
                                  kit::PanelContext& c) {
  // This window (y 40 to 245) and the unload window (245 to 420) lie over the column of the dryer
  // picture, x 0 to 240. Their rows start them hidden, the picture shown.
  return new main_screen::GrainMoistureWindow(&main, Place(spec), c.shared.image);
}

platform::CeWindow* UnloadStatus(MainWindow& main, const PanelWindowSpec& spec,
                                 kit::PanelContext& c) {
  // c is caught by reference and used after this function has returned, when the window asks for
  // the dialog. The caller's context must therefore live as long as the window and must not be a
  // temporary.
  return new main_screen::UnloadStatusWindow(
      &main, Place(spec), c.shared.image,
      [&c](QWidget* owner) { kit::RunDialog(link::DialogId::kMeterRollSpeed, owner, c); });
}

platform::CeWindow* Graph(MainWindow& main, const PanelWindowSpec& spec, kit::PanelContext& c) {
  return new logs::GraphWindow(&main, Place(spec), c.logger.graphLog(), c.settings, c.settingsKey,
                               c.texts, [&main] { main.OpenDialog(link::DialogId::kGraphSetup); });
}

platform::CeWindow* StatusChart(MainWindow& main, const PanelWindowSpec& spec,
                                kit::PanelContext& c) {
  language::LanguageTexts& texts = c.texts;
  return new logs::StatusChartWindow(
      &main, Place(spec), c.logger, c.shared.derived.siUnits,
      [&texts](unsigned n) { return texts.Text(n); },
      [&main] { main.OpenDialog(link::DialogId::kSamplePeriod); });
}

platform::CeWindow* ViewSelection(MainWindow& main, const PanelWindowSpec& spec,
                                  kit::PanelContext& c) {
  logs::ViewSelectionActions actions;
  // The graph takes exactly the room of the two windows it replaces: the chart runs from y 40 for
  // 205 rows, the plenum from 245 for 175, together 380, the graph's height, all at x 240 and 400
  // wide. One side has to be hidden when the other is shown, and a change to one rectangle needs
  // the matching change to the others.
  actions.showView = [&main](bool graph) {
    if (graph) {
      main.HideWindow(kit::PanelWindow::kCustomView);
      main.HideWindow(kit::PanelWindow::kAverageValues);
      main.ShowWindow(kit::PanelWindow::kGraph);
    } else {
      main.ShowWindow(kit::PanelWindow::kCustomView);
      main.ShowWindow(kit::PanelWindow::kAverageValues);
      main.HideWindow(kit::PanelWindow::kGraph);
    }
  };
  return new logs::ViewSelectionWindow(&main, Place(spec), c, std::move(actions));
}

using V = InitialVisibility;
using W = kit::PanelWindow;

// SpecOf uses the enum value as the index, so the rows must stand in the enum's order. The array
// size comes from kPanelWindowCount: a row too many does not compile, but a row too few leaves an
// empty one at the end, with null names and no maker, which the strcmp in SpecOfClass must not
// meet. The rectangles fill 640 x 475: 240 for the picture beside 400 for the status bar, and the
// button bar adds 55 below 420.
const std::array<PanelWindowSpec, kit::kPanelWindowCount> kWindows = {{
    {W::kViewSelection,
     "VIEW_SELECTION_WINDOW",
     "  VIEW SELECTION WINDOW - 04",
     {100, 50, 450, 275},
     true,
     kBlack,
     V::kHidden,
     false,
     ViewSelection},
    {W::kWarning,
     "WARNING_WINDOW",
     " WARNING - DRYER SHUTTING DOWN! - 05",
     {10, 20, 600, 325},
     true,
     kWhite,
     V::kHidden,
     false,
     Warning},
    {W::kLineGraph,
     "LINE_GRAPH_WINDOW",
     " GRAIN TEMPERATURE / MOISTURE",
     {0, 40, 240, 205},
     true,
     kBlack,
     V::kHidden,
     false,
     GrainMoisture},
    {W::kAverageValues,
     "AVERAGE_VALUES_WINDOW",
     " DRYER STATUS CHART",
     {240, 40, 400, 205},
     true,
     kBlack,
     V::kContinuousFlowWithoutGraph,
     false,
     StatusChart},
    {W::kCustomView,
     "CUSTOM_VIEW_WINDOW",
     " PLENUM(S)",
     {240, 245, 400, 175},
     true,
     kBlack,
     V::kWithoutGraph,
     false,
     Plenum},
    {W::kUnloadStatus,
     "UNLOAD_STATUS_WINDOW",
     " UNLOAD STATUS",
     {0, 245, 240, 175},
     true,
     kBlack,
     V::kHidden,
     false,
     UnloadStatus},
    {W::kRightStatusBar,
     "DRYER_RIGHT_STATUS_BAR_WINDOW",
     " DRYER BAR STATUS",
     {240, 0, 400, 40},
     false,
     kBlack,
     V::kShown,
     false,
     RightStatusBar},
    {W::kButtonBar,
     "BUTTON_BAR_WINDOW",
     " DRYER BAR STATUS",
     {0, 420, 640, 55},
     false,
     kLightGrey,
     V::kShown,
     false,
     Plain},
    {W::kTimerSelect,
     "TIMER_SELECT_WINDOW",
     " SELECT TIMER TO MODIFY - 01",
     {0, 0, 640, 475},
     true,
     kBlack,
     V::kHidden,
     true,
     TimerSelect},
    {W::kTempSelect,
     "TEMP_SELECT_WINDOW",
     " SELECT TEMPERATURE SETPOINT TO MODIFY - 02",
     {0, 0, 640, 475},
     true,
     kBlack,
     V::kHidden,
     true,
     TempSelect},
    {W::kSetupSelection,
     "SETUP_SELECTION_WINDOW",
     " SELECT HARDWARE SETUP PARAMETER TO MODIFY - 03",
     {0, 0, 640, 475},
     true,
     kBlack,
     V::kHidden,
     true,
     SetupMenu},
    {W::kExtendedSetupSelection,
     "EXTENDED_SETUP_SELECTION_WINDOW_NEW",
     " SELECT SETUP PARAMETER TO MODIFY - 06",
     {0, 0, 640, 475},
     true,
     kBlack,
     V::kHidden,
     true,
     ExtendedSetupMenu},
    {W::kGraph,
     "GRAPH_WINDOW",
     " GRAPH OF SELECTED DRYER VARIABLES",
     {240, 40, 400, 380},
     false,
     kLightGrey,
     V::kContinuousFlowWithGraph,
     false,
     Graph},
    {W::kDryerPicture,
     "DRYER_PIC_WINDOW",
     " SYSTEM STATUS",
     {0, 0, 240, 420},
     false,
     kLightGrey,
     V::kShown,
     false,
     DryerPicture},
    {W::kBatchDrying,
     "BATCH_DRYING_WINDOW",
     " BATCH DRYING TIMERS",
     {240, 40, 400, 205},
     true,
     kBlack,
     V::kHidden,
     false,
     BatchDrying},
    {W::kAutoStartConfig,
     "AUTO_START_CONFIG_WINDOW",
     " SELECT HARDWARE SETUP PARAMETER TO MODIFY - 03",
     {0, 0, 640, 475},
     true,
     kBlack,
     V::kHidden,
     true,
     AutoStartConfig},
}};

}  // namespace

std::span<const PanelWindowSpec> PanelWindowTable() {
  return kWindows;
}

const PanelWindowSpec& SpecOf(kit::PanelWindow window) {
  // There is no range check, so the value must be below kPanelWindowCount. The row's own window
  // field is not compared either; a row in the wrong place would be returned without notice.
  return kWindows[static_cast<size_t>(window)];
}

const PanelWindowSpec* SpecOfClass(const char* className) {
  for (const PanelWindowSpec& spec : kWindows) {
    // The whole name must match, upper and lower case distinct: "GRAPH_WINDOW" passes over
    // "LINE_GRAPH_WINDOW". className must not be null. The pointer returned leads into the table
    // and stays valid.
    if (std::strcmp(spec.className, className) == 0) return &spec;
  }
  return nullptr;
}

}  // namespace kelvor::app
