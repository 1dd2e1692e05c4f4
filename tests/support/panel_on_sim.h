#pragma once
// The whole panel on the line to the simulated dryer: the real windows, the link thread and the
// board simulator over a pseudo-terminal. The line trace keeps every request the dryer received,
// so a test checks what went out on the wire.

#include <QApplication>
#include <QMouseEvent>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "support/board_on_pty.h"
#include "support/line_trace.h"
#include "support/panel_fixture.h"
#include "support/wait.h"

namespace kelvor::testing {

inline void Touch(QWidget* w, QEvent::Type type, QPoint at) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

// A press and release on a shown control, as a finger gives it.
inline void Click(QWidget* w) {
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->isVisible());
  Touch(w, QEvent::MouseButtonPress, QPoint(4, 4));
  Touch(w, QEvent::MouseButtonRelease, QPoint(4, 4));
}

class PanelOnSimulator : public PanelFixture {
 protected:
  void SetUp() override { TestApp(); }

  // Starts the dryer and the panel on its line and waits for the link to carry status images.
  void Connect(sim::SimOptions options = {},
               const sim::Scenario& scenario = sim::DefaultScenario()) {
    options.pace = false;
    options.traceFile = (root.path() / "line.trace").string();
    tracePath_ = options.traceFile;
    board_ = std::make_unique<BoardOnPty>(options, scenario);
    Start(board_->slavePath());
    ASSERT_TRUE(WaitForImage(
        [&] { return !panel->shared.link.Lost() && board_->board().requestsSeen() > 2; }));
  }
  // The same with a scenario's text ("set moisture_control 0x02\n...").
  void Connect(const std::string& scenarioText) {
    std::string error;
    const auto scenario = sim::ParseScenario(scenarioText, &error);
    ASSERT_TRUE(scenario) << error;
    Connect({}, *scenario);
  }
  // Link cycles until `done`; the 175 ms timer signals a poll on every second tick.
  bool WaitForImage(const std::function<bool()>& done) {
    return WaitUntil([&] {
      ticks().Tick175();
      ticks().Tick175();
      QApplication::processEvents();
      return done();
    });
  }
  // Waits until the dryer has answered `count` more requests.
  bool WaitForRequests(uint64_t count) {
    const uint64_t seen = board_->board().requestsSeen();
    return WaitForImage([&] { return board_->board().requestsSeen() >= seen + count; });
  }
  // The requests the dryer received so far, as hex text with a space before and after every
  // byte (" 00 45 02 C8 00 " finds an item), one per request.
  std::vector<std::string> Received() const {
    std::vector<std::string> lines;
    for (const std::string& r : ReceivedRequests(tracePath_)) lines.push_back(" " + r + " ");
    return lines;
  }
  // Whether any request the dryer received carried `item` (" 01 17 01 01 ").
  bool ReceivedItem(const std::string& item) const {
    for (const std::string& r : Received()) {
      if (r.find(item) != std::string::npos) return true;
    }
    return false;
  }
  std::unique_ptr<BoardOnPty> board_;
  std::string tracePath_;
};

}  // namespace kelvor::testing
