/*
 * Formats decoded log records as CSV lines without a line end. Each row function has the record
 * decoded by the logging model, then joins the fields through shared helpers that work on integer
 * tenths, so no floating point is involved. A header and its row function list the same columns in
 * the same order and have to be changed together.
 */
#include "tools/kelvor-logs/csv_rows.h"

#include <cstdio>
#include <cstdlib>

namespace kelvor::logtool {
namespace {

// Reinterprets the 16 bits as two's complement: 0xFFF6 becomes -10, not 65526.
int32_t Signed(uint16_t v) {
  return static_cast<int16_t>(v);
}

// "F,C" of a temperature in tenths of a degree F.
std::string Temperature(int32_t fahrenheitTenths) {
  return Tenths(fahrenheitTenths) + "," + Tenths(CelsiusTenths(fahrenheitTenths));
}

std::string Clock(int hour, int minute, int second) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, minute, second);
  return text;
}

}  // namespace

std::string Tenths(int32_t tenths) {
  char text[16];
  // The sign is printed apart from the digits because integer division drops it for small values:
  // -5 / 10 is 0, yet the text has to be "-0.5".
  std::snprintf(text, sizeof text, "%s%d.%d", tenths < 0 ? "-" : "", std::abs(tenths) / 10,
                std::abs(tenths) % 10);
  return text;
}

int32_t CelsiusTenths(int32_t fahrenheitTenths) {
  // A ninth never ends in exactly .5: adding 4 ninths rounds to the nearest tenth.
  const int32_t ninths = (fahrenheitTenths - 320) * 5;
  // Division truncates toward zero, so negative values are rounded on their magnitude. For 0 F,
  // ninths is -1600 and (1600 + 4) / 9 is 178, which gives -178, or -17.8 C.
  return ninths >= 0 ? (ninths + 4) / 9 : -((-ninths + 4) / 9);
}

std::string SampleCsvHeader() {
  return "record,date,time,dryer_grain_temp_F,dryer_grain_temp_C,grain_temp_in_F,"
         "grain_temp_in_C,moisture_in_pct,grain_temp_out_F,grain_temp_out_C,moisture_out_pct,"
         "meter_roll_speed_pct";
}

std::string SampleCsvRow(size_t index, std::span<const uint8_t, logging::kSampleRecordSize> r) {
  const logging::SampleValues v = logging::ReadSampleRecord(r);
  char date[8];
  std::snprintf(date, sizeof date, "%02d-%02d", v.month, v.day);
  // The dryer grain temperature is recorded in whole degrees and is scaled to tenths here; the
  // other temperatures already are tenths.
  return std::to_string(index) + "," + date + "," + Clock(v.hour, v.minute, v.second) + "," +
         Temperature(Signed(v.dryerGrainTemp) * 10) + "," + Temperature(Signed(v.grainTempIn)) +
         "," + Tenths(v.moistureIn) + "," + Temperature(Signed(v.grainTempOut)) + "," +
         Tenths(v.moistureOut) + "," + std::to_string(v.meterRollSpeed);
}

std::string LongTermCsvHeader() {
  return "record,time,dryer_grain_temp_F,dryer_grain_temp_C,grain_temp_in_F,grain_temp_in_C,"
         "moisture_in_pct,grain_temp_out_F,grain_temp_out_C,moisture_out_pct,unload_value,"
         "status_byte";
}

std::string LongTermCsvRow(size_t index, std::span<const uint8_t, logging::kLongTermRecordSize> r) {
  const logging::LongTermValues v = logging::ReadLongTermRecord(r);
  return std::to_string(index) + "," + Clock(v.hour, v.minute, v.second) + "," +
         Temperature(Signed(v.dryerGrainTemp) * 10) + "," + Temperature(Signed(v.grainTempIn)) +
         "," + Tenths(v.moistureIn) + "," + Temperature(Signed(v.grainTempOut)) + "," +
         Tenths(v.moistureOut) + "," + std::to_string(v.unloadValue) + "," +
         std::to_string(v.statusByte);
}

}  // namespace kelvor::logtool
