#pragma once

#include <array>
#include <cstdint>

#include "platform/widgets/ce_dialog.h"

namespace kelvor::language {
class LanguageTexts;
}
namespace kelvor::link {
struct LinkShared;
}

namespace kelvor::setup {

inline constexpr int kMoistureCalibrationAccept = 1147;
inline constexpr int kMoistureCalibrationHelp = 1151;

// The four offsets: value box, "<<<" (lower) and ">>>" (raise) buttons.
struct CalibrationOffsetControls {
  int box, lower, raise, label;
};
inline constexpr CalibrationOffsetControls kWetMoistureOffsetControls{1146, 1150, 1149, 1371};
inline constexpr CalibrationOffsetControls kDryMoistureOffsetControls{1148, 1046, 1045, 1372};
inline constexpr CalibrationOffsetControls kWetTemperatureOffsetControls{1156, 1155, 1154, 1373};
inline constexpr CalibrationOffsetControls kDryTemperatureOffsetControls{1153, 1048, 1047, 1374};

// Offsets run from -10.0 to +10.0 in tenths.
inline constexpr int kCalibrationOffsetLimit = 100;

// The live readings of the wet and dry moisture sensors and the four offsets the operator
// shifts them by. ACCEPT sends the offsets that differ from the dryer's.
class MoistureCalibrationDialog : public platform::CeDialog {
 public:
  MoistureCalibrationDialog(QWidget* owner, link::LinkShared& shared,
                            language::LanguageTexts& texts);

  int offset(size_t which) const { return offsets_[which]; }

 protected:
  void onCommand(int id) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShowOffset(size_t which);
  void Accept();

  link::LinkShared& shared_;
  language::LanguageTexts& texts_;
  std::array<int, 4> offsets_{};  // tenths, in the order of kOffsets in the .cpp
};

}  // namespace kelvor::setup
