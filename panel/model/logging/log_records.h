#pragma once
// The records of the data logs. A sample record (short-term and graph logs) is 18 bytes, a
// long-term record 16; every 16-bit field is high byte first. The values are the status image's
// as the dryer reports them (temperatures in degrees F, tenths where the image holds tenths);
// the viewers convert for display. The year is never recorded, the long-term record holds no
// date at all.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/clock.h"

namespace kelvor::link {
class SharedBytes;
}

namespace kelvor::logging {

inline constexpr size_t kSampleRecordSize = 18;
inline constexpr size_t kLongTermRecordSize = 16;

using SampleRecord = std::array<uint8_t, kSampleRecordSize>;
using LongTermRecord = std::array<uint8_t, kLongTermRecordSize>;

// Byte offsets of the fields. Bytes 0-9 are the same in both records.
namespace field {
inline constexpr size_t kDryerGrainTemp = 0;  // whole degrees F
inline constexpr size_t kGrainTempIn = 2;     // tenths of a degree F
inline constexpr size_t kMoistureIn = 4;      // tenths of a percent
inline constexpr size_t kGrainTempOut = 6;    // tenths of a degree F
inline constexpr size_t kMoistureOut = 8;     // tenths of a percent
// Sample record
inline constexpr size_t kMeterRollSpeed = 10;  // percent; byte 10 is always 0
inline constexpr size_t kReserved = 12;
inline constexpr size_t kSampleHour = 13;
inline constexpr size_t kSampleMinute = 14;
inline constexpr size_t kSampleSecond = 15;
inline constexpr size_t kSampleMonth = 16;
inline constexpr size_t kSampleDay = 17;
// Long-term record
inline constexpr size_t kUnloadValue = 10;  // the unload rate value as the dryer reports it
inline constexpr size_t kStatusByte = 12;
inline constexpr size_t kLongTermHour = 13;
inline constexpr size_t kLongTermMinute = 14;
inline constexpr size_t kLongTermSecond = 15;
}  // namespace field

// The sample of this moment: values from the status image, time from `now`.
SampleRecord MakeSampleRecord(const link::SharedBytes& image, const platform::LocalTime& now);
LongTermRecord MakeLongTermRecord(const link::SharedBytes& image, const platform::LocalTime& now);

// The dryer grain temperature that the grain temperature sensor selection (0, 1, 2) names;
// 0 for a selection the dryer should not report.
uint16_t SelectedDryerGrainTemp(const link::SharedBytes& image);

inline uint16_t FieldU16(std::span<const uint8_t> record, size_t offset) {
  return static_cast<uint16_t>(record[offset] << 8 | record[offset + 1]);
}

struct SampleValues {
  uint16_t dryerGrainTemp, grainTempIn, moistureIn, grainTempOut, moistureOut, meterRollSpeed;
  uint8_t hour, minute, second, month, day;
};
SampleValues ReadSampleRecord(std::span<const uint8_t, kSampleRecordSize> record);

struct LongTermValues {
  uint16_t dryerGrainTemp, grainTempIn, moistureIn, grainTempOut, moistureOut, unloadValue;
  uint8_t statusByte, hour, minute, second;
};
LongTermValues ReadLongTermRecord(std::span<const uint8_t, kLongTermRecordSize> record);

}  // namespace kelvor::logging
