#pragma once
// The data log steps of the 1 s tick: every 12th tick the long-term record (or, with the
// dryer's data logger off, only the fill level), every tick the logging-active flag from the
// dryer's unloading, then the short-term record every sample period and the graph record every
// 10 seconds. The tick never opens a box: the size warning comes back as a decision for the
// window thread to ask once the tick has returned, with the repaints the tick calls for.

#include <cstdint>

#include "panel/model/logging/graph_log.h"
#include "panel/model/logging/long_term_log.h"
#include "panel/model/logging/short_term_log.h"

namespace kelvor::link {
class SharedBytes;
}
namespace kelvor::platform {
class Clock;
}

namespace kelvor::logging {

inline constexpr uint8_t kDefaultSamplePeriodMinutes = 10;

struct LoggerTickResult {
  // Ask "Data Logger close to full. ..." (caption "DATA LOG FILE SIZE WARNING", Yes/No); Yes
  // opens the data logger dialog. Asked at most once per run.
  bool askSizeWarning = false;
  bool repaintDataLoggerDialog = false;  // a long-term record was appended (while it is open)
  bool repaintStatusChart = false;
  bool repaintGraphPlot = false;
};

class DataLogger {
 public:
  explicit DataLogger(const platform::CeFileSystem& fs);

  // Step 4 of the 1 s tick.
  LoggerTickResult Tick(const link::SharedBytes& image, const platform::Clock& clock);

  // The dryer unloads: short-term and graph records are written, long-term ones enabled.
  bool loggingActive() const { return loggingActive_; }
  uint8_t fillLevel() const { return longTerm_.fillLevel(); }

  // Minutes between short-term records (1, 5, 10 or 15; the stored setting at start).
  uint8_t samplePeriodMinutes() const { return samplePeriod_; }
  void SetSamplePeriodMinutes(uint8_t minutes) { samplePeriod_ = minutes; }
  // The sample period dialog's ACCEPT: the next active tick writes a short-term record.
  void RestartShortTermCountdown() { shortTermCountdown_ = 0; }

  // Step 5 of the 1 s tick: the status chart's countdown runs down to 0.
  void LowerStatusChartCountdown() {
    if (statusChartCountdown_ > 0) --statusChartCountdown_;
  }
  uint32_t statusChartCountdown() const { return statusChartCountdown_; }
  void SetStatusChartCountdown(uint32_t ticks) { statusChartCountdown_ = ticks; }

  ShortTermLog& shortTermLog() { return shortTerm_; }
  GraphLog& graphLog() { return graph_; }
  LongTermLog& longTermLog() { return longTerm_; }

 private:
  void LongTermStep(const link::SharedBytes& image, const platform::LocalTime& now,
                    LoggerTickResult& result);

  ShortTermLog shortTerm_;
  GraphLog graph_;
  LongTermLog longTerm_;

  bool loggingActive_ = false;
  uint32_t longTermTicks_ = 12;  // 12: the long-term step runs on the first tick
  int32_t shortTermCountdown_ = 0;
  int32_t graphCountdown_ = 10;
  bool sizeWarningShown_ = false;
  uint8_t samplePeriod_ = kDefaultSamplePeriodMinutes;
  uint32_t statusChartCountdown_ = 0;
};

}  // namespace kelvor::logging
