#pragma once

#include <array>

#include "platform/widgets/ce_dialog.h"

namespace kelvor::language {
class LanguageTexts;
}
namespace kelvor::link {
struct LinkShared;
}

namespace kelvor::setup {

inline constexpr int kBurnerModeAccept = 1044;
inline constexpr int kBurnerModeCancel = 1063;
inline constexpr int kAllHighLow = 1064;
inline constexpr int kAllOnOff = 1065;
inline constexpr int kAllAuto = 1066;

// The controls of fan/heater #1 to #6.
struct BurnerModeControls {
  int group, select, highLow, onOff, automatic;
};
inline constexpr std::array<BurnerModeControls, 6> kBurnerModeControls{{
    {1370, 1090, 1045, 1046, 1047},
    {1369, 1091, 1048, 1049, 1050},
    {1368, 1092, 1051, 1052, 1053},
    {1367, 1093, 1054, 1055, 1056},
    {1366, 1094, 1057, 1058, 1059},
    {1365, 1095, 1060, 1061, 1062},
}};

// Bits 0-1 of a burner mode byte; kNoMode: the value 2, which has no box.
enum class BurnerMode { kHighLow = 0, kOnOff = 1, kNoMode = 2, kAutomatic = 3 };

// The burner mode of each of the six fan/heaters, one by one or all at once.
class BurnerModeDialog : public platform::CeDialog {
 public:
  BurnerModeDialog(QWidget* owner, link::LinkShared& shared, language::LanguageTexts& texts);

  BurnerMode mode(size_t heater) const { return modes_[heater]; }

 protected:
  void onCommand(int id) override;

 private:
  void ShowModes();
  void Accept();

  link::LinkShared& shared_;
  std::array<BurnerMode, 6> modes_{};  // #1 first
};

}  // namespace kelvor::setup
