#pragma once
// What the data log tests share: the dryer values a test puts into the status image, the
// records a log must then hold (built here byte by byte, not by the code under test), and log
// files laid into a test root.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "panel/model/link/shared_bytes.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "support/temp_root.h"

namespace kelvor::testing {

// The values of the status image that the logs sample, as the dryer reports them.
struct DryerValues {
  uint16_t dryerGrainTemp[3] = {0, 0, 0};  // sensors 1, 2, 3 (whole F)
  uint8_t sensorSelection = 0;
  int16_t grainTempIn = 0;   // tenths F
  uint16_t moistureIn = 0;   // tenths %
  int16_t grainTempOut = 0;  // tenths F
  uint16_t moistureOut = 0;  // tenths %
  uint8_t meterRollSpeed = 0;
  uint16_t unloadValue = 0;
  uint8_t statusByte = 0;
  bool unloading = true;
  bool dataLoggerOn = true;
};

// Values that change on every tick, through negative temperatures and every sensor selection
// (3, which no sensor has, included).
inline DryerValues VaryingDryerValues(uint32_t tick) {
  DryerValues v;
  v.dryerGrainTemp[0] = static_cast<uint16_t>(120 + tick % 60);
  v.dryerGrainTemp[1] = static_cast<uint16_t>(200 + tick % 13);
  v.dryerGrainTemp[2] = static_cast<uint16_t>(300 + tick % 7);
  v.sensorSelection = static_cast<uint8_t>(tick / 3600 % 4);
  v.grainTempIn = static_cast<int16_t>(static_cast<int32_t>(tick % 1200) - 400);
  v.moistureIn = static_cast<uint16_t>(180 + tick % 120);
  v.grainTempOut = static_cast<int16_t>(850 + tick % 97);
  v.moistureOut = static_cast<uint16_t>(140 + tick % 31);
  v.meterRollSpeed = static_cast<uint8_t>(tick % 101);
  v.unloadValue = static_cast<uint16_t>(tick * 7);
  v.statusByte = static_cast<uint8_t>(tick);
  return v;
}

inline void PutLowFirst(link::SharedBytes& image, size_t offset, uint16_t v) {
  image.Set(offset, static_cast<uint8_t>(v));
  image.Set(offset + 1, static_cast<uint8_t>(v >> 8));
}
inline void PutHighFirst(link::SharedBytes& image, size_t offset, uint16_t v) {
  image.Set(offset, static_cast<uint8_t>(v >> 8));
  image.Set(offset + 1, static_cast<uint8_t>(v));
}

// Offsets of the status frame.
inline void SetDryerValues(link::SharedBytes& image, const DryerValues& v) {
  PutLowFirst(image, 93, v.dryerGrainTemp[0]);
  PutLowFirst(image, 91, v.dryerGrainTemp[1]);
  PutLowFirst(image, 89, v.dryerGrainTemp[2]);
  image.Set(184, v.sensorSelection);
  PutHighFirst(image, 195, static_cast<uint16_t>(v.grainTempIn));
  PutHighFirst(image, 191, v.moistureIn);
  PutHighFirst(image, 193, static_cast<uint16_t>(v.grainTempOut));
  PutHighFirst(image, 189, v.moistureOut);
  image.Set(245, v.meterRollSpeed);
  PutHighFirst(image, 197, v.unloadValue);
  image.Set(202, v.statusByte);
  image.Set(172, v.unloading ? 0x01 : 0x00);
  image.Set(171, 0xA0);  // as at start: not unloading by motion byte A
  image.Set(289, v.dataLoggerOn ? 0x01 : 0x00);
}

inline void AppendBigEndian(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

inline uint16_t ShownDryerGrainTemp(const DryerValues& v) {
  return v.sensorSelection <= 2 ? v.dryerGrainTemp[v.sensorSelection] : 0;
}

inline std::vector<uint8_t> ExpectedSample(const DryerValues& v, const platform::LocalTime& t) {
  std::vector<uint8_t> r;
  AppendBigEndian(r, ShownDryerGrainTemp(v));
  AppendBigEndian(r, static_cast<uint16_t>(v.grainTempIn));
  AppendBigEndian(r, v.moistureIn);
  AppendBigEndian(r, static_cast<uint16_t>(v.grainTempOut));
  AppendBigEndian(r, v.moistureOut);
  AppendBigEndian(r, v.meterRollSpeed);
  for (int b : {0, t.hour, t.minute, t.second, t.month, t.day})
    r.push_back(static_cast<uint8_t>(b));
  return r;
}

inline std::vector<uint8_t> ExpectedLongTerm(const DryerValues& v, const platform::LocalTime& t) {
  std::vector<uint8_t> r;
  AppendBigEndian(r, ShownDryerGrainTemp(v));
  AppendBigEndian(r, static_cast<uint16_t>(v.grainTempIn));
  AppendBigEndian(r, v.moistureIn);
  AppendBigEndian(r, static_cast<uint16_t>(v.grainTempOut));
  AppendBigEndian(r, v.moistureOut);
  AppendBigEndian(r, v.unloadValue);
  for (int b : {int{v.statusByte}, t.hour, t.minute, t.second})
    r.push_back(static_cast<uint8_t>(b));
  return r;
}

// n sample records whose every byte tells its record apart: record i holds i+1 in bytes 0-1
// (dryer grain temperature) and a time of day.
inline std::vector<uint8_t> NumberedSamples(uint32_t first, uint32_t count) {
  std::vector<uint8_t> bytes;
  for (uint32_t i = first; i < first + count; ++i) {
    AppendBigEndian(bytes, static_cast<uint16_t>(i + 1));
    for (int b = 2; b < 13; ++b) bytes.push_back(static_cast<uint8_t>(i * 31 + b));
    bytes.push_back(static_cast<uint8_t>(i / 3600 % 24));
    bytes.push_back(static_cast<uint8_t>(i / 60 % 60));
    bytes.push_back(static_cast<uint8_t>(i % 60));
    bytes.push_back(4);
    bytes.push_back(11);
  }
  return bytes;
}

// Returns once a file made now gets a later creation time than one made before the call: the
// file system's clock moves in steps of milliseconds, and tests that lay files in a known order
// of creation must not have two share a step.
inline void WaitForFileClockStep(const TempRoot& root) {
  const auto probe = root.path() / ".file-clock-probe";
  auto created = [&] {
    std::filesystem::remove(probe);
    root.Write(".file-clock-probe", std::string());
    return platform::StatFile(probe)->creationTime;
  };
  const int64_t first = created();
  while (created() == first) {
  }
  std::filesystem::remove(probe);
}

inline std::string AsText(const std::vector<uint8_t>& b) {
  return std::string(b.begin(), b.end());
}

}  // namespace kelvor::testing
