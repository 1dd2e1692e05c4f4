/*
 * Shows the short-term log one page at a time beside the logger's state. Refresh and ScrollTo
 * count the records, clamp the position, set the scroll bar and read the page into page_, in that
 * order, because each step uses the one before. Painting takes its rows from page_ and never reads
 * the log. RefreshAfterTick compares the log's change counter and a stored Look with the present
 * ones to decide between a new read, a plain repaint and nothing. followNewest_ decides whether a
 * new record moves the page.
 */
#include "panel/logs/status_chart_window.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>

#include "panel/main_screen/screen_drawing.h"
#include "panel/model/logging/data_logger.h"
#include "panel/model/logging/log_records.h"

namespace kelvor::logs {
namespace {

using main_screen::Align;
using main_screen::TextStyle;

const QColor kGreen(0, 255, 0), kYellow(255, 255, 0), kMagenta(255, 0, 255), kCyan(0, 255, 255),
    kRed(255, 0, 0), kGrid(150, 150, 150), kBlue(0, 0, 255), kDarkRed(150, 0, 0);

// One table column; right is exclusive, since Band takes one pixel off it.
struct Column {
  int left, right;
  QColor colour;
  unsigned header1, header2;  // 0: none
};
constexpr unsigned kTextDryer = 341, kTextTemp = 265, kTextMoist = 267, kTextIn = 345,
                   kTextOut = 344, kTextSpeed = 346;
// The order must match the texts array in paintClient, which is indexed by the same column number.
const Column kColumns[] = {
    {0, 100, kGreen, 0, 0},
    {100, 150, kYellow, kTextDryer, kTextTemp},
    {150, 200, kMagenta, kTextMoist, kTextIn},
    {200, 250, kGreen, kTextMoist, kTextOut},
    {250, 300, kCyan, kTextTemp, kTextOut},
    {300, 350, kRed, kTextSpeed, 0},
};
const QRect kSampleButtonPlace{1, 1, 98, 31};
const QRect kScrollPlace{361, 37, 30, 135};

std::u16string U16(const QString& s) {
  return s.toStdU16String();
}

// QRect counts its bottom right point as inside, so one is taken off each: Band(0, 0, 100, 15) is
// exactly 100 wide and 15 high, and neighbouring columns don't overlap.
QRect Band(int left, int top, int right, int bottom) {
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The logger's word has the window's right edge beside it: a word wider than its column in
// some language takes that room rather than a smaller size.
QRect LoggerBand(int top, int bottom, const std::u16string& text, const TextStyle& style,
                 int windowWidth) {
  const QFontMetricsF metrics(platform::PanelFont(style.face, style.height, style.weight));
  // The usual band from 363 to 391 leaves 26 pixels for the word after a margin of 2. std::max
  // keeps a wider word's band from ending before 391 in a narrow window.
  const int right = metrics.horizontalAdvance(QString::fromStdU16String(text)) > 391 - 363 - 2
                        ? std::max(391, windowWidth)
                        : 391;
  return Band(363, top, right, bottom);
}

}  // namespace

ChartRowTexts ChartRow(std::span<const uint8_t, 18> record, bool siUnits) {
  const logging::SampleValues v = logging::ReadSampleRecord(record);
  ChartRowTexts row;
  // Hours 0 and 12 both show as 12: hour 0 gives 12 AM, hour 12 gives 12 PM and hour 15 gives 3
  // PM.
  const int hour12 = v.hour % 12 == 0 ? 12 : v.hour % 12;
  row.time = U16(QString::asprintf("%2d:%.2d%s %d/%d", hour12, v.minute, v.hour < 12 ? "AM" : "PM",
                                   v.month, v.day));
  row.dryerGrainTemp =
      main_screen::TemperatureText(main_screen::Signed16(v.dryerGrainTemp), true, true, siUnits);
  // The record holds moisture in tenths of a percent, so 153 becomes "15.3%".
  row.moistureIn = U16(QString::asprintf("%d.%d%%", v.moistureIn / 10, v.moistureIn % 10));
  row.moistureOut = U16(QString::asprintf("%d.%d%%", v.moistureOut / 10, v.moistureOut % 10));
  // Unlike the dryer grain temperature, this value is divided by ten first. The integer division
  // drops the last digit, so 1234 is passed on as 123.
  row.grainTempOut = main_screen::TemperatureText(
      static_cast<int16_t>(main_screen::Signed16(v.grainTempOut) / 10), true, true, siUnits);
  row.meterRollSpeed = U16(QString::asprintf("%d %%", v.meterRollSpeed));
  return row;
}

// The logger and the units flag are kept as references and must outlive the window.
// openSamplePeriod may be empty; a click then does nothing.
StatusChartWindow::StatusChartWindow(QWidget* parent, const main_screen::WindowPlace& place,
                                     logging::DataLogger& logger,
                                     const std::atomic<uint8_t>& siUnits, main_screen::TextOf text,
                                     std::function<void()> openSamplePeriod)
    : platform::CeWindow(parent, place.className, place.caption, place.place, place.style),
      logger_(logger),
      siUnits_(siUnits),
      text_(std::move(text)) {
  // The place constants count from the client area, while child widgets are placed in the whole
  // window's coordinates.
  const QPoint client = clientRect().topLeft();
  sampleButton_ = new QPushButton(this);
  sampleButton_->setGeometry(kSampleButtonPlace.translated(client));
  sampleButton_->setFocusPolicy(Qt::NoFocus);
  connect(sampleButton_, &QPushButton::clicked, this, [openSamplePeriod] {
    if (openSamplePeriod) openSamplePeriod();
  });
  scroll_ = new QScrollBar(Qt::Vertical, this);
  scroll_->setGeometry(kScrollPlace.translated(client));
  // Without tracking, a dragged thumb doesn't change the value on its way; the page is read once,
  // from sliderReleased, instead of at each step of the drag.
  scroll_->setTracking(false);
  connect(scroll_, &QScrollBar::actionTriggered, this, &StatusChartWindow::OnScrollAction);
  connect(scroll_, &QScrollBar::sliderReleased, this,
          [this] { ScrollTo(scroll_->sliderPosition()); });
  // Must come after both widgets exist, since it sets the button's text and the scroll bar.
  Refresh();
}

// Reads the log before the window appears, so that the first paint has the present records.
void StatusChartWindow::showEvent(QShowEvent* event) {
  Refresh();
  platform::CeWindow::showEvent(event);
}

void StatusChartWindow::ShowSettings() {
  setCaption(QString::fromStdU16String(text_(kTextStatusChartCaption)));
  sampleButton_->setText(QString::fromStdU16String(text_(kTextSample)) +
                         QString(" %1 ").arg(logger_.samplePeriodMinutes()) +
                         QString::fromStdU16String(text_(kTextMinutes)));
}

// A failed read leaves pageRead_ false, so each following tick tries again even if the log hasn't
// changed.
void StatusChartWindow::RefreshAfterTick() {
  if (!pageRead_ || logChangesRead_ != logger_.shortTermLog().changes()) {
    Refresh();
    return;
  }
  ShowSettings();
  // The tick comes every second; most seconds nothing the chart shows has changed.
  Look look = CurrentLook();
  if (look == lookShown_) return;
  lookShown_ = std::move(look);
  update();
}

// The texts are joined into one string only for comparison: a change of language then makes the
// looks differ and brings a repaint.
StatusChartWindow::Look StatusChartWindow::CurrentLook() const {
  Look look{siUnits_.load(std::memory_order_relaxed) != 0,
            logger_.loggingActive(),
            logger_.fillLevel(),
            {}};
  for (const Column& c : kColumns) {
    if (c.header1) look.texts += text_(c.header1);
    if (c.header2) look.texts += text_(c.header2);
  }
  for (const unsigned id : {kTextLoggerOn, kTextLoggerOff, kTextLogFull}) look.texts += text_(id);
  return look;
}

void StatusChartWindow::Refresh() {
  ShowSettings();
  count_ = logger_.shortTermLog().CountShortTermRecords();
  // Following the newest page means asking for a position equal to the count and taking what the
  // clamp makes of it; otherwise the operator's position is kept as far as the records allow.
  if (followNewest_) {
    position_ = logging::ClampChartPage(count_, count_).position;
  } else {
    position_ = logging::ClampChartPage(count_, position_).position;
  }
  SetScrollBar(count_);
  ReadShownPage();
  // Remembered here so that the next tick doesn't repaint for a look already on its way to the
  // screen.
  lookShown_ = CurrentLook();
  update();
}

void StatusChartWindow::ReadShownPage() {
  const logging::ChartPage page =
      logging::ClampChartPage(count_, followNewest_ ? int64_t{count_} : int64_t{position_});
  page_ = {};
  // The counter is taken before the read. A record written in between leaves it behind the log, so
  // the next tick reads again; taken afterwards, it could hide that record.
  logChangesRead_ = logger_.shortTermLog().changes();
  const std::optional<size_t> rows = logger_.shortTermLog().ReadShortTermPage(page_, page.skip);
  // After a failed read the page is empty with no rows, so a paint shows no stale records.
  pageRead_ = rows.has_value();
  pageRows_ = rows.value_or(0);
}

void StatusChartWindow::SetScrollBar(uint32_t count) {
  // Holds the bar's signals back until the return, so that setting it from code isn't reported
  // like the operator's scrolling.
  const QSignalBlocker quiet(scroll_);
  // Up to 8 records fit on one page and need no bar. From 9 on it is shown; 20 records give the
  // range 0 to 13.
  if (count < kChartRows + 1) {
    scroll_->hide();
    return;
  }
  // Qt's range leaves out the page: positions 0 to count - 7 show every page.
  scroll_->setRange(0, static_cast<int>(count - (kChartRows - 1)));
  scroll_->setPageStep(static_cast<int>(kChartRows));
  scroll_->setSingleStep(1);
  scroll_->setValue(static_cast<int>(position_));
  scroll_->setSliderPosition(static_cast<int>(position_));
  scroll_->show();
}

// Takes positions out of range, negative ones too, and clamps them against a fresh count, as the
// log may have grown since the last read.
void StatusChartWindow::ScrollTo(int64_t position) {
  count_ = logger_.shortTermLog().CountShortTermRecords();
  position_ = logging::ClampChartPage(count_, position).position;
  // Reaching the end turns following on again, leaving it turns it off. With 20 records, position
  // 13 follows (13 + 7 = 20) and position 12 doesn't.
  followNewest_ = count_ < kChartRows || position_ + (kChartRows - 1) >= count_;
  SetScrollBar(count_);
  ReadShownPage();
  update();
}

void StatusChartWindow::OnScrollAction(int action) {
  // Signed and wider than position_, so a step up from 0 gives -1 for the clamp instead of
  // wrapping to a huge number.
  const int64_t p = position_;
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
      ScrollTo(p - 1);
      break;
    case QAbstractSlider::SliderSingleStepAdd:
      ScrollTo(p + 1);
      break;
    case QAbstractSlider::SliderPageStepSub:
      ScrollTo(p - kChartRows);
      break;
    case QAbstractSlider::SliderPageStepAdd:
      ScrollTo(p + kChartRows);
      break;
    default:
      return;  // a dragged thumb counts when it is released
  }
  // Qt has already moved the slider position by its own step and takes it over as the value after
  // this signal, so the clamped position must be put back here.
  scroll_->setSliderPosition(static_cast<int>(position_));
}

void StatusChartWindow::paintClient(QPainter& p, const QSize& size) {
  const bool si = siUnits_.load(std::memory_order_relaxed) != 0;
  TextStyle header{platform::FontFace::kDeviceDefault, 14, 400, Qt::white, Align::kCentre};
  for (const Column& c : kColumns) {
    header.colour = c.colour;
    if (c.header1)
      main_screen::DrawTextInBox(p, Band(c.left, 0, c.right, 15), text_(c.header1), header);
    if (c.header2)
      main_screen::DrawTextInBox(p, Band(c.left, 15, c.right, 30), text_(c.header2), header);
  }

  TextStyle logger{platform::FontFace::kTahoma, 12, 300, kBlue, Align::kCentre};
  if (logger_.loggingActive()) {
    const std::u16string on = text_(kTextLoggerOn);
    main_screen::DrawTextInBox(p, LoggerBand(0, 15, on, logger, size.width()), on, logger);
    const uint8_t fill = logger_.fillLevel();
    // From 100 on, the log full text replaces the number.
    const std::u16string level =
        fill > 99 ? text_(kTextLogFull) : U16(QString::asprintf("%d%%", fill));
    main_screen::DrawTextInBox(p, LoggerBand(15, 30, level, logger, size.width()), level, logger);
  } else {
    logger.colour = kDarkRed;
    const std::u16string off = text_(kTextLoggerOff);
    main_screen::DrawTextInBox(p, LoggerBand(0, 15, off, logger, size.width()), off, logger);
  }

  // The rows of the page that the scroll state names, oldest at the top.
  TextStyle cell{platform::FontFace::kDeviceDefault, 14, 400, Qt::white, Align::kCentre};
  for (size_t r = 0; r < pageRows_ && r < kChartRows; ++r) {
    const ChartRowTexts t = ChartRow(page_[r], si);
    const std::u16string* texts[] = {&t.time,        &t.dryerGrainTemp, &t.moistureIn,
                                     &t.moistureOut, &t.grainTempOut,   &t.meterRollSpeed};
    // Row 0 starts at 40, below the header lines, and row 7 covers 152 to 168.
    const int top = 40 + 16 * static_cast<int>(r);
    for (size_t c = 0; c < std::size(kColumns); ++c) {
      cell.colour = kColumns[c].colour;
      main_screen::DrawTextInBox(p, Band(kColumns[c].left, top, kColumns[c].right, top + 16),
                                 *texts[c], cell);
    }
  }

  // Drawn last, so the grid lies over any text that reaches a column's edge.
  p.setPen(kGrid);
  for (int x : {100, 150, 200, 250, 300}) main_screen::DrawLine(p, x, 0, x, 205);
  main_screen::DrawLine(p, 0, 33, 400, 33);
  main_screen::DrawLine(p, 0, 35, 400, 35);
  main_screen::DrawLine(p, 361, 0, 361, 33);
}

}  // namespace kelvor::logs
