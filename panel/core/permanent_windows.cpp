/*
 * Holds the fixed description of the permanent windows and hands it out as a whole or by window.
 * MainWindow::CreatePermanentWindows walks the table to build the windows, and the raising code
 * walks it again to find the full-screen ones. The data is constant after initialisation, so
 * callers may keep the references they get.
 */
#include "panel/core/permanent_windows.h"

namespace kelvor::core {
namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kLightGrey(192, 192, 192);

using V = InitialVisibility;
using W = PanelWindow;

// Rows must stand in the order of the PanelWindow enum, because SpecOf uses the enum value as
// index. Some places overlap on purpose of the screen modes: the graph covers y 40 to 420, the
// same area as average values (205 high) plus custom view (175 high), and batch drying has the
// rectangle of average values. ApplyScreenMode shows the set that fits.
const std::array<PanelWindowSpec, kPanelWindowCount> kWindows = {{
    {W::kViewSelection, "VIEW_SELECTION_WINDOW", "  VIEW SELECTION WINDOW - 04", {100, 50, 450, 275}, true, kWhite, V::kHidden, false},
    {W::kWarning, "WARNING_WINDOW", " WARNING - DRYER SHUTTING DOWN! - 05", {10, 20, 600, 325}, true, kWhite, V::kHidden, false},
    {W::kLineGraph, "LINE_GRAPH_WINDOW", " GRAIN TEMPERATURE / MOISTURE", {0, 40, 240, 205}, true, kBlack, V::kHidden, false},
    {W::kAverageValues, "AVERAGE_VALUES_WINDOW", " DRYER STATUS CHART", {240, 40, 400, 205}, true, kBlack, V::kContinuousFlowWithoutGraph, false},
    {W::kCustomView, "CUSTOM_VIEW_WINDOW", " PLENUM(S)", {240, 245, 400, 175}, true, kBlack, V::kWithoutGraph, false},
    {W::kUnloadStatus, "UNLOAD_STATUS_WINDOW", " UNLOAD STATUS", {0, 245, 240, 175}, true, kBlack, V::kHidden, false},
    {W::kRightStatusBar, "DRYER_RIGHT_STATUS_BAR_WINDOW", " DRYER BAR STATUS", {240, 0, 400, 40}, false, kBlack, V::kShown, false},
    {W::kButtonBar, "BUTTON_BAR_WINDOW", " DRYER BAR STATUS", {0, 420, 640, 55}, false, kLightGrey, V::kShown, false},
    {W::kTimerSelect, "TIMER_SELECT_WINDOW", " SELECT TIMER TO MODIFY - 01", {0, 0, 640, 475}, true, kBlack, V::kHidden, true},
    {W::kTempSelect, "TEMP_SELECT_WINDOW", " SELECT TEMPERATURE SETPOINT TO MODIFY - 02", {0, 0, 640, 475}, true, kBlack, V::kHidden, true},
    {W::kSetupSelection, "SETUP_SELECTION_WINDOW", " SELECT HARDWARE SETUP PARAMETER TO MODIFY - 03", {0, 0, 640, 475}, true, kBlack, V::kHidden, true},
    {W::kExtendedSetupSelection, "EXTENDED_SETUP_SELECTION_WINDOW_NEW", " SELECT SETUP PARAMETER TO MODIFY - 06", {0, 0, 640, 475}, true, kBlack, V::kHidden, true},
    {W::kGraph, "GRAPH_WINDOW", " GRAPH OF SELECTED DRYER VARIABLES", {240, 40, 400, 380}, false, kLightGrey, V::kContinuousFlowWithGraph, false},
    {W::kDryerPicture, "DRYER_PIC_WINDOW", " SYSTEM STATUS", {0, 0, 240, 420}, false, kLightGrey, V::kShown, false},
    {W::kBatchDrying, "BATCH_DRYING_WINDOW", " BATCH DRYING TIMERS", {240, 40, 400, 205}, true, kBlack, V::kHidden, false},
    {W::kAutoStartConfig, "AUTO_START_CONFIG_WINDOW", " SELECT HARDWARE SETUP PARAMETER TO MODIFY - 03", {0, 0, 640, 475}, true, kBlack, V::kHidden, true},
}};

}  // namespace

std::span<const PanelWindowSpec> PanelWindowTable() { return kWindows; }

// There is no range check, so the argument must be a real enumerator, 0 to 15.
const PanelWindowSpec& SpecOf(PanelWindow window) { return kWindows[static_cast<size_t>(window)]; }

}  // namespace kelvor::core
