#pragma once
// The bracketed five-speed moisture control setup: the outer and inner brackets around the
// setpoint that switch the metering roll between its five speeds, and the speed offsets.

namespace kelvor::setup {

inline constexpr int kBracketMoistureIncrease = 1242, kBracketMoistureDecrease = 2;
inline constexpr int kBracketSpeedIncrease = 1243, kBracketSpeedDecrease = 3;
inline constexpr int kBracketSelect = 1244;
inline constexpr int kBracketDefaults = 1246;
inline constexpr int kBracketAccept = 1245;
inline constexpr int kBracketMoistureCaption = 1276;
inline constexpr int kBracketSetpointBox = 1153;
inline constexpr int kBracketMediumSpeedBox = 1148;
// The rows from top to bottom: outer high, inner high, inner low, outer low.
inline constexpr int kBracketMoistureBoxes[4] = {1149, 1150, 1151, 1152};
inline constexpr int kBracketSpeedOffsetBoxes[4] = {1154, 1155, 1156, 1157};
inline constexpr int kBracketSpeedBoxes[4] = {1158, 1159, 1160, 1161};

// Where the selection line marks the outer or the inner rows (dialog client pixels).
inline constexpr int kBracketSelectionLineX = 412;

}  // namespace kelvor::setup
