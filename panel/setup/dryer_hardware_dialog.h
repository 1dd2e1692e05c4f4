#pragma once
// The dryer hardware setup: modules, fan/heaters, load system, fuel, length or model, grain
// inverter and cycled sampler. The operator steps through the choices with SELECT; ACCEPT/EXIT
// sends each one that was changed here and differs from what the dryer reports.

#include <array>
#include <cstdint>

#include "platform/widgets/ce_dialog.h"

namespace kelvor::kit {
struct PanelContext;
}

namespace kelvor::setup {

inline constexpr int kHardwareModulesGroup = 1268;
inline constexpr int kHardwareLoadSystemGroup = 1267;
inline constexpr int kHardwareFanHeatersGroup = 1269;
inline constexpr int kHardwareFuelGroup = 1270;
inline constexpr int kHardwareLengthGroup = 1266;
inline constexpr int kHardwareMeterRollGroup = 1290;

inline constexpr int kSelectFanHeaters = 1008;
inline constexpr int kSelectModules = 1009;
inline constexpr int kSelectLoadSystem = 1010;
inline constexpr int kSelectFuel = 1011;
inline constexpr int kSelectLength = 1012;
inline constexpr int kHardwareAccept = 1013;
inline constexpr int kCycledSamplerBox = 1481;
inline constexpr int kGrainInverterBox = 1480;

// The radios of each item, by index.
inline constexpr std::array<int, 3> kModuleRadios{1056, 1055, 1054};      // One, Two, Three
inline constexpr std::array<int, 3> kLoadSystemRadios{1057, 1058, 1059};  // End, Center, Dual
inline constexpr std::array<int, 5> kFanHeaterRadios{1050, 1049, 1048, 1053, 1051};  // One..Six
inline constexpr std::array<int, 4> kFuelRadios{1060, 1061, 1062, 1063};             // LP..Diesel
inline constexpr std::array<int, 15> kLengthRadios{1045, 1046, 1047, 1064, 1065, 1066, 1067, 1068,
                                                   1069, 1073, 1074, 1075, 1076, 1077, 1078};
inline constexpr int kFourInchRadio = 1052;
inline constexpr int kSevenInchRadio = 1294;

// The dryer's hardware as this dialog edits it.
struct HardwareSetup {
  uint8_t fanHeaters = 0;
  uint8_t modules = 0;
  uint8_t fuel = 0;
  uint8_t loadSystem = 0;
  uint8_t length = 0;
  bool cycledSampler = false;  // bit 7 of the sampler options byte
  bool grainInverter = false;  // bit 7 of the auto-start state byte
};

class DryerHardwareDialog : public platform::CeDialog {
 public:
  DryerHardwareDialog(QWidget* owner, kit::PanelContext& context);

  void statusChanged() override;

 protected:
  void onCommand(int id) override;

 private:
  enum Item : uint8_t {
    kFanHeaters,
    kModules,
    kFuel,
    kLoadSystem,
    kLength,
    kCycledSampler,
    kGrainInverter
  };
  void Edit(Item item) { edited_ |= 1u << item; }
  bool Edited(Item item) const { return (edited_ & (1u << item)) != 0; }

  void TakeUneditedFromImage();
  void ArrangeForFamily();
  void ShowState();
  void ShowRadios(int group, unsigned caption, const int* radios, size_t count, uint8_t index,
                  const QString& extra = {});
  void ToggleCycledSampler();
  void RaiseSamplerOptions();
  void Accept();

  kit::PanelContext& context_;
  HardwareSetup working_;
  uint32_t edited_ = 0;
  uint8_t arrangedFamily_ = 0;
  bool arranged_ = false;
};

}  // namespace kelvor::setup
