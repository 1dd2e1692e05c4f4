// The simulated board answering the panel's requests in-process: the scenario's timeline raises
// a warning, turns the knob and starts auto-start, and the panel's decoding sees each of them.
#include <gtest/gtest.h>

#include <vector>

#include "common/crc16.h"
#include "panel/model/link/change_request_builder.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/status_decoder.h"
#include "tools/dryer-sim/sim_board.h"

namespace kelvor::sim {
namespace {

using Bytes = std::vector<uint8_t>;

// Goes out in each cycle that has no change request to carry. At seven bytes it is shorter than
// the smallest change request frame, which has eight.
const Bytes kPoll = {0x07, 0x00, 0x00, 0x00, 0x00, 0x91, 0xC0};

// The comparison lets a test check the whole list of records, order and number included, in one
// step.
struct Recorded {
  uint8_t node, warning;
  bool operator==(const Recorded&) const = default;
};

// The panel's side of one link cycle, run against the board without a line in between.
class PanelAndBoard {
 public:
  // The board gets -1 in place of a line, since requests go straight to Respond. The scenario text
  // must be valid: the parsed result is used without a check.
  explicit PanelAndBoard(const std::string& scenario)
      : board_(-1, *ParseScenario(scenario, nullptr), SimOptions{false, "", {}}) {
    // Neither Cycle nor the tests move this clock, so all shutdown events of a test carry the same
    // time, however far `millis` has advanced.
    shared_.shutdowns.SetClock(&clock_);
  }

  // One cycle at `millis`: the panel's request (a change request frame or a poll), the board's
  // answer, and its decoding.
  void Cycle(uint64_t millis) {
    uint8_t send[link::kSendBufferLength] = {};
    Bytes request = kPoll;
    // False means nothing is waiting to be sent, and the request stays the poll set above.
    if (link::BuildChangeRequestFrame(send, shared_)) {
      // The first byte is the length with the CRC included, so the CRC is worked out over two
      // bytes less.
      AppendFrameCrc(send, send[0] - 2);
      request.assign(send, send + send[0]);
    }
    // Every request is kept, polls too, so that a test can count how often a change was sent.
    sent_.push_back(request);
    uint8_t answer[1024];
    // The board advances the dryer to `millis` through this call, so the timeline moves only when
    // a cycle runs and takes effect at the next multiple of the step.
    const size_t n = board_.Respond(request, millis, answer);
    // 329 status bytes and two of CRC. A failed ASSERT leaves only this cycle; the calling test
    // goes on with the next.
    ASSERT_EQ(n, 331u);
    ASSERT_TRUE(CheckFrameCrc(answer, 329));
    link::DecodeStatusFrame(answer, shared_);
    // The queue is emptied in every cycle, so the records keep the order in which the decoder
    // raised the warnings.
    link::ShutdownEvent e;
    while (shared_.shutdowns.queue.Pop(e)) records_.push_back({e.nodeId, e.warningId});
  }

  link::LinkShared shared_;
  platform::FakeClock clock_;
  SimBoard board_;
  std::vector<Recorded> records_;
  std::vector<Bytes> sent_;
};

TEST(BoardTimeline, WarningRaisedByTheTimelineIsRecordedOnce) {
  PanelAndBoard p(R"(
set dryer_state 0x40
at 2 set warning_node_id 3
at 2 set warning_id 5
at 5 set warning_id 0
at 6 set warning_id 5
)");
  // The last cycle is at 7700 ms, so the panel sees the warning come, go at 5 s and return at 6 s.
  // The return is not recorded again, yet the image still shows it.
  for (uint64_t t = 0; t <= 8000; t += 350) p.Cycle(t);
  EXPECT_EQ(p.records_, (std::vector<Recorded>{{3, 5}})) << "back within 100 s: not again";
  EXPECT_EQ(p.shared_.image.Get(185), 5);
}

TEST(BoardTimeline, KnobTurnOpensTheSpeedDialogOnce) {
  PanelAndBoard p(R"(
set selected_speed 0x01
at 1 set selected_speed 0x81
at 2 set selected_speed 0x02
)");
  int requests = 0;
  for (uint64_t t = 0; t <= 3000; t += 350) {
    p.Cycle(t);
    // exchange(0) takes the request and clears it, so one request is not counted again in later
    // cycles. Bit 7 goes from 0 to 1 and back to 0, which makes two; the first frame, with 0x01,
    // makes none.
    requests += p.shared_.deferred.speedDialogRequest.exchange(0);
  }
  EXPECT_EQ(requests, 2) << "one per toggle of bit 7";
  EXPECT_EQ(p.shared_.outgoing.Get(159), 0x02) << "the knob's selected speed";
}

TEST(BoardTimeline, FinishedAutoStartIsLeftOnThePanelsRequest) {
  PanelAndBoard p(R"(
set dryer_state 0x40
at 1 set auto_start_options 0x40
at 1 set auto_start_remaining 2
at 1 set auto_start_state 0x81
)");
  // Sets the panel's own state byte to what the dryer will show. Leaving auto-start clears bit 0,
  // so 0x80 is the value to be sent.
  p.shared_.outgoing.Set(279, 0x81);
  for (uint64_t t = 0; t <= 6000; t += 350) p.Cycle(t);
  EXPECT_EQ(p.shared_.image.Get(280) & 0x80, 0x80) << "the board reported the end";
  EXPECT_EQ(p.shared_.image.Get(279), 0x80) << "and left auto-start when asked";
  EXPECT_FALSE(link::IsChangeRequestPending(p.shared_, link::ChangeRequest::kAutoStartState));
  int carried = 0;
  for (const Bytes& r : p.sent_) {
    // A frame with this single item: length, item count, code 0x0117 (279), one data byte, the
    // value at index 5, then the CRC.
    if (r.size() == 8 && r[2] == 0x01 && r[3] == 0x17 && r[5] == 0x80) ++carried;
  }
  EXPECT_EQ(carried, 1) << "sent until the next frame showed it";
}

TEST(BoardTimeline, PanelOptionsCommandActsOnce) {
  PanelAndBoard p("set panel_options 0x80\n");
  // Bit 0 is the command and bit 7 the setting already held. The board never echoes the command
  // bit, so the request must be confirmed by 0x80 alone, or it would be sent again and the command
  // counted twice.
  const uint8_t options[] = {0x81};
  link::RaiseChangeRequest(p.shared_, link::ChangeRequest::kPanelOptions, options);
  for (uint64_t t = 0; t <= 2000; t += 350) p.Cycle(t);
  EXPECT_EQ(p.board_.model().board().panelCommands(), 1);
  EXPECT_EQ(p.shared_.image.Get(266), 0x80);
  EXPECT_FALSE(link::IsChangeRequestPending(p.shared_, link::ChangeRequest::kPanelOptions));
}

TEST(BoardTimeline, EverySettingIsEchoedAndConfirmed) {
  PanelAndBoard p("");
  // Every request the dryer confirms, raised at once with values of its own.
  using link::ChangeRequest;
  using link::Confirmation;
  std::vector<ChangeRequest> confirmed;
  for (size_t id = 0; id < link::kChangeRequestCount; ++id) {
    const link::ChangeRequestEntry& entry = link::ChangeRequestTable()[id];
    // The four kinds listed are those the dryer's frames can settle. For the others `continue`
    // goes on with the next entry of the loop, so they are never raised.
    switch (entry.confirmation) {
      case Confirmation::kSameFrame:
      case Confirmation::kNextFrame:
      case Confirmation::kOnChange:
      case Confirmation::kRestart:
        break;
      default:
        continue;
    }
    if (entry.code == 238) continue;  // the calibration command starts a test on the dryer
    uint8_t value[5];
    // The values follow from the request's number, so neighbouring requests differ: request 4 with
    // two bytes sends 5 and 6. An entry may have at most five bytes, the size of the array.
    for (size_t i = 0; i < entry.bytes; ++i) value[i] = static_cast<uint8_t>(id + i + 1);
    link::RaiseChangeRequest(p.shared_, ChangeRequest(id), {value, entry.bytes});
    confirmed.push_back(ChangeRequest(id));
  }
  // Ten cycles, up to 3150 ms, must be enough to carry and confirm all the requests, although they
  // were raised together before the first one.
  for (uint64_t t = 0; t < 10 * 350; t += 350) p.Cycle(t);
  for (ChangeRequest id : confirmed) {
    EXPECT_FALSE(link::IsChangeRequestPending(p.shared_, id)) << "request " << int(id);
  }
}

}  // namespace
}  // namespace kelvor::sim
