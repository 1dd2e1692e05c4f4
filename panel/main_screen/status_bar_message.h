#pragma once
// The headline of the main screen: the one message the right status bar shows, chosen by
// priority from the status image, with its colour, font, placement and blinking.

#include <cstdint>
#include <string>

#include "panel/main_screen/screen_colours.h"
#include "panel/main_screen/screen_text.h"
#include "panel/model/link/shared_bytes.h"

namespace kelvor::main_screen {

// The cases in their order of priority: the first that applies is shown.
enum class StatusBarCase {
  kAlarm = 1,
  kAutoStart,
  kAutoCentering,
  kLearningPeriod,
  kGrainBelowSetpoint,
  kLoading,
  kUnloading,
  kRunning,
  kStopped,
};

struct StatusBarMessage {
  StatusBarCase which = StatusBarCase::kStopped;
  std::u16string text;
  Rgb colour = kGreen;
  int fontHeight = 28;
  int fontWeight = 700;
  bool left = false;      // left-aligned instead of centred
  bool blinking = false;  // drawn only while the blink phase is set
  // False while a blinking message is in its dark phase: the bar is black.
  bool drawn = true;

  bool operator==(const StatusBarMessage&) const = default;
};

// Texts of the bar (language text numbers).
inline constexpr unsigned kTextAutoStart = 301;
inline constexpr unsigned kTextDryerShutDown = 302;
inline constexpr unsigned kTextDryerRunning = 303;
inline constexpr unsigned kTextDryerStopped = 304;
inline constexpr unsigned kTextBatchOnHold = 305;
inline constexpr unsigned kTextUnloading = 306;
inline constexpr unsigned kTextLoading = 307;
inline constexpr unsigned kTextGrainLow = 308;
inline constexpr unsigned kTextLearningPeriod = 309;
inline constexpr unsigned kTextAutoCentering = 310;
inline constexpr unsigned kTextAlarm = 311;
inline constexpr unsigned kTextAutoStartHold = 504;

// The auto centering countdown is shown in its last three minutes of 3600 s.
inline constexpr int kAutoCenteringPeriod = 3600;
inline constexpr int kAutoCenteringShownBelow = 180;

StatusBarMessage ChooseStatusBarMessage(const link::SharedBytes& image, bool siUnits,
                                        bool blinkPhase, const TextOf& text);

// Colour of the loading message by the share of the out-of-grain timer still to run.
Rgb LoadingColour(uint32_t timerSeconds, uint32_t setpointSeconds);

}  // namespace kelvor::main_screen
