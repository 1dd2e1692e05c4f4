/*
 * Pins the byte layout of the two log records built from the same dryer image, 18 bytes for a
 * sample and 16 for a long-term record. One test builds both and compares them whole; the other
 * decodes a sample record back into fields.
 */
#include <gtest/gtest.h>

#include "model/logging/log_test_support.h"
#include "panel/model/logging/log_records.h"

namespace kelvor::logging {
namespace {

using testing::DryerValues;

TEST(LogRecords, SampleAndLongTermRecordsHoldTheImageValuesHighByteFirst) {
  DryerValues v;
  v.dryerGrainTemp[0] = 0x0123;
  v.dryerGrainTemp[1] = 0x0456;
  v.dryerGrainTemp[2] = 0x0789;
  v.grainTempIn = -50;
  v.moistureIn = 0x01F4;
  v.grainTempOut = 0x0384;
  v.moistureOut = 0x00AF;
  v.meterRollSpeed = 87;
  v.unloadValue = 0xBEEF;
  v.statusByte = 0x5A;
  const platform::LocalTime t{2016, 4, 11, 20, 8, 39};
  struct Case {
    uint8_t selection;
    uint8_t high, low;  // bytes 0-1
  };
  // The selection picks which of the three grain temperatures fills bytes 0-1; 3 and 255 name no
  // sensor and store zero.
  for (const Case c : {Case{0, 0x01, 0x23}, Case{1, 0x04, 0x56}, Case{2, 0x07, 0x89}, Case{3, 0, 0},
                       Case{255, 0, 0}}) {
    SCOPED_TRACE(int{c.selection});
    v.sensorSelection = c.selection;
    link::SharedBytes image;
    testing::SetDryerValues(image, v);
    const SampleRecord s = MakeSampleRecord(image, t);
    // -50 is 0xFFCE in two's complement, hence 0xFF, 0xCE. The time is stored as hour, minute,
    // second, month, day, without the year.
    const std::array<uint8_t, 18> sample = {c.high, c.low, 0xFF, 0xCE, 0x01, 0xF4, 0x03, 0x84, 0x00,
                                            0xAF,   0x00,  87,   0x00, 20,   8,    39,   4,    11};
    EXPECT_EQ(s, sample);
    const LongTermRecord l = MakeLongTermRecord(image, t);
    // The first ten bytes match the sample; then the unload value stands where the roll speed was,
    // and month and day are left out.
    const std::array<uint8_t, 16> longTerm = {c.high, c.low, 0xFF, 0xCE, 0x01, 0xF4, 0x03, 0x84,
                                              0x00,   0xAF,  0xBE, 0xEF, 0x5A, 20,   8,    39};
    EXPECT_EQ(l, longTerm);
  }
}

TEST(LogRecords, ReadBackField) {
  const std::vector<uint8_t> bytes = testing::NumberedSamples(41, 1);
  const SampleValues v = ReadSampleRecord(std::span<const uint8_t, 18>(bytes.data(), 18));
  // NumberedSamples stores the record number plus one here, so record 41 reads as 42.
  EXPECT_EQ(v.dryerGrainTemp, 42);
  EXPECT_EQ(v.month, 4);
  EXPECT_EQ(v.day, 11);
  EXPECT_EQ(v.second, 41);
}

}  // namespace
}  // namespace kelvor::logging
