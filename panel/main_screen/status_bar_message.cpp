/*
 * Picks the one message the status bar shows. The conditions are tried in a fixed order and the
 * first that holds fills in the message and returns, so an alarm hides everything else and the
 * stopped text is what remains when no other case applies. Moving a case changes what operators
 * see whenever two conditions hold together. Nothing is kept between calls: the timers are read
 * afresh from the status image and the blink phase comes from the caller.
 */
#include "panel/main_screen/status_bar_message.h"

#include <optional>

#include "panel/main_screen/status_bits.h"
#include "panel/model/link/status_view.h"
#include "panel/model/link/units.h"

namespace kelvor::main_screen {
namespace {

using namespace status;

constexpr Rgb kLearningLong{100, 255, 0};
constexpr Rgb kLearningShort{200, 0, 0};

// Both bits are tested for being clear, so either one at 0 counts as loading, and so does a motion
// byte of 0.
bool Loading(uint8_t motionA) {
  return !(motionA & kTopConveyorStopped) || !(motionA & kLoadBit5);
}

int Scheme(const link::SharedBytes& image) {
  return link::StatusView(image).ControlScheme();
}

bool Running(const link::SharedBytes& image) {
  return link::StatusView(image).DryerRunning();
}

// Case 5: the grain is below its setpoint by this many degrees F; nothing for a sensor
// selection that names no sensor.
std::optional<int> GrainShortfall(const link::SharedBytes& image) {
  const link::StatusView dryer(image);
  const int setpoint = dryer.GrainTemperatureSetpoint();
  switch (dryer.GrainTemperatureSensorSelection()) {
    case 0: {
      int sp = setpoint;
      // Only sensor selection 0 can swap its setpoint for the high or low one; selections 1 and 2
      // keep the plain setpoint.
      if (dryer.DualPlenumMode()) {
        sp =
            dryer.GrainHighSetpointApplies() ? dryer.GrainHighSetpoint() : dryer.GrainLowSetpoint();
      }
      return sp - dryer.DryerGrainTemperature(1);
    }
    case 1:
      return setpoint - dryer.DryerGrainTemperature(2);
    case 2:
      return setpoint - dryer.DryerGrainTemperature(3);
    default:
      return std::nullopt;
  }
}

}  // namespace

Rgb LoadingColour(uint32_t timerSeconds, uint32_t setpointSeconds) {
  // value / setpoint in floating point; a setpoint of 0 makes any running timer "all left"
  // and a timer of 0 "nothing left".
  if (setpointSeconds == 0) return timerSeconds > 0 ? kGreen : kRed;
  // The cast matters: whole-number division would give 0 for a timer below its setpoint. Both
  // limits are strict, so 300 of 600 seconds is yellow and 150 of 600 is red.
  const double share = static_cast<double>(timerSeconds) / setpointSeconds;
  if (share > 0.5) return kGreen;
  if (share > 0.25) return kYellow;
  return kRed;
}

StatusBarMessage ChooseStatusBarMessage(const link::SharedBytes& image, bool siUnits,
                                        bool blinkPhase, const TextOf& text) {
  StatusBarMessage m;
  // Blinking hides the whole message in the off phase; text and colour are still filled in.
  const auto blink = [&](StatusBarMessage& msg) {
    msg.blinking = true;
    msg.drawn = blinkPhase;
  };
  const link::StatusView dryer(image);
  const uint8_t motionA = dryer.MotionByteA();

  if (dryer.AlarmActive()) {
    m.which = StatusBarCase::kAlarm;
    m.text = text(kTextAlarm);
    m.colour = kRed;
    blink(m);
    return m;
  }

  if (dryer.AutoStartActive()) {
    m.which = StatusBarCase::kAutoStart;
    m.colour = kWhite;
    // Loading outranks the hold text, and the hold text outranks the remaining time, so a
    // countdown appears only when neither applies.
    if (Loading(motionA)) {
      // Loading while auto-start runs: the loading text comes and goes with the blink phase.
      m.text = blinkPhase ? Format(u"%s %s", {text(kTextAutoStart), text(kTextLoading)})
                          : text(kTextAutoStart);
      m.left = true;
    } else if (dryer.AutoStartStatusText()) {
      m.text = text(kTextAutoStartHold);
      m.left = true;
    } else if (dryer.AutoStartLineShown()) {
      const uint32_t remaining = dryer.AutoStartRemainingTime();
      m.text =
          Format(u"%s %d:%02d", {text(kTextAutoStart), Num(remaining / 60), Num(remaining % 60)});
      m.left = true;
    } else {
      m.text = text(kTextAutoStart);
    }
    return m;
  }

  const int scheme = Scheme(image);
  // This is negative once the timer passes its period, which still counts as below the limit, so
  // the message stays up while the other conditions hold. With 75 seconds left it reads [01:15].
  const int countdown = kAutoCenteringPeriod - dryer.AutoCenteringTimer();
  if (countdown < kAutoCenteringShownBelow && Running(image) && dryer.AutoCentering() &&
      (scheme == 4 || scheme == 5)) {
    // A timer beyond its period has nothing left to count: 00:00, never a negative time.
    const int t = countdown < 0 ? 0 : countdown;
    m.which = StatusBarCase::kAutoCentering;
    m.text = Format(u"%s [%02d:%02d]", {text(kTextAutoCentering), Num(t / 60), Num(t % 60)});
    m.colour = kRed;
    blink(m);
    return m;
  }

  const uint8_t learningMinutes = dryer.LearningPeriodMinutes();
  if (dryer.LearningPeriodActive() && (motionA & kMotionBit3) && scheme == 3) {
    m.which = StatusBarCase::kLearningPeriod;
    m.fontHeight = 25;
    m.fontWeight = 500;
    m.text = Format(u"%s %d Minutes", {text(kTextLearningPeriod), Num(learningMinutes)});
    // Six minutes or more show steadily; five or fewer change colour and blink.
    if (learningMinutes > 5) {
      m.colour = kLearningLong;
    } else {
      m.colour = kLearningShort;
      blink(m);
    }
    return m;
  }

  if (dryer.GrainBelowSetpointWatched() && Running(image)) {
    m.which = StatusBarCase::kGrainBelowSetpoint;
    const auto shortfall = GrainShortfall(image);
    // With no sensor to compare, the caption stands alone without a number.
    if (!shortfall) {
      m.text = text(kTextGrainLow);
    } else if (siUnits) {
      // The shortfall is a difference, so it must not go through the temperature conversion, which
      // also takes off 32: 9 degrees F short is 5 degrees C short.
      m.text = Format(
          u"%s [- %d %cC]",
          {text(kTextGrainLow), Num(link::DisplayCelsiusDifference(*shortfall)), kDegreeSign});
    } else {
      m.text = Format(u"%s [- %d %cF]", {text(kTextGrainLow), Num(*shortfall), kDegreeSign});
    }
    return m;
  }

  if (Loading(motionA)) {
    m.which = StatusBarCase::kLoading;
    const uint32_t value = dryer.TimerSeconds(kOutOfGrainTimerValue);
    const uint32_t setpoint = dryer.TimerSeconds(kOutOfGrainTimerSetpoint);
    // The colour follows the time left even when the timer is not running. With a setpoint of 600
    // and a value of 540 the share is 0.9, so the text is green, and a running timer shows 1:00.
    m.colour = LoadingColour(value, setpoint);
    if (dryer.TimerRunning(kOutOfGrainTimerState)) {
      // Time since the load started; a timer above its setpoint has not started yet.
      const uint32_t elapsed = setpoint > value ? setpoint - value : 0;
      m.text = Format(u"%s  %d:%02d", {text(kTextLoading), Num(elapsed / 60), Num(elapsed % 60)});
    } else {
      m.text = text(kTextLoading);
    }
    return m;
  }

  if (dryer.UnloadingRunning() || (motionA & kUnloading)) {
    m.which = StatusBarCase::kUnloading;
    m.colour = kBlue;
    if (dryer.TimerRunning(kUnloadCleanoutDelayState)) {
      // This timer is read already split into minutes and seconds, so it needs no division.
      const link::StatusView::Timer delay = dryer.TimerAt(kUnloadCleanoutDelayValue);
      m.text =
          Format(u"%s  %d:%02d", {text(kTextUnloading), Num(delay.minutes), Num(delay.seconds)});
    } else {
      m.text = text(kTextUnloading);
    }
    return m;
  }

  if (Running(image)) {
    m.which = StatusBarCase::kRunning;
    // A hold replaces the running text only for a staged batch; otherwise the dryer is reported as
    // running.
    if (dryer.StagedBatch() && dryer.BatchOnHold()) {
      m.text = text(kTextBatchOnHold);
      m.colour = kRed;
    } else {
      m.text = text(kTextDryerRunning);
      m.colour = kGreen;
    }
    return m;
  }

  m.which = StatusBarCase::kStopped;
  // No test of the motion state is needed here, since the cases above have returned; the shutdown
  // flag only picks text and colour.
  if (!dryer.ShutDown()) {
    m.text = text(kTextDryerStopped);
    m.colour = kBlue;
  } else {
    m.text = text(kTextDryerShutDown);
    m.colour = kRed;
  }
  return m;
}

}  // namespace kelvor::main_screen
