/*
 * Packs dryer readings from the status image into the fixed-size records of the two logs and
 * unpacks them again. Both Make functions start from a zeroed record, let PutGrainValues fill the
 * common first ten bytes and then add their own fields. The Read functions take the same field
 * offsets, so a change of layout has to be made on both sides. Two-byte values are stored high
 * byte first, whatever their order in the image.
 */
#include "panel/logging/log_records.h"

#include "panel/link/shared_bytes.h"

namespace kelvor::logging {
namespace {

// Where the logged values lie in the status image.
constexpr size_t kDryerGrainTemp3 = 89;  // low byte first, sensor selection 2
constexpr size_t kDryerGrainTemp2 = 91;  // sensor selection 1
constexpr size_t kDryerGrainTemp1 = 93;  // sensor selection 0
constexpr size_t kGrainTempSensorSelection = 184;
constexpr size_t kDischargedMoisture = 189;     // high byte first, tenths %
constexpr size_t kIncomingMoisture = 191;       // high byte first, tenths %
constexpr size_t kDischargedGrainTemp = 193;    // high byte first, tenths F
constexpr size_t kIncomingGrainTemp = 195;      // high byte first, tenths F
constexpr size_t kUnloadRateValue = 197;        // high byte first
constexpr size_t kLongTermStatusByte = 202;
constexpr size_t kMeterRollSpeed = 245;         // percent

// Writes the high byte at the offset and the low byte after it: 300, which is 0x012C, becomes 01
// 2C.
void PutU16(std::span<uint8_t> record, size_t offset, uint16_t value) {
  record[offset] = static_cast<uint8_t>(value >> 8);
  record[offset + 1] = static_cast<uint8_t>(value);
}

// Bytes 0-9, shared by both records.
void PutGrainValues(std::span<uint8_t> record, const link::SharedBytes& image) {
  // The dryer grain temperature is the one value here that lies low byte first in the image, so
  // its bytes change places on the way into the record.
  PutU16(record, field::kDryerGrainTemp, SelectedDryerGrainTemp(image));
  PutU16(record, field::kGrainTempIn, image.U16HighFirst(kIncomingGrainTemp));
  PutU16(record, field::kMoistureIn, image.U16HighFirst(kIncomingMoisture));
  PutU16(record, field::kGrainTempOut, image.U16HighFirst(kDischargedGrainTemp));
  PutU16(record, field::kMoistureOut, image.U16HighFirst(kDischargedMoisture));
}

uint8_t Byte(int value) { return static_cast<uint8_t>(value); }

}  // namespace

// The selection counts against the offsets: 0 reads offset 93, 1 reads 91 and 2 reads 89. Any
// other selection yields 0, which a reader of the record can't tell from a measured 0.
uint16_t SelectedDryerGrainTemp(const link::SharedBytes& image) {
  switch (image.Get(kGrainTempSensorSelection)) {
    case 0: return image.U16LowFirst(kDryerGrainTemp1);
    case 1: return image.U16LowFirst(kDryerGrainTemp2);
    case 2: return image.U16LowFirst(kDryerGrainTemp3);
    default: return 0;
  }
}

SampleRecord MakeSampleRecord(const link::SharedBytes& image, const platform::LocalTime& now) {
  SampleRecord r{};
  PutGrainValues(r, image);
  // The speed is a single byte in the image but takes two in the record, so the high byte is 0 and
  // the pair reads like the other two-byte fields.
  r[field::kMeterRollSpeed] = 0;
  r[field::kMeterRollSpeed + 1] = image.Get(kMeterRollSpeed);
  r[field::kReserved] = 0;
  r[field::kSampleHour] = Byte(now.hour);
  r[field::kSampleMinute] = Byte(now.minute);
  r[field::kSampleSecond] = Byte(now.second);
  r[field::kSampleMonth] = Byte(now.month);
  r[field::kSampleDay] = Byte(now.day);
  return r;
}

// Unlike the sample record, this one stores the time of day without month and day.
LongTermRecord MakeLongTermRecord(const link::SharedBytes& image, const platform::LocalTime& now) {
  LongTermRecord r{};
  PutGrainValues(r, image);
  PutU16(r, field::kUnloadValue, image.U16HighFirst(kUnloadRateValue));
  r[field::kStatusByte] = image.Get(kLongTermStatusByte);
  r[field::kLongTermHour] = Byte(now.hour);
  r[field::kLongTermMinute] = Byte(now.minute);
  r[field::kLongTermSecond] = Byte(now.second);
  return r;
}

SampleValues ReadSampleRecord(std::span<const uint8_t, kSampleRecordSize> r) {
  // The braces fill the result by position, so this order must stay in step with the members of
  // SampleValues.
  return {FieldU16(r, field::kDryerGrainTemp), FieldU16(r, field::kGrainTempIn),
          FieldU16(r, field::kMoistureIn),     FieldU16(r, field::kGrainTempOut),
          FieldU16(r, field::kMoistureOut),    FieldU16(r, field::kMeterRollSpeed),
          r[field::kSampleHour],               r[field::kSampleMinute],
          r[field::kSampleSecond],             r[field::kSampleMonth],
          r[field::kSampleDay]};
}

LongTermValues ReadLongTermRecord(std::span<const uint8_t, kLongTermRecordSize> r) {
  return {FieldU16(r, field::kDryerGrainTemp), FieldU16(r, field::kGrainTempIn),
          FieldU16(r, field::kMoistureIn),     FieldU16(r, field::kGrainTempOut),
          FieldU16(r, field::kMoistureOut),    FieldU16(r, field::kUnloadValue),
          r[field::kStatusByte],               r[field::kLongTermHour],
          r[field::kLongTermMinute],           r[field::kLongTermSecond]};
}

}  // namespace kelvor::logging
