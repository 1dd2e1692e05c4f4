#pragma once
// The four batch timers of staged batch drying and the five buttons of the batch drying window
// that edit them: which setting each button edits and the question the panel asks when the
// button is held to restart its timer.

#include <QRect>
#include <array>

#include "panel/model/link/change_requests.h"
#include "panel/model/link/settings.h"

namespace kelvor::setpoints {

enum BatchTimer : int { kHeatTimer, kLowHeatTimer, kCoolTimer, kUnloadTimer, kBatchTimerCount };

struct BatchTimerSpec {
  link::SettingDescriptor setpoint;  // what the keypad edits
  link::ChangeRequest restart;       // loads the current value from the outgoing bytes
};

inline constexpr std::array<BatchTimerSpec, kBatchTimerCount> kBatchTimers = {{
    {link::kHeatTimerSetting, link::ChangeRequest::kHeatTimerRestart},
    {link::kLowHeatTimerSetting, link::ChangeRequest::kLowHeatTimerRestart},
    {link::kCoolTimerSetting, link::ChangeRequest::kCoolTimerRestart},
    {link::kUnloadTimerSetting, link::ChangeRequest::kUnloadTimerRestart},
}};

enum BatchButton : int {
  kDryButton,
  kHiHeatButton,
  kLoHeatButton,
  kCoolButton,
  kUnloadButton,
  kBatchButtonCount
};

inline constexpr unsigned kTextDry = 443;
inline constexpr unsigned kTextCool = 444;
inline constexpr unsigned kTextUnload = 445;
inline constexpr unsigned kTextHiHeat = 446;
inline constexpr unsigned kTextLoHeat = 447;
inline constexpr unsigned kTextRestartHeat = 513;
inline constexpr unsigned kTextRestartHighHeat = 514;
inline constexpr unsigned kTextRestartCaption = 515;
inline constexpr unsigned kTextRestartLowHeat = 516;
inline constexpr unsigned kTextRestartCool = 517;
inline constexpr unsigned kTextRestartUnload = 518;

struct BatchButtonSpec {
  const char* initialText;
  unsigned text;
  QRect place;  // client coordinates
  bool twoLines;
  BatchTimer timer;
  unsigned restartQuestion;  // a format with the setpoint's minutes and seconds
};

// DRY and HI HEAT both edit the heat timer; DRY stands for it while the heat is not split.
inline const std::array<BatchButtonSpec, kBatchButtonCount> kBatchButtons = {{
    {"DRY", kTextDry, QRect(5, 110, 110, 55), true, kHeatTimer, kTextRestartHeat},
    {"HI HEAT", kTextHiHeat, QRect(7, 55, 110, 25), false, kHeatTimer, kTextRestartHighHeat},
    {"LO HEAT", kTextLoHeat, QRect(7, 140, 110, 25), false, kLowHeatTimer, kTextRestartLowHeat},
    {"COOL", kTextCool, QRect(138, 110, 110, 55), false, kCoolTimer, kTextRestartCool},
    {"UNLOAD", kTextUnload, QRect(273, 110, 110, 55), false, kUnloadTimer, kTextRestartUnload},
}};

}  // namespace kelvor::setpoints
