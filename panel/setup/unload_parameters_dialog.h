#pragma once

#include "platform/widgets/ce_dialog.h"

namespace kelvor::kit {
struct PanelState;
}
namespace kelvor::language {
class LanguageTexts;
}
namespace kelvor::link {
struct LinkShared;
class SharedBytes;
}  // namespace kelvor::link

namespace kelvor::setup {

inline constexpr int kMaximumBphBox = 1146, kMaximumRateBox = 1147;
inline constexpr int kMinimumBphBox = 1148, kMinimumRateBox = 1149;
inline constexpr int kMaximumRateIncrease = 1300, kMaximumRateDecrease = 1301;
inline constexpr int kMinimumRateIncrease = 1045, kMinimumRateDecrease = 1046;
inline constexpr int kUnloadParametersAccept = 1008;
inline constexpr int kUnloadParametersHelp = 1009;
inline constexpr int kUnloadParametersCancel = 1010;

// The dryer's length in feet by its length index (0 for an index it should not send).
int DryerLengthFeet(uint8_t lengthIndex);
// Bushels per hour that an unload rate in percent stands for on this dryer.
double UnloadCapacity(int ratePercent, const link::SharedBytes& image);

// The maximum and minimum unload rate in percent, with the bushels per hour of each.
class UnloadParametersDialog : public platform::CeDialog {
 public:
  UnloadParametersDialog(QWidget* owner, link::LinkShared& shared, language::LanguageTexts& texts,
                         kit::PanelState& state);

 protected:
  void onCommand(int id) override;

 private:
  void ShowRates();
  bool AskDefaults(const QString& text);
  void Accept();

  link::LinkShared& shared_;
  language::LanguageTexts& texts_;
  kit::PanelState& state_;
  int maximum_;
  int minimum_;
};

}  // namespace kelvor::setup
