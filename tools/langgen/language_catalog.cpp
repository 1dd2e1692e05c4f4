/*
 * Holds the fixed tables of button bitmaps, warnings files and help files, and hands them out by
 * constant reference. The generator walks the button and warnings tables to decide which files to
 * make, so a row's name becomes the output file name and its size the size of the picture. The
 * button rows stand in number order from 1 without a gap, which lets FindButtonBitmap index
 * instead of search. PictureNodeId and WarningFileStem together form the key that ties a warning
 * to its detail text, its drawing plan and its two output files.
 */
#include "tools/langgen/language_catalog.h"

#include <cstdio>

namespace kelvor::langgen {

namespace {

using L = ButtonLook;

// Sizes are those of the buttons that show each picture; a picture is copied 1:1 from its
// top-left corner, so it must cover the button exactly.
constexpr std::array<ButtonBitmap, 77> kButtons{{
    {1, "GRAPHIC_001_MAIN_TIMERS_BUTTON.BMP", 105, 40, L::kMain},
    {2, "GRAPHIC_002_MAIN_TEMP_BUTTON.BMP", 105, 40, L::kMain},
    {3, "GRAPHIC_003_MAIN_SETUP_BUTTON.BMP", 105, 40, L::kMain},
    {4, "GRAPHIC_004_MAIN_VIEW_BUTTON.BMP", 105, 40, L::kMain},
    {5, "GRAPHIC_005_MAIN_MC_BUTTON.BMP", 105, 40, L::kMain},
    {6, "GRAPHIC_006_MAIN_AUTO_START_BUTTON.BMP", 105, 40, L::kMain},
    {7, "GRAPHIC_007_LOAD_DELAY_BUTTON.BMP", 200, 50, L::kSetpoint},
    {8, "GRAPHIC_008_FAN_DELAY_BUTTON.BMP", 200, 50, L::kSetpoint},
    {9, "GRAPHIC_009_COOL_DOWN_TIMER_BUTTON.BMP", 200, 50, L::kSetpoint},
    {10, "GRAPHIC_010_OOG_TIMER_BUTTON.BMP", 200, 50, L::kSetpoint},
    {11, "GRAPHIC_011_UNLOAD_DELAY_BUTTON.BMP", 200, 50, L::kSetpoint},
    {12, "GRAPHIC_012_PLENUM_6_SP_BUTTON.BMP", 180, 50, L::kSetpoint},
    {13, "GRAPHIC_013_PLENUM_5_SP_BUTTON.BMP", 180, 50, L::kSetpoint},
    {14, "GRAPHIC_014_PLENUM_4_SP_BUTTON.BMP", 180, 50, L::kSetpoint},
    {15, "GRAPHIC_015_PLENUM_3_SP_BUTTON.BMP", 180, 50, L::kSetpoint},
    {16, "GRAPHIC_016_PLENUM_2_SP_BUTTON.BMP", 180, 50, L::kSetpoint},
    {17, "GRAPHIC_017_PLENUM_1_SP_BUTTON.BMP", 180, 50, L::kSetpoint},
    {18, "GRAPHIC_018_GRAIN_SP_BUTTON.BMP", 200, 50, L::kSetpoint},
    {19, "GRAPHIC_019_PLENUM_HI_TEMP_SP_BUTTON.BMP", 180, 50, L::kSetpoint},
    {20, "GRAPHIC_020_PLENUM_LO_TEMP_SP_BUTTON.BMP", 180, 50, L::kSetpoint},
    {21, "GRAPHIC_021_GRAIN_HI_TEMP_SP_BUTTON.BMP", 127, 25, L::kSetpoint},
    {22, "GRAPHIC_022_GRAIN_LO_TEMP_SP_BUTTON.BMP", 127, 25, L::kSetpoint},
    {23, "GRAPHIC_023_DRYING_MODE_BUTTON.BMP", 175, 50, L::kMenu},
    {24, "GRAPHIC_024_MC_SETUP_BUTTON.BMP", 175, 50, L::kMenu},
    {25, "GRAPHIC_025_UNLOAD_PARAMS_BUTTON.BMP", 175, 50, L::kMenu},
    {26, "GRAPHIC_026_TEMP_MANAGER_BUTTON.BMP", 175, 50, L::kMenu},
    {27, "GRAPHIC_027_BURNER_MODE_BUTTON.BMP", 175, 50, L::kMenu},
    {28, "GRAPHIC_028_CALIB_MOIST_SENSOR_BUTTON.BMP", 175, 50, L::kMenu},
    {29, "GRAPHIC_029_EXTENDED_SETUP_BUTTON.BMP", 175, 50, L::kMenu},
    {30, "GRAPHIC_030_DIAGNOSTICS_BUTTON.BMP", 175, 50, L::kMenu},
    {31, "GRAPHIC_031_BURNER_DIFF_BUTTON.BMP", 175, 50, L::kMenu},
    {32, "GRAPHIC_032_PRINTER_SETUP_BUTTON.BMP", 175, 50, L::kMenu},
    {33, "GRAPHIC_033_MRR_BUTTON.BMP", 175, 50, L::kMenu},
    {34, "GRAPHIC_034_SAMPLER_SETUP_BUTTON.BMP", 175, 50, L::kMenu},
    {35, "GRAPHIC_035_BPH_CALIB_BUTTON.BMP", 175, 50, L::kMenu},
    {36, "GRAPHIC_036_SET_DATE_TIME_BUTTON.BMP", 175, 50, L::kMenu},
    {37, "GRAPHIC_037_TEMP_SCALE_BUTTON.BMP", 175, 50, L::kMenu},
    {38, "GRAPHIC_038_DRYER_MODEL_BUTTON.BMP", 175, 50, L::kMenu},
    {39, "GRAPHIC_039_DATA_LOGGER_BUTTON.BMP", 175, 50, L::kMenu},
    {40, "GRAPHIC_040_USER_DEFAULTS_BUTTON.BMP", 175, 50, L::kMenu},
    {41, "GRAPHIC_041_SCREEN_EXIT_BUTTON.BMP", 159, 41, L::kExit},
    {42, "GRAPHIC_042_TABLE_VIEW_BUTTON.BMP", 200, 50, L::kMenu},
    {43, "GRAPHIC_043_GRAPH_VIEW_BUTTON.BMP", 200, 50, L::kMenu},
    {44, "GRAPHIC_044_OWNERS_MANUAL_BUTTON.BMP", 200, 50, L::kMenu},
    {45, "GRAPHIC_045_HISTORY_BUTTON.BMP", 200, 50, L::kMenu},
    {46, "GRAPHIC_046_SYSTEM_INFO_BUTTON.BMP", 200, 50, L::kMenu},
    {47, "GRAPHIC_047_SOFTWARE_VERSION_BUTTON.BMP", 200, 50, L::kMenu},
    {48, "GRAPHIC_048_AS_GRAIN_SELECT_MENU_BUTTON.BMP", 120, 60, L::kMenu},
    {49, "GRAPHIC_049_AS_MOISTURE_SETTINGS_MENU_BUTTON.BMP", 120, 60, L::kMenu},
    {50, "GRAPHIC_050_AS_CORN_BUTTON.BMP", 100, 40, L::kGrain},
    {51, "GRAPHIC_051_AS_SOYBEAN_BUTTON.BMP", 100, 40, L::kGrain},
    {52, "GRAPHIC_052_AS_WHEAT_BUTTON.BMP", 100, 40, L::kGrain},
    {53, "GRAPHIC_053_AS_BARLEY_BUTTON.BMP", 100, 40, L::kGrain},
    {54, "GRAPHIC_054_AS_RICE_BUTTON.BMP", 100, 40, L::kGrain},
    {55, "GRAPHIC_055_AS_CANOLA_BUTTON.BMP", 100, 40, L::kGrain},
    {56, "GRAPHIC_056_AS_FLAX_BUTTON.BMP", 100, 40, L::kGrain},
    {57, "GRAPHIC_057_AS_HEMP_BUTTON.BMP", 100, 40, L::kGrain},
    {58, "GRAPHIC_058_AS_MILO_BUTTON.BMP", 100, 40, L::kGrain},
    {59, "GRAPHIC_059_AS_PISTACHIO_BUTTON.BMP", 100, 40, L::kGrain},
    {60, "GRAPHIC_060_AS_RYE_BUTTON.BMP", 100, 40, L::kGrain},
    {61, "GRAPHIC_061_AS_OATS_BUTTON.BMP", 100, 40, L::kGrain},
    {62, "GRAPHIC_062_AS_BEGIN_BUTTON.BMP", 160, 47, L::kMain},
    {63, "GRAPHIC_063_CLEAR_BATCH_COUNT_BUTTON.BMP", 175, 50, L::kMenu},
    {64, "GRAPHIC_064_GRAPH_MOIST_IN_BUTTON.BMP", 110, 33, L::kGraph},
    {65, "GRAPHIC_065_GRAPH_GRAIN_TEMP_IN_BUTTON.BMP", 110, 33, L::kGraph},
    {66, "GRAPHIC_066_GRAPH_MOIST_OUT_BUTTON.BMP", 110, 33, L::kGraph},
    {67, "GRAPHIC_067_GRAPH_TEMP_OUT_BUTTON.BMP", 110, 33, L::kGraph},
    {68, "GRAPHIC_068_GRAPH_DRYER_TEMP_BUTTON.BMP", 110, 33, L::kGraph},
    {69, "GRAPHIC_069_GRAPH_METER_ROLLS_BUTTON.BMP", 110, 33, L::kGraph},
    {70, "GRAPHIC_070_PLENUM_2_LO_TEMP_SP_BUTTON.BMP", 180, 50, L::kSetpoint},
    {71, "GRAPHIC_071_PLENUM_2_HI_TEMP_SP_BUTTON.BMP", 180, 50, L::kSetpoint},
    {72, "GRAPHIC_072_WARNING_HELP_BUTTON.BMP", 200, 50, L::kHelp},
    {73, "GRAPHIC_073_AUTO_START_SETUP_BUTTON.BMP", 175, 50, L::kMenu},
    {74, "GRAPHIC_074_REAR_DISCHARGE_IMAGE_1.BMP", 500, 400, L::kAnimation},
    {75, "GRAPHIC_075_REAR_DISCHARGE_IMAGE_2.BMP", 500, 400, L::kAnimation},
    {76, "GRAPHIC_076_REAR_DISCHARGE_IMAGE_3.BMP", 500, 400, L::kAnimation},
    {77, "GRAPHIC_077_REAR_DISCHARGE_IMAGE_4.BMP", 500, 400, L::kAnimation},
}};

// Each row gives the file name, the node and the fan/heater number. Fan/heater n sits on node n +
// 1, so WarningsFH3.txt belongs to node 4; the other boards carry 0 as their fan/heater number.
// Nodes 2 to 7 here must stay in step with the range in PictureNodeId, or a fan/heater would get
// pictures of its own.
constexpr std::array<WarningsFile, 9> kWarnings{{
    {"WarningsDIO.txt", 1, 0},
    {"WarningsFH1.txt", 2, 1},
    {"WarningsFH2.txt", 3, 2},
    {"WarningsFH3.txt", 4, 3},
    {"WarningsFH4.txt", 5, 4},
    {"WarningsFH5.txt", 6, 5},
    {"WarningsFH6.txt", 7, 6},
    {"WarningsMIO.txt", 14, 0},
    {"WarningsMC.txt", 15, 0},
}};

// Callers pass 1999 bytes, the drying criteria help 2998. An odd limit cuts the last
// character in half, so the files stay one byte below it.
constexpr std::array<HelpFile, 13> kHelp{{
    {"AutoStartFinishedMessageF.txt", 1998},
    {"AutoStartFinishedMessageC.txt", 1998},
    {"PlenumDiffHelp.txt", 1998},
    {"DiagnosticScreenHelp.txt", 1998},
    {"CheckLightOutputsHelp.txt", 1998},
    {"MoistSensorCalibHelp.txt", 1998},
    {"BphCalibHelp.txt", 1998},
    {"DryingModeSelectionHelp.txt", 1998},
    {"McExtendedSetupHelp.txt", 1998},
    {"PlenumTempManagerHelp.txt", 1998},
    {"SelectDryingCriteriaHelp.txt", 2998},
    {"AvailableDryingModesHelp.txt", 1998},
    {"NoDryingCriteriaSelectedHelp.txt", 1998},
}};

}  // namespace

// The reference is to a constant with static lifetime, so callers may keep it or pointers into it.
// The array size is part of the return type: adding a bitmap means changing the count here, in the
// header and at the table, since a count larger than the rows would leave zeroed entries at the
// end.
const std::array<ButtonBitmap, 77>& ButtonBitmaps() {
  return kButtons;
}

// Returns nullptr for a number outside the table, so callers must test the result before using it.
const ButtonBitmap* FindButtonBitmap(int number) {
  if (number < 1 || number > static_cast<int>(kButtons.size())) return nullptr;
  // Number 1 is at index 0 and number 77 at index 76. This holds as long as rows are added at the
  // end in number order; a row put in between would make every later number find its neighbour.
  return &kButtons[static_cast<std::size_t>(number - 1)];
}

// The generator writes files and reports problems in the order of these rows.
const std::array<WarningsFile, 9>& WarningsFiles() {
  return kWarnings;
}

// The limits count bytes of the encoded file, not characters. 1998 bytes hold 999 UTF-16 units, of
// which the byte-order mark takes one and each line's CR LF two; a help text of ten lines
// therefore has 978 units left for its words. The 2998 of the drying criteria help gives 1499
// units in the same way.
const std::array<HelpFile, 13>& HelpFiles() {
  return kHelp;
}

// Nodes 2 to 7 all give 2, and any other node gives itself. Comparing the result with the input
// therefore tells whether a board has its own pictures: node 2 does, node 5 does not.
int PictureNodeId(int nodeId) {
  return nodeId >= 2 && nodeId <= 7 ? 2 : nodeId;
}

// The stem is used as a map key as well as a file name, so a change of format here must be matched
// by the names of the detail sources and the keys of the picture plan.
std::string WarningFileStem(int nodeId, int warningId) {
  char buffer[40];
  // The width of two is a minimum and cuts nothing: 5 becomes 05, while 105 stays 105. The usual
  // result has 20 characters, and even two 32-bit numbers of 11 characters each need 39 bytes with
  // the terminator, which fits the buffer.
  std::snprintf(buffer, sizeof buffer, "NID_%02d_WARNING_ID_%02d", nodeId, warningId);
  return buffer;
}

}  // namespace kelvor::langgen
