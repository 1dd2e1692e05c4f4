#pragma once
// AVERAGE_VALUES_WINDOW, the dryer status chart: the short-term log as a table of 8 rows with
// a scroll bar over its records, the sample period button (sample period dialog 245) and the
// logger's state. It follows the newest page until the operator scrolls away from it.

#include <QScrollBar>
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "panel/main_screen/screen_text.h"
#include "panel/main_screen/status_window.h"
#include "panel/model/logging/short_term_log.h"
#include "platform/widgets/ce_window.h"

class QPushButton;

namespace kelvor::logging {
class DataLogger;
}

namespace kelvor::logs {

inline constexpr unsigned kTextStatusChartCaption = 340;
inline constexpr unsigned kTextSample = 286;
inline constexpr unsigned kTextMinutes = 342;
inline constexpr unsigned kTextLoggerOn = 14;
inline constexpr unsigned kTextLoggerOff = 15;
inline constexpr unsigned kTextLogFull = 243;
inline constexpr uint32_t kChartRows = 8;

// One short-term record as the chart's row shows it (tests compare these texts).
struct ChartRowTexts {
  std::u16string time, dryerGrainTemp, moistureIn, moistureOut, grainTempOut, meterRollSpeed;
};
ChartRowTexts ChartRow(std::span<const uint8_t, 18> record, bool siUnits);

class StatusChartWindow : public platform::CeWindow {
  Q_OBJECT
 public:
  StatusChartWindow(QWidget* parent, const main_screen::WindowPlace& place,
                    logging::DataLogger& logger, const std::atomic<uint8_t>& siUnits,
                    main_screen::TextOf text, std::function<void()> openSamplePeriod);

  // Captions and the scroll bar after a record, a cleared log or a new period; then a repaint.
  void Refresh();
  // The same from the 1 s tick, which calls it every second: the log's files are read again
  // only when the log was written or cleared since they were last read (or that read failed).
  void RefreshAfterTick();

  // The operator's scrolling: lines, pages and a released thumb, kept to the records there are.
  void ScrollTo(int64_t position);
  uint32_t position() const { return position_; }
  bool followsNewest() const { return followNewest_; }
  QScrollBar* scrollBar() const { return scroll_; }
  QPushButton* samplePeriodButton() const { return sampleButton_; }

 protected:
  void paintClient(QPainter& p, const QSize& clientSize) override;
  void showEvent(QShowEvent* event) override;

 private:
  void OnScrollAction(int action);
  void SetScrollBar(uint32_t count);
  void ShowSettings();
  void ReadShownPage();
  // What a paint draws besides the page: the units, the logger's state and the texts.
  struct Look {
    bool siUnits = false;
    bool loggingActive = false;
    uint8_t fillLevel = 0;
    std::u16string texts;
    bool operator==(const Look&) const = default;
  };
  Look CurrentLook() const;

  logging::DataLogger& logger_;
  const std::atomic<uint8_t>& siUnits_;
  main_screen::TextOf text_;
  QScrollBar* scroll_ = nullptr;
  QPushButton* sampleButton_ = nullptr;
  uint32_t position_ = 0;
  bool followNewest_ = true;
  // What the log held when it was last read: a paint draws from this, never from the disk.
  uint32_t count_ = 0;
  logging::ShortTermPage page_{};
  size_t pageRows_ = 0;
  bool pageRead_ = false;
  uint64_t logChangesRead_ = 0;
  Look lookShown_;
};

}  // namespace kelvor::logs
