#pragma once
// The board simulator on its own thread at the master side of a pseudo-terminal; the program
// under test opens slavePath(). Stopped and joined when the test ends, however it ends.

#include <atomic>
#include <thread>

#include "support/pty_pair.h"
#include "tools/dryer-sim/sim_board.h"

namespace kelvor::testing {

class BoardOnPty {
 public:
  explicit BoardOnPty(sim::SimOptions options,
                      const sim::Scenario& scenario = sim::DefaultScenario())
      : board_(pty_.master(), scenario, std::move(options)),
        thread_([this] { board_.Run(stop_); }) {}
  ~BoardOnPty() {
    stop_ = true;
    thread_.join();
  }
  BoardOnPty(const BoardOnPty&) = delete;
  BoardOnPty& operator=(const BoardOnPty&) = delete;

  sim::SimBoard& board() { return board_; }
  const std::string& slavePath() const { return pty_.slavePath(); }

 private:
  PtyPair pty_;
  sim::SimBoard board_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace kelvor::testing
