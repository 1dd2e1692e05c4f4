#pragma once
// Commands of the main window: the button row and the deferred commands of the message loop.

namespace kelvor::app {

inline constexpr int kCommandTimers = 34817;
inline constexpr int kCommandTemps = 34818;
inline constexpr int kCommandSetup = 34819;
inline constexpr int kCommandView = 34820;
inline constexpr int kCommandMisc = 34821;         // the moisture control button
inline constexpr int kCommandSpeedDialog = 34822;  // the knob on the dryer was used
inline constexpr int kCommandDipswitch = 34823;    // the DEFAULTS dipswitch is on
inline constexpr int kCommandQuickStatus = 37011;  // QS: the auto-start status

inline constexpr int kTimer175Ms = 36865;
inline constexpr int kTimer1s = 36866;
inline constexpr int kTimer100Ms = 36894;

}  // namespace kelvor::app
