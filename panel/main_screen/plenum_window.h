#pragma once
// CUSTOM_VIEW_WINDOW: the plenum temperature, setpoint and burner state of each fan/heater, in
// one, two, three, four or six panels by the dryer's fan/heater count.

#include <atomic>
#include <cstdint>
#include <optional>

#include "panel/main_screen/screen_text.h"
#include "panel/main_screen/status_window.h"
#include "panel/model/link/shared_bytes.h"

namespace kelvor::main_screen {

// The state text of fan/heater #n: its text number and colour.
struct PlenumState {
  unsigned text;
  QColor colour;
};
enum class PlenumStateRule { kByBits, kByTemperature };
PlenumState PlenumStateOf(const link::SharedBytes& image, int n, PlenumStateRule rule);
// The state the window shows for fan/heater #n, by the rule of the dryer's layout; none where
// the window shows no state (a dryer drawn in one panel).
std::optional<PlenumState> ShownPlenumState(const link::SharedBytes& image, int n);

// The panels the dryer's fan/heaters are drawn in: 1, 2, 3, 4 or 6.
int PlenumPanelCount(const link::SharedBytes& image);

class PlenumWindow : public StatusWindow {
  Q_OBJECT
 public:
  PlenumWindow(QWidget* parent, const WindowPlace& place, const link::SharedBytes& image,
               const std::atomic<uint8_t>& siUnits, TextOf text);
  void Refresh() override;

 protected:
  void paintClient(QPainter& p, const QSize& size) override;

 private:
  void PaintOnePanel(QPainter& p);
  void PaintPanels(QPainter& p, int panels);
  QString Temperature(int fahrenheit, bool withUnit) const;

  const link::SharedBytes& image_;
  const std::atomic<uint8_t>& siUnits_;
  TextOf text_;
};

}  // namespace kelvor::main_screen
