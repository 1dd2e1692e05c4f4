#pragma once
// The log tool's CSV: one row per record in real units. Temperatures in degrees F and C with
// one decimal (whole-degree fields too, so that the columns read alike), moistures in percent
// with one decimal, the metering roll speed in percent. Temperatures are read as signed
// values: a winter's incoming grain goes below 0 F. The logs record no year (the long-term log
// no date at all), so a row's time stamp is the month and day (sample records) and the time of
// day.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "panel/model/logging/log_records.h"

namespace kelvor::logtool {

std::string SampleCsvHeader();
std::string SampleCsvRow(size_t index, std::span<const uint8_t, logging::kSampleRecordSize> r);

std::string LongTermCsvHeader();
std::string LongTermCsvRow(size_t index, std::span<const uint8_t, logging::kLongTermRecordSize> r);

// Tenths as "-12.3"; degrees F in tenths to degrees C in tenths, rounded to the nearest.
std::string Tenths(int32_t tenths);
int32_t CelsiusTenths(int32_t fahrenheitTenths);

}  // namespace kelvor::logtool
