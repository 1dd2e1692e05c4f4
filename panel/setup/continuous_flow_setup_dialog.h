#pragma once
// The continuous flow setup: the control scheme (temperature or moisture, two, five or variable
// speeds), auto centering, the upper moisture sensor and the maximum grain temperature limit.

namespace kelvor::setup {

inline constexpr int kFlowTemperature = 1308, kFlowTemperatureMark = 1310;
inline constexpr int kFlowMoisture = 1309, kFlowMoistureMark = 1311;
inline constexpr int kFlowTemperatureTwoSpeed = 1312, kFlowTemperatureTwoSpeedMark = 1046;
inline constexpr int kFlowTemperatureFiveSpeed = 1313, kFlowTemperatureFiveSpeedMark = 1047;
inline constexpr int kFlowMoistureVariable = 1314, kFlowMoistureVariableMark = 1048;
inline constexpr int kFlowMoistureFiveSpeed = 1315, kFlowMoistureFiveSpeedMark = 1050;
inline constexpr int kFlowAutoCentering = 1316, kFlowAutoCenteringMark = 1051;
inline constexpr int kFlowFiveSpeedSetup = 1317;
inline constexpr int kFlowUpperSensorSelect = 1333;
inline constexpr int kFlowUpperSensorEnabledMark = 1334, kFlowUpperSensorDisabledMark = 1049;
inline constexpr int kFlowSafety = 1326;
inline constexpr int kFlowMaximumGrainTemperature = 1325, kFlowMaximumGrainTemperatureBox = 1330;
inline constexpr int kFlowHelp = 1009;
inline constexpr int kFlowAccept = 1008;

}  // namespace kelvor::setup
