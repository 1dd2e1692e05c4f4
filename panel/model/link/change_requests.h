#pragma once
// The change requests by which the panel changes a dryer setting. A screen writes the setting's
// outgoing value and raises its request; every change request frame carries it until a status
// frame shows the dryer holding the value. The ids follow the order in which the frame builder
// takes the requests.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "panel/model/link/link_shared.h"
#include "platform/clock.h"

namespace kelvor::link {

enum class ChangeRequest : uint8_t {
  kFanHeaterCountIndex,
  kModuleCountIndex,
  kFuelIndex,
  kLoadSystemIndex,
  kDryerLengthIndex,
  kDryingMode,
  kHeatTimerSetpoint,
  kHeatTimerRestart,
  kLowHeatTimerSetpoint,
  kLowHeatTimerRestart,
  kCoolTimerSetpoint,
  kCoolTimerRestart,
  kUnloadTimerSetpoint,
  kUnloadTimerRestart,
  kOutOfGrainTimerSetpoint,
  kLoadStartupDelaySetpoint,
  kUnloadCleanoutDelaySetpoint,
  kFanDelaySetpoint,
  kMeteringRollOptions,
  kPlenumTemperatureManager,
  kPanelClock,
  kPlenumSetpoint6,
  kPlenumSetpoint5,
  kPlenumSetpoint4,
  kPlenumSetpoint3,
  kPlenumSetpoint2,
  kPlenumSetpoint1,
  kBurnerDifferential6,
  kBurnerDifferential5,
  kBurnerDifferential4,
  kBurnerDifferential3,
  kBurnerDifferential2,
  kBurnerDifferential1,
  kBurnerMode6,
  kBurnerMode5,
  kBurnerMode4,
  kBurnerMode3,
  kBurnerMode2,
  kBurnerMode1,
  kGrainTemperatureSetpoint,
  kGrainHighSetpoint,
  kGrainLowSetpoint,
  kSelectedSpeed,
  kMeteringRollHighSpeed,
  kMeteringRollMediumSpeed,
  kMeteringRollLowSpeed,
  kStatusSpeedBlock,
  kAlternativeMediumSpeed,
  kBphMultiplier,
  kMoistureControl,
  kOpeningSpeeds,
  kSpeedBlock,
  kMoistureSetpoint,
  kMaximumUnloadRate,
  kMinimumUnloadRate,
  kBatchCounter,
  kDryingCriteria,
  kOuterMoistureOffset,
  kInnerMoistureOffset,
  kOuterSpeedOffset,
  kInnerSpeedOffset,
  kDryMoistureOffset,
  kWetMoistureOffset,
  kMeterRollMaximumOutput,
  kMeterRollMinimumOutput,
  kCalibrationCommand,
  kDryTemperatureOffset,
  kWetTemperatureOffset,
  kDualMode,
  kPlenum2LowSetpoint,
  kPlenumLowSetpoint,
  kPanelOptions,
  kCoolDownTimerSetpoint,
  kMaximumBatchTime,
  kMaximumGrainTemperature,
  kAutoStartState,
  kAutoStartMoisture,
  kAutoStartGrain,
  kDataLoggerSwitch,
  kSamplerOptions,
  kCount
};
static_assert(static_cast<size_t>(ChangeRequest::kCount) == kChangeRequestCount);

// Where the data bytes of an item are taken from when the frame is built.
// kHeld: bytes the panel keeps for the item alone (LinkShared::held), taken when the request is
// raised, so that the echo can be checked against exactly what goes out.
enum class DataSource : uint8_t { kOutgoing, kImage, kHeld };

// Places in LinkShared::held.
inline constexpr uint16_t kHeldOpeningSpeeds = 0;      // high, medium, low (request 160)
inline constexpr uint16_t kHeldStatusSpeedBlock = 3;   // selected, high, medium, low (159)
inline constexpr uint16_t kHeldAlternativeMedium = 7;  // request 161

// How a status frame confirms (clears) a pending request.
enum class Confirmation : uint8_t {
  kSameFrame,      // the image holds the outgoing value after the frame is copied
  kNextFrame,      // the image held it before the frame is copied: the board echoes a frame late
  kOnChange,       // the frame changes the byte to the outgoing value
  kRestart,        // the received timer value equals the value the restart loaded
  kSpeedBlock,     // received 159-162 equal outgoing 159-162, whatever the panel-keys flag
  kHeldEcho,       // the frame's bytes at the code equal the held bytes sent (159: bits 0-5)
  kOpeningSpeeds,  // the frame's knob speeds 160-162 equal the held speeds sent
  kSelectedSpeed,  // bits 0-5 of the frame's selected speed byte equal the outgoing byte
  kMasked,         // the auto-start state byte equals outgoing with bits 4-6 cleared
  kOneShot,        // cleared when the item goes into a frame
  kOneShotOrEcho,  // the same, or by the image holding it while raised again meanwhile
  kNone,           // no frame confirms it: repeated with every frame once raised
};

struct ChangeRequestEntry {
  uint16_t code;  // the setting's frame offset: code page = code / 256
  uint8_t bytes;  // data bytes of the item, 1 to 5
  DataSource source;
  uint16_t sourceOffset;  // first byte in the outgoing values or the image
  Confirmation confirmation;
  bool noLengthLimit;            // appended even when the frame is already 100 bytes long
  uint32_t repaintWhilePending;  // asked on every decoded frame while pending
};

// In the order the frame builder takes them (the order of ChangeRequest).
const std::array<ChangeRequestEntry, kChangeRequestCount>& ChangeRequestTable();

inline constexpr uint8_t kNoRequest = 0xFF;
// The request that a status frame confirms at the value starting at this offset (restart,
// same frame, next frame, on change, masked and the panel options' echo), or kNoRequest.
uint8_t RequestConfirmedAt(size_t offset);

inline const ChangeRequestEntry& EntryOf(ChangeRequest id) {
  return ChangeRequestTable()[static_cast<size_t>(id)];
}

// Writes the request's outgoing bytes (as many as its item carries, in offset order) and raises
// it, as one step under the request lock: the next frame carries either the old value or this
// one, whole, and an echo check that is under way cannot clear this raise. Raising a pending
// request again replaces its value. This is the one place a screen sets a pending flag.
void RaiseChangeRequest(LinkShared& shared, ChangeRequest id, std::span<const uint8_t> value);

// Raises a request with its bytes as they are: those whose item comes from the status image,
// and an outgoing value that is to be sent again.
void RaiseChangeRequest(LinkShared& shared, ChangeRequest id);

// Changes single bits of a one-byte setting and raises it. The outgoing byte is first filled from
// the status image, unless the request is still pending (then the operator's earlier change is
// kept), so that the bits the screen does not touch go out as the dryer holds them; the panel
// options byte's one-shot command bits are never taken from the image.
void RaiseSettingBits(LinkShared& shared, ChangeRequest id, uint8_t set, uint8_t clear);

// Writes a working value into the request's outgoing bytes without raising it: a dialog's edit
// that a later raise sends (the meter roll speed dialog's speeds, which the knob also changes).
void SetWorkingValue(LinkShared& shared, ChangeRequest id, std::span<const uint8_t> value);

// Drops an edit that was never raised: the outgoing bytes of a one-byte setting become the status
// image's value again. A pending request is left alone, so an accepted change still goes out.
void ResetOutgoingToImage(LinkShared& shared, ChangeRequest id);

// Withdraws a request that has not been confirmed yet.
void WithdrawChangeRequest(LinkShared& shared, ChangeRequest id);

bool IsChangeRequestPending(const LinkShared& shared, ChangeRequest id);

// The outgoing value of a request as one consistent copy (the link thread may be changing it):
// what the panel is sending while the request is pending, and last sent after.
void ReadOutgoing(const LinkShared& shared, ChangeRequest id, std::span<uint8_t> value);

// The value an edit starts from: what the panel is sending while the request is pending (the
// operator's last change, not yet echoed), else what the dryer holds in the status image.
void ReadStartingValue(const LinkShared& shared, ChangeRequest id, std::span<uint8_t> value);

// A dialog's ACCEPT: raises the request with `value` where it differs from what the dryer holds.
void RaiseIfChanged(LinkShared& shared, ChangeRequest id, std::span<const uint8_t> value);

// The same, under the lock the caller already holds: for the link thread's own rules.
namespace locked {
void Raise(LinkShared& shared, ChangeRequest id);
}  // namespace locked

// The panel clock for the dryer: minute, hour, day, month, year mod 100 into outgoing 53-57.
void RaisePanelClockRequest(LinkShared& shared, const platform::LocalTime& now);

}  // namespace kelvor::link
