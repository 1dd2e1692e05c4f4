#pragma once
// GRAPH_WINDOW: the graph view of the main screen. Six trace buttons, the hour scroll bar, the
// setup button (graph setup dialog 196) and the plot ("DRAW_GRAPH_WINDOW", drawn by the shared
// GraphPlot from the graph log at every paint). The trace flags and the scale are the stored
// view settings; every change stores its value at once.

#include <QScrollBar>
#include <QWidget>
#include <array>
#include <functional>

#include "panel/logs/graph_plot.h"
#include "panel/main_screen/status_window.h"
#include "panel/model/logging/graph_log.h"
#include "panel/model/logging/panel_settings.h"
#include "platform/registry.h"
#include "platform/widgets/ce_window.h"

class QPushButton;

namespace kelvor::language {
class LanguageTexts;
}
namespace kelvor::platform {
class BitmapButton;
}

namespace kelvor::logs {

inline constexpr unsigned kTextGraphSetup = 453;
inline constexpr unsigned kTextGraphHours = 460;
inline constexpr char kDrawGraphWindowClass[] = "DRAW_GRAPH_WINDOW";

// The plot child: reads one screen of the log and draws it at every paint.
class GraphPlotWindow : public QWidget {
  Q_OBJECT
 public:
  GraphPlotWindow(QWidget* parent, const logging::GraphLog& log,
                  const logging::PanelSettings& settings, const uint32_t& offset,
                  std::function<QString()> hoursText);

  uint32_t offsetLimit() const { return plot_.offsetLimit(); }
  const logging::GraphPlot& plot() const { return plot_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const logging::GraphLog& log_;
  const logging::PanelSettings& settings_;
  const uint32_t& offset_;
  std::function<QString()> hoursText_;
  logging::GraphPlot plot_;
};

class GraphWindow : public platform::CeWindow {
  Q_OBJECT
 public:
  GraphWindow(QWidget* parent, const main_screen::WindowPlace& place, const logging::GraphLog& log,
              logging::PanelSettings& settings, const platform::RegistryKey& settingsKey,
              language::LanguageTexts& texts, std::function<void()> openSetup);

  // Repaints the window, the plot and the scroll bar (after a record, a scale change).
  void Refresh();

  void ToggleTrace(int trace);
  // The scroll bar's arrows and page areas: one hour back (older) or forward (newer).
  void ScrollBack();
  void ScrollForward();

  uint32_t scrollOffset() const { return offset_; }
  GraphPlotWindow* plotWindow() const { return plot_; }
  QScrollBar* scrollBar() const { return scroll_; }
  QPushButton* setupButton() const { return setup_; }
  platform::BitmapButton* traceButton(int trace) const { return traceButtons_[trace]; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SetScrollBar();
  void OnScrollAction(int action);

  const logging::GraphLog& log_;
  logging::PanelSettings& settings_;
  const platform::RegistryKey& settingsKey_;
  language::LanguageTexts& texts_;
  uint32_t offset_ = 0;
  std::array<platform::BitmapButton*, logging::kGraphTraceCount> traceButtons_{};
  QScrollBar* scroll_ = nullptr;
  QPushButton* setup_ = nullptr;
  GraphPlotWindow* plot_ = nullptr;
};

}  // namespace kelvor::logs
