#include "panel/model/logging/data_logger.h"

#include "panel/model/link/shared_bytes.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"
#include "platform/clock.h"

namespace kelvor::logging {
namespace {

namespace status = link::status;

constexpr uint32_t kLongTermEveryTicks = 12;
constexpr int32_t kGraphEveryTicks = 10;

bool DryerUnloading(const link::SharedBytes& image) {
  const link::StatusView dryer(image);
  return dryer.UnloadingRunning() || (dryer.MotionByteA() & status::kUnloading);
}

}  // namespace

DataLogger::DataLogger(const platform::CeFileSystem& fs)
    : shortTerm_(fs), graph_(fs), longTerm_(fs) {}

LoggerTickResult DataLogger::Tick(const link::SharedBytes& image, const platform::Clock& clock) {
  LoggerTickResult result;
  const platform::LocalTime now = clock.Now();

  // 1. Every 12th tick, counted so that the first tick runs it.
  if (longTermTicks_ >= kLongTermEveryTicks - 1) {
    longTermTicks_ = 0;
    LongTermStep(image, now, result);
  } else {
    ++longTermTicks_;
  }

  // 2. Logging follows the dryer's unloading; the status chart shows which.
  loggingActive_ = DryerUnloading(image);
  if (loggingActive_) {
    longTerm_.EnableLongTermWriter();
  } else {
    longTerm_.DisableLongTermWriter();
  }
  result.repaintStatusChart = true;
  if (!loggingActive_) return result;

  // 3. A short-term record on the first active tick, then one every sample period.
  const SampleRecord sample = MakeSampleRecord(image, now);
  if (shortTermCountdown_-- <= 0) {
    shortTermCountdown_ = int32_t{samplePeriod_} * 60 - 1;
    shortTerm_.AppendShortTermRecord(sample, now);
  }

  // 4. A graph record on the 11th active tick, then one every 10 seconds.
  if (graphCountdown_ > 0) {
    --graphCountdown_;
  } else {
    graphCountdown_ = kGraphEveryTicks - 1;
    graph_.AppendGraphRecord(sample, now);
    result.repaintGraphPlot = true;
  }
  return result;
}

void DataLogger::LongTermStep(const link::SharedBytes& image, const platform::LocalTime& now,
                              LoggerTickResult& result) {
  if (!link::StatusView(image).DataLoggerOn()) {
    longTerm_.UpdateLongTermFillLevel();
    return;
  }
  longTerm_.AppendLongTermRecord(MakeLongTermRecord(image, now));
  result.repaintDataLoggerDialog = true;
  // Marked before the question goes out: ticks go on while the operator reads it.
  if (longTerm_.fillLevel() > kLongTermWarningLevel && !sizeWarningShown_) {
    sizeWarningShown_ = true;
    result.askSizeWarning = true;
  }
}

}  // namespace kelvor::logging
