#pragma once
// The drying mode selection: continuous flow or staged batch, and the way on to the setup of
// the mode chosen.

namespace kelvor::setup {

inline constexpr int kDryingModeContinuousFlow = 1298;
inline constexpr int kDryingModeStagedBatch = 1299;
inline constexpr int kDryingModeContinuousFlowMark = 1297;
inline constexpr int kDryingModeStagedBatchMark = 1046;
inline constexpr int kDryingModeMoistureControlSetup = 1300;
inline constexpr int kDryingModeHelp = 1009;
inline constexpr int kDryingModeAccept = 1008;

}  // namespace kelvor::setup
