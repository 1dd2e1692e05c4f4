#pragma once
// The staged batch setup: the drying criteria (time, temperature, moisture), single or dual
// plenum, the heat fraction of a moisture batch, and the maximum time and grain temperature.

namespace kelvor::setup {

inline constexpr int kBatchTime = 1311, kBatchTimeMark = 1046;
inline constexpr int kBatchTemperature = 1312, kBatchTemperatureMark = 1047;
inline constexpr int kBatchMoisture = 1045, kBatchMoistureMark = 1048;
inline constexpr int kBatchSingle = 1313, kBatchSingleMark = 1049;
inline constexpr int kBatchDual = 1314, kBatchDualMark = 1050;
inline constexpr int kBatchFullHeat = 1315, kBatchFullHeatMark = 1051;
inline constexpr int kBatchTwoThirdsHeat = 1316, kBatchTwoThirdsHeatMark = 1052;
inline constexpr int kBatchHalfHeat = 1317, kBatchHalfHeatMark = 1053;
inline constexpr int kBatchSafety = 1321;
inline constexpr int kBatchMaximumTime = 1319, kBatchMaximumTimeBox = 1330;
inline constexpr int kBatchMaximumGrainTemperature = 1320, kBatchMaximumGrainTemperatureBox = 1331;
inline constexpr int kBatchExplanation = 1148;
inline constexpr int kBatchHelp = 1009;
inline constexpr int kBatchAccept = 1008;

}  // namespace kelvor::setup
