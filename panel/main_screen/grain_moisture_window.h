#pragma once
// LINE_GRAPH_WINDOW: a grain temperature and a moisture reading, each on a touch button that
// switches which reading is shown, with the moisture control line and setpoints below.

#include <cstdint>

#include "panel/main_screen/reading_button.h"
#include "panel/main_screen/status_window.h"
#include "panel/model/link/shared_bytes.h"

namespace kelvor::main_screen {

inline constexpr int kGrainTemperatureButton = 36868;
inline constexpr int kMoistureViewButton = 36869;

// The moisture control line and its colour.
struct MoistureControlLine {
  QString text;
  QColor colour;
};
MoistureControlLine MoistureControlLineOf(uint8_t moistureControl, uint8_t controlState);

class GrainMoistureWindow : public StatusWindow {
  Q_OBJECT
 public:
  GrainMoistureWindow(QWidget* parent, const WindowPlace& place, const link::SharedBytes& image);

  int grainView() const { return grainView_; }
  int moistureView() const { return moistureView_; }
  ReadingButton* grainButton() const { return grain_; }
  ReadingButton* moistureButton() const { return moisture_; }
  // The reading each button shows.
  int GrainReading() const;
  QString MoistureReading() const;

 protected:
  void paintClient(QPainter& p, const QSize& size) override;

 private:
  const link::SharedBytes& image_;
  int grainView_ = 0;     // 0 dryer, 1 incoming, 2 outgoing
  int moistureView_ = 0;  // 0 incoming, 1 outgoing
  ReadingButton* grain_ = nullptr;
  ReadingButton* moisture_ = nullptr;
};

}  // namespace kelvor::main_screen
