/*
 * Packs the dryer's current status values into the byte records of the logs and unpacks them
 * again. Both Make functions start from a zeroed record, share PutGrainValues for the common first
 * fields and then add their own fields and the time. The Read functions mirror them field by
 * field, so a change of layout has to be made on both sides.
 */
#include "panel/model/logging/log_records.h"

#include "panel/model/link/shared_bytes.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"

namespace kelvor::logging {
namespace {

namespace status = link::status;

// High byte first, the order in which GraphTraces reads the fields: 1234 (0x04D2) is stored as 04
// D2. The record must reach at least to offset + 1.
void PutU16(std::span<uint8_t> record, size_t offset, uint16_t value) {
  record[offset] = static_cast<uint8_t>(value >> 8);
  record[offset + 1] = static_cast<uint8_t>(value);
}

// Bytes 0-9, shared by both records.
void PutGrainValues(std::span<uint8_t> record, const link::SharedBytes& image) {
  const link::StatusView dryer(image);
  PutU16(record, field::kDryerGrainTemp, SelectedDryerGrainTemp(image));
  // The conversion works modulo 65536, so a value below zero would be stored as its two's
  // complement pattern.
  PutU16(record, field::kGrainTempIn,
         static_cast<uint16_t>(dryer.IncomingGrainTemperatureTenths()));
  PutU16(record, field::kMoistureIn, dryer.IncomingMoisture());
  PutU16(record, field::kGrainTempOut,
         static_cast<uint16_t>(dryer.DischargedGrainTemperatureTenths()));
  PutU16(record, field::kMoistureOut, dryer.DischargedMoisture());
}

// Keeps the low 8 bits, which is enough for the hours, minutes, seconds, months and days passed
// in.
uint8_t Byte(int value) {
  return static_cast<uint8_t>(value);
}

}  // namespace

// The selection counts from 0 but the sensors from 1, so selection 2 reads sensor 3. With another
// selection the record holds 0, which the graph plots as a real value.
uint16_t SelectedDryerGrainTemp(const link::SharedBytes& image) {
  const link::StatusView dryer(image);
  switch (dryer.GrainTemperatureSensorSelection()) {
    case 0:
      return static_cast<uint16_t>(dryer.DryerGrainTemperature(1));
    case 1:
      return static_cast<uint16_t>(dryer.DryerGrainTemperature(2));
    case 2:
      return static_cast<uint16_t>(dryer.DryerGrainTemperature(3));
    default:
      return 0;
  }
}

SampleRecord MakeSampleRecord(const link::SharedBytes& image, const platform::LocalTime& now) {
  SampleRecord r{};
  PutGrainValues(r, image);
  // The speed is a single byte, stored as the low half of a 16-bit field so that it reads like the
  // other traces: 45 becomes 00 2D. The high byte has to be 0 for that.
  r[field::kMeterRollSpeed] = 0;
  r[field::kMeterRollSpeed + 1] = link::StatusView(image).MeteringRollSpeed();
  r[field::kReserved] = 0;
  r[field::kSampleHour] = Byte(now.hour);
  r[field::kSampleMinute] = Byte(now.minute);
  r[field::kSampleSecond] = Byte(now.second);
  r[field::kSampleMonth] = Byte(now.month);
  r[field::kSampleDay] = Byte(now.day);
  return r;
}

// Unlike a sample record, this one carries the time of day without month or day, and the unload
// rate and a status byte in place of the roll speed.
LongTermRecord MakeLongTermRecord(const link::SharedBytes& image, const platform::LocalTime& now) {
  const link::StatusView dryer(image);
  LongTermRecord r{};
  PutGrainValues(r, image);
  PutU16(r, field::kUnloadValue, dryer.UnloadRate());
  r[field::kStatusByte] = dryer.LongTermStatus();
  r[field::kLongTermHour] = Byte(now.hour);
  r[field::kLongTermMinute] = Byte(now.minute);
  r[field::kLongTermSecond] = Byte(now.second);
  return r;
}

// The values are matched to SampleValues by position, so two swapped lines of the same type would
// still compile. They come back as stored: the incoming and discharged grain temperatures are
// still in tenths.
SampleValues ReadSampleRecord(std::span<const uint8_t, kSampleRecordSize> r) {
  return {FieldU16(r, field::kDryerGrainTemp),
          FieldU16(r, field::kGrainTempIn),
          FieldU16(r, field::kMoistureIn),
          FieldU16(r, field::kGrainTempOut),
          FieldU16(r, field::kMoistureOut),
          FieldU16(r, field::kMeterRollSpeed),
          r[field::kSampleHour],
          r[field::kSampleMinute],
          r[field::kSampleSecond],
          r[field::kSampleMonth],
          r[field::kSampleDay]};
}

// Filled by position as well, in the order of LongTermValues. The fixed span size makes the caller
// pass exactly one record.
LongTermValues ReadLongTermRecord(std::span<const uint8_t, kLongTermRecordSize> r) {
  return {FieldU16(r, field::kDryerGrainTemp),
          FieldU16(r, field::kGrainTempIn),
          FieldU16(r, field::kMoistureIn),
          FieldU16(r, field::kGrainTempOut),
          FieldU16(r, field::kMoistureOut),
          FieldU16(r, field::kUnloadValue),
          r[field::kStatusByte],
          r[field::kLongTermHour],
          r[field::kLongTermMinute],
          r[field::kLongTermSecond]};
}

}  // namespace kelvor::logging
