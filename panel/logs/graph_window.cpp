#include "panel/logs/graph_window.h"

#include <QPainter>
#include <QPushButton>

#include "panel/kit/dialog_texts.h"
#include "panel/model/language/language_texts.h"
#include "panel/resources/language_bitmap.h"
#include "platform/widgets/bitmap_button.h"

namespace kelvor::logs {
namespace {

struct TraceButtonSpec {
  const char* name;
  int x, y;
  int bitmap;  // language bitmap number
};
// In the order of the trace bits.
constexpr TraceButtonSpec kTraceButtons[logging::kGraphTraceCount] = {
    {"GRAPH_MOIST_IN_BUTTON", 8, 260, 64},           {"GRAPH_TEMP_IN_BUTTON", 8, 300, 65},
    {"GRAPH_MOIST_OUT_BUTTON", 138, 260, 66},        {"GRAPH_TEMP_OUT_BUTTON", 138, 300, 67},
    {"GRAPH_DRYER_GRAIN_TEMP_BUTTON", 270, 260, 68}, {"GRAPH_MR_SPEED_BUTTON", 270, 300, 69},
};
constexpr QSize kTraceButtonSize{110, 33};
constexpr int kFirstTraceCommand = 1;
const QRect kScrollPlace{5, 225, 380, 25};
const QRect kSetupPlace{195, 340, 185, 25};
constexpr QPoint kPlotPlace{5, 5};

}  // namespace

GraphPlotWindow::GraphPlotWindow(QWidget* parent, const logging::GraphLog& log,
                                 const logging::PanelSettings& settings, const uint32_t& offset,
                                 std::function<QString()> hoursText)
    : QWidget(parent),
      log_(log),
      settings_(settings),
      offset_(offset),
      hoursText_(std::move(hoursText)) {
  setObjectName(kDrawGraphWindowClass);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphPlotWindow::paintEvent(QPaintEvent*) {
  // The plot follows the log at every paint: the window of records and with it the offset's
  // limit. Qt's backing store is the off-screen picture, copied in one block.
  plot_.Read(log_, settings_.graphHorizontalScale, offset_);
  logging::GraphPlotView view;
  view.traces = settings_.graphTraces;
  view.scrollOffset = offset_;
  view.hoursAvailable = log_.GraphHoursAvailable();
  view.hoursText = hoursText_();
  QPainter p(this);
  plot_.Paint(p, view);
  // The sunken edge of the plot's window.
  p.setPen(QColor(128, 128, 128));
  p.drawLine(0, 0, width() - 1, 0);
  p.drawLine(0, 0, 0, height() - 1);
  p.setPen(QColor(255, 255, 255));
  p.drawLine(width() - 1, 0, width() - 1, height() - 1);
  p.drawLine(0, height() - 1, width() - 1, height() - 1);
}

GraphWindow::GraphWindow(QWidget* parent, const main_screen::WindowPlace& place,
                         const logging::GraphLog& log, logging::PanelSettings& settings,
                         const platform::RegistryKey& settingsKey, language::LanguageTexts& texts,
                         std::function<void()> openSetup)
    : platform::CeWindow(parent, place.className, place.caption, place.place, place.style),
      log_(log),
      settings_(settings),
      settingsKey_(settingsKey),
      texts_(texts) {
  const QPoint client = clientRect().topLeft();
  for (size_t i = 0; i < logging::kGraphTraceCount; ++i) {
    const TraceButtonSpec& spec = kTraceButtons[i];
    auto* b = new platform::BitmapButton(this, kFirstTraceCommand + static_cast<int>(i), spec.name,
                                         QRect(client + QPoint(spec.x, spec.y), kTraceButtonSize));
    b->setObjectName(spec.name);
    b->setPicture(language::LoadLanguageBitmap(texts_, spec.bitmap));
    connect(b, &platform::BitmapButton::command, this,
            [this](int id) { ToggleTrace(id - kFirstTraceCommand); });
    traceButtons_[i] = b;
  }
  scroll_ = new QScrollBar(Qt::Horizontal, this);
  scroll_->setGeometry(kScrollPlace.translated(client));
  connect(scroll_, &QScrollBar::actionTriggered, this, &GraphWindow::OnScrollAction);

  setup_ = new QPushButton("SETUP", this);
  setup_->setGeometry(kSetupPlace.translated(client));
  setup_->setFocusPolicy(Qt::NoFocus);
  connect(setup_, &QPushButton::clicked, this, [openSetup] {
    if (openSetup) openSetup();
  });

  plot_ = new GraphPlotWindow(this, log_, settings_, offset_,
                              [this] { return kit::Tr(texts_, kTextGraphHours); });
  plot_->setGeometry(QRect(client + kPlotPlace, logging::kGraphPlotSize));
  plot_->raise();
  SetScrollBar();
}

void GraphWindow::showEvent(QShowEvent* event) {
  setup_->setText(kit::Tr(texts_, kTextGraphSetup));
  SetScrollBar();
  platform::CeWindow::showEvent(event);
}

void GraphWindow::Refresh() {
  setup_->setText(kit::Tr(texts_, kTextGraphSetup));
  SetScrollBar();
  update();
  plot_->update();
}

void GraphWindow::ToggleTrace(int trace) {
  if (trace < 0 || trace >= static_cast<int>(logging::kGraphTraceCount)) return;
  settings_.graphTraces ^= static_cast<uint8_t>(1u << trace);
  logging::StorePanelSetting(settingsKey_, logging::kGraphTracesOnOff, settings_.graphTraces);
  traceButtons_[trace]->update();
  plot_->update();
}

void GraphWindow::SetScrollBar() {
  // The newest data is at the right end; with more than 24 stored hours the offset may pass
  // the range and the thumb stays at the left end.
  const int hours = static_cast<int>(log_.GraphHoursAvailable());
  const QSignalBlocker quiet(scroll_);
  scroll_->setRange(0, hours);
  scroll_->setPageStep(1);
  scroll_->setSingleStep(1);
  scroll_->setValue(std::max(0, hours - static_cast<int>(offset_)));
}

void GraphWindow::ScrollBack() {
  // The limit is the one the last paint of the plot found.
  if (offset_ < plot_->offsetLimit()) ++offset_;
  Refresh();
}

void GraphWindow::ScrollForward() {
  if (offset_ > 0) --offset_;
  Refresh();
}

void GraphWindow::OnScrollAction(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepSub:
      ScrollBack();
      break;
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderPageStepAdd:
      ScrollForward();
      break;
    default:
      break;  // dragging the thumb does nothing
  }
  // The scroll bar would apply the action itself next; it shows the offset instead.
  const int hours = static_cast<int>(log_.GraphHoursAvailable());
  scroll_->setSliderPosition(std::max(0, hours - static_cast<int>(offset_)));
}

}  // namespace kelvor::logs
