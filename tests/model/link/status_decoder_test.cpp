// The status image as the screens see it after each frame, and the repaints each frame asks for.
#include <gtest/gtest.h>

#include <set>

#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/status_layout.h"
#include "support/status_frames.h"
#include "tests/model/link/decoder_fixture.h"

namespace kelvor::link {
namespace {

// Offsets that the decoding must leave out of the image; 329 and 330 hold the frame's CRC. The
// layout, copy and repaint tests all use this list, so an offset that becomes a copied value has
// to leave it as well. The knob speeds 160 to 162 are listed because they go to the outgoing
// values instead.
constexpr size_t kNotCopied[] = {0,   1,   2,   33,  34,  35,  36,  37,  38,  48,  53,
                                 54,  55,  56,  57,  107, 108, 109, 110, 111, 112, 119,
                                 120, 121, 122, 123, 124, 160, 161, 162, 170, 204, 205,
                                 210, 211, 212, 213, 214, 215, 231, 276, 286, 329, 330};

// Two checks in one. The first loop walks the layout with `next` as the lowest offset still free,
// which proves ascending order and no overlap. The second takes each request that is confirmed by
// a plain echo and requires a value that starts at its code, has its width and names it.
TEST(StatusLayout, AscendingAndEveryEchoedSettingAtItsValue) {
  size_t next = 0;
  std::set<size_t> starts;
  for (const StatusValue& v : StatusLayout()) {
    EXPECT_GE(v.offset, next) << "value at " << v.offset << " overlaps the one before";
    next = v.offset + v.width;
    starts.insert(v.offset);
    for (size_t o = v.offset; o < next; ++o) {
      for (size_t skipped : kNotCopied) {
        // The knob speeds 160-162 belong to the selected speed's rule, which copies none of them.
        if (v.rule != StatusRule::kSelectedSpeed) {
          EXPECT_NE(o, skipped) << "value at " << v.offset;
        }
      }
    }
  }
  // The last value has to end before the CRC, which starts at 329.
  EXPECT_LE(next, 329u);
  for (size_t id = 0; id < kChangeRequestCount; ++id) {
    const ChangeRequestEntry& entry = ChangeRequestTable()[id];
    // For requests confirmed by a plain echo, the code is also the frame offset of the value:
    // plenum setpoint #1 has code 0x45 and is echoed at offset 69.
    const uint8_t at = RequestConfirmedAt(entry.code);
    if (at != id) continue;  // confirmed by a rule, or by no frame
    ASSERT_TRUE(starts.count(entry.code)) << "request " << id << " has no value to be echoed in";
    for (const StatusValue& v : StatusLayout()) {
      if (v.offset == entry.code) {
        EXPECT_EQ(v.width, entry.bytes) << "request " << id;
        EXPECT_EQ(v.request, id);
      }
    }
  }
}

// A live dialog names the bytes it shows in its row: each of them must be a value of the layout
// (a byte the layout does not hold would never repaint the dialog), and a change of exactly
// those values repaints it.
TEST(StatusLayout, ALiveDialogIsRepaintedByTheBytesItsRowNames) {
  // The check goes both ways. A layout value carries the dialog's repaint bit exactly when it
  // shares a byte with the watched ones, and no watched byte may lie outside the layout. A row
  // whose live bit is 0 expects no value to carry one.
  for (const DialogRepaint& row : kDialogRepaints) {
    SCOPED_TRACE(static_cast<int>(row.dialog));
    std::set<size_t> watched;
    for (size_t i = 0; i < row.live.count; ++i) {
      // Each watched entry is a run of `count` bytes from `offset`; the set holds them one by one.
      for (size_t o = row.live.watched[i].offset;
           o < size_t{row.live.watched[i].offset} + row.live.watched[i].count; ++o) {
        watched.insert(o);
      }
    }
    std::set<size_t> covered;
    for (const StatusValue& v : StatusLayout()) {
      bool shows = false;
      for (size_t o = v.offset; o < size_t{v.offset} + v.width; ++o) {
        // One shared byte is enough, since a multi-byte value is repainted as a whole.
        if (watched.count(o)) {
          shows = true;
          covered.insert(o);
        }
      }
      EXPECT_EQ((v.repaint & row.live.bit) != 0, shows && row.live.bit != 0)
          << "value at " << v.offset;
    }
    EXPECT_EQ(covered, watched) << "a watched byte is no value of the layout";
  }
}

// The first frame fills the image with a varied pattern and must ask for repaints; the same frame
// again must ask for nothing, neither repaint, layout change nor dialog.
TEST_F(DecoderTest, IdenticalFramesRequestNothing) {
  for (size_t o = 3; o < 329; ++o) frame_[o] = static_cast<uint8_t>(o * 7 + 1);
  // The top bit differs from the 0 in the image, which is what makes a knob event.
  frame_[159] = 0x85;  // a knob event
  EXPECT_NE(Decode(), 0u);
  const uint8_t dialogRequest = shared_.deferred.speedDialogRequest.load();
  // Cleared by hand, so that a 1 after the second decode could only come from that frame.
  shared_.deferred.speedDialogRequest.store(0);
  EXPECT_EQ(Decode(), 0u);
  EXPECT_EQ(layout_, 0u);
  EXPECT_EQ(shared_.deferred.speedDialogRequest.load(), 0);
  EXPECT_EQ(dialogRequest, 1);  // the first frame brought a knob event
}

TEST_F(DecoderTest, CopiesEveryValueButTheSkippedOffsets) {
  // `Decode` overwrites the last two bytes with the CRC, which does no harm as both are on the
  // skipped list. Byte 159 reaches the image because 0xFF has the knob bit set; without that bit
  // the image would keep its 0.
  for (size_t o = 0; o < 331; ++o) frame_[o] = 0xFF;
  Decode();
  std::set<size_t> skipped(std::begin(kNotCopied), std::end(kNotCopied));
  for (size_t o = 0; o < 331; ++o) {
    const uint8_t expected = skipped.count(o) ? 0 : 0xFF;
    EXPECT_EQ(shared_.image.Get(o), expected) << "offset " << o;
  }
}

// Each value is chosen so that a swapped byte order gives another number: 0x012C is 300, the heat
// timer 10:30 is 630 seconds, and the batch time 2:30 is 150 minutes.
TEST_F(DecoderTest, ByteOrderOfEachEncoding) {
  Board({{199, 0x01},
         {200, 0x2C},  // moisture setpoint, high byte first
         {59, 0x2C},
         {60, 0x01},  // plenum setpoint #6, low byte first
         {9, 0x0A},
         {10, 0x1E},  // heat timer, minutes then seconds
         {274, 0x02},
         {275, 0x1E},  // maximum batch time, hours then minutes
         {164, 0x40},
         {165, 0x19},
         {166, 0x01},
         {167, 0x00}});  // total bushels, 32-bit
  Decode();
  EXPECT_EQ(shared_.image.U16HighFirst(199), 300);
  EXPECT_EQ(shared_.image.U16LowFirst(59), 300);
  EXPECT_EQ(shared_.image.MinutesSeconds(9), 630u);
  EXPECT_EQ(shared_.image.Get(274) * 60 + shared_.image.Get(275), 150);
  const uint32_t total = shared_.image.Get(164) | shared_.image.Get(165) << 8 |
                         shared_.image.Get(166) << 16 | shared_.image.Get(167) << 24;
  // 0x00011940, lowest byte first, is 72000.
  EXPECT_EQ(total, 3600u * 20);
}

// `after` lists just the bytes that differ from `before`. `repaint` is the complete mask expected,
// so a window too many fails the case as much as a missing one.
struct RepaintCase {
  const char* what;
  std::vector<std::pair<size_t, uint8_t>> before;  // the frame the image already holds
  std::vector<std::pair<size_t, uint8_t>> after;
  uint32_t repaint;
};

TEST_F(DecoderTest, RepaintsExactlyTheWindowsOfTheChangedValue) {
  const RepaintCase cases[] = {
      {"seconds only of the heat timer", {{9, 3}, {10, 4}}, {{10, 5}}, kRepaintBatchDrying},
      {"high byte only of plenum temperature #1", {{81, 0x2C}, {82, 1}}, {{82, 2}}, kRepaintPlenum},
      {"fan/heater count index",
       {},
       {{3, 2}},
       kRepaintPlenum | RepaintBitOf(DialogId::kDryerHardware)},
      {"module count index: only the hardware setup shows it",
       {},
       {{4, 1}},
       RepaintBitOf(DialogId::kDryerHardware)},
      {"drying mode", {}, {{8, 1}}, kRepaintBatchDrying | kRepaintSetupWindow},
      {"learning period",
       {},
       {{52, 9}},
       kRepaintDryerPicture | kRepaintRightStatusBar | RepaintBitOf(DialogId::kMeterRollSpeed)},
      {"fan/heater state #1",
       {},
       {{136, 1}},
       kRepaintPlenum | RepaintBitOf(DialogId::kAutoStartStatus)},
      {"motion byte A",
       {{171, 0xA0}},
       {{171, 0xE0}},
       kRepaintBatchDrying | kRepaintRightStatusBar | kRepaintStatusChart |
           RepaintBitOf(DialogId::kAutoStartStatus)},
      {"motion byte B: the auto-start chart's unloading state",
       {},
       {{172, 0x01}},
       kRepaintRightStatusBar | kRepaintStatusChart | RepaintBitOf(DialogId::kAutoStartStatus)},
      {"control scheme: the batch window's averaging words",
       {{187, 0x01}},
       {{187, 0x06}},
       kRepaintGrainMoisture | kRepaintBatchDrying | RepaintBitOf(DialogId::kMeterRollSpeed)},
      {"control state",
       {},
       {{179, 0x80}},
       kRepaintGrainMoisture | kRepaintMoistureButton | kRepaintTimerWindow |
           RepaintBitOf(DialogId::kSwitchTest)},
      {"moisture setpoint low byte",
       {},
       {{200, 1}},
       kRepaintAutoStartConfig | kRepaintGrainMoisture | RepaintBitOf(DialogId::kMoistureSetpoint)},
      {"auto-start options",
       {},
       {{280, 0x40}},
       kRepaintDryerPicture | kRepaintGrainMoisture | RepaintBitOf(DialogId::kMeterRollSpeed) |
           RepaintBitOf(DialogId::kAutoStartStatus)},
      {"highest byte of the total bushels", {}, {{167, 1}}, RepaintBitOf(DialogId::kUnloadBushels)},
      {"maximum batch time", {}, {{275, 30}}, RepaintBitOf(DialogId::kStagedBatchSetup)},
      {"plenum setpoints #6 and #5", {}, {{59, 1}, {61, 1}}, kRepaintTempWindow},
      {"two values at once",
       {},
       {{118, 0x20}, {245, 50}},
       kRepaintRightStatusBar | kRepaintDryerPicture},
      {"offsets that are not copied", {}, {{0, 1}, {34, 1}, {170, 1}, {231, 1}, {286, 1}}, 0},
  };
  for (const RepaintCase& c : cases) {
    // A new image for each case keeps the masks free of what earlier cases changed. The frames are
    // decoded without a CRC, since `DecodeStatusFrame` does not check it.
    LinkShared fresh;
    std::vector<uint8_t> before(331, 0), after;
    for (auto [o, v] : c.before) before[o] = v;
    after = before;
    for (auto [o, v] : c.after) after[o] = v;
    DecodeStatusFrame(before.data(), fresh);
    // Throws away what the first frame asked for, including the change of motion byte A, which is
    // 0 in these frames and not its start value. What remains comes from the second frame.
    fresh.windows.TakeRepaints();
    DecodeStatusFrame(after.data(), fresh);
    EXPECT_EQ(fresh.windows.TakeRepaints(), c.repaint) << c.what;
    for (auto [o, v] : c.after) {
      // A skipped offset must stay 0 in the image even though the frame carried a value there.
      const bool skipped = std::count(std::begin(kNotCopied), std::end(kNotCopied), o) > 0;
      EXPECT_EQ(fresh.image.Get(o), skipped ? 0 : v) << c.what << " offset " << o;
    }
  }
}

// Whether a changed value repaints the plenum window depends on the fan/heater count index in the
// same frame. Temperature #2 counts from index 1, #3 from index 2 and #4 from index 3, while
// setpoint #4 counts at index 3 alone. The rows pin the behaviour value by value, so do not derive
// one from its neighbour.
TEST_F(DecoderTest, PlenumWindowShowsOnlyThePlenumsOfTheFanHeaterCount) {
  struct Plenum {
    size_t offset;
    bool shownAt[5];  // by fan/heater count index 0..4
  };
  const Plenum plenums[] = {
      {59, {false, false, false, false, false}},  // setpoint #6
      {61, {false, false, false, false, false}},  // setpoint #5
      {63, {false, false, false, true, false}},   // setpoint #4
      {65, {true, true, true, true, true}},       // setpoint #3
      {69, {true, true, true, true, true}},       // setpoint #1
      {71, {true, true, true, true, true}},       // temperature #6
      {75, {false, false, false, true, true}},    // temperature #4
      {77, {false, false, true, true, true}},     // temperature #3
      {79, {false, true, true, true, true}},      // temperature #2
      {81, {true, true, true, true, true}},       // temperature #1
  };
  for (const Plenum& p : plenums) {
    for (uint8_t count = 0; count < 5; ++count) {
      // Adding 1 to what the frame holds now makes the byte differ from the image in each decode;
      // the cast lets it wrap at 255.
      Board({{3, count}, {p.offset, static_cast<uint8_t>(frame_[p.offset] + 1)}});
      Decode();
      // A change of the count itself repaints the plenum window; look at the value alone.
      Board({{p.offset, static_cast<uint8_t>(frame_[p.offset] + 1)}});
      // Only the plenum bit is looked at, because the same value may repaint other windows too.
      EXPECT_EQ((Decode() & kRepaintPlenum) != 0, p.shownAt[count])
          << "offset " << p.offset << " count index " << int(count);
    }
  }
}

// `value` and `setpoint` are the offsets of the first byte, the minutes; the seconds follow in the
// next byte.
struct TimerCase {
  ChangeRequest restart;
  size_t value;
  size_t setpoint;
};

// While a restart is pending, the image keeps the old timer value so the screen does not go on
// counting down. The frame that equals the outgoing value confirms the request but is not copied
// either; copying resumes with the frame after it. Here 12:34 is held through 12:33 and 60:00, and
// 59:59 is the next value seen.
TEST_F(DecoderTest, TimerValueFrozenWhileItsRestartIsPending) {
  const TimerCase timers[] = {{ChangeRequest::kHeatTimerRestart, 9, 11},
                              {ChangeRequest::kLowHeatTimerRestart, 252, 254},
                              {ChangeRequest::kCoolTimerRestart, 14, 16},
                              {ChangeRequest::kUnloadTimerRestart, 19, 21}};
  for (const TimerCase& t : timers) {
    LinkShared s;
    std::vector<uint8_t> frame(331, 0);
    auto decode = [&](uint8_t minutes, uint8_t seconds) {
      frame[t.value] = minutes;
      frame[t.value + 1] = seconds;
      DecodeStatusFrame(frame.data(), s);
    };
    frame[t.setpoint] = 60;  // setpoint 60:00
    decode(12, 34);
    // The 1 s timer's restart: the setpoint from the image into the outgoing current value.
    const uint8_t restart[] = {s.image.Get(t.setpoint), s.image.Get(t.setpoint + 1)};
    // The outgoing value is 60:00, and it is the value the confirming frame has to show.
    RaiseChangeRequest(s, t.restart, restart);
    decode(12, 33);
    EXPECT_EQ(s.image.MinutesSeconds(t.value), 12 * 60 + 34u) << "held while pending";
    EXPECT_TRUE(IsChangeRequestPending(s, t.restart));
    decode(60, 0);  // the dryer has loaded the timer
    EXPECT_FALSE(IsChangeRequestPending(s, t.restart)) << "confirmed by the value";
    EXPECT_EQ(s.image.MinutesSeconds(t.value), 12 * 60 + 34u)
        << "the confirming frame is not copied";
    decode(59, 59);
    EXPECT_EQ(s.image.MinutesSeconds(t.value), 59 * 60 + 59u);
  }
}

// Each entry of `timerDuringLoad` is one frame's out-of-grain timer, minutes then seconds.
struct LoadCase {
  const char* what;
  uint8_t controlState;
  std::vector<std::pair<uint8_t, uint8_t>> timerDuringLoad;  // out-of-grain timer frames
  uint32_t previousLoad;
};

// The result is the setpoint less the lowest timer value seen during the load: 8:00 less 5:30 is
// 150 seconds, and the later rise to 6:00 does not count. A timer that never moved gives the fixed
// value 86400, and with the timing switched off the result stays 0.
TEST_F(DecoderTest, PreviousLoadTimerFromTheLowestTimerValueOfTheLoad) {
  const LoadCase cases[] = {
      {"ran down to 5:30", 0x10, {{7, 0}, {5, 30}, {6, 0}}, 150},
      {"timer never changed", 0x10, {{8, 0}, {8, 0}}, 86400},
      {"previous-load timing off", 0x00, {{7, 0}, {5, 30}}, 0},
  };
  for (const LoadCase& c : cases) {
    LinkShared s;
    std::vector<uint8_t> frame(331, 0);
    // Bit 0x10 of this byte switches the previous-load timing on.
    frame[179] = c.controlState;
    frame[26] = 8;  // out-of-grain setpoint 8:00
    frame[24] = 8;  // the timer stands at its setpoint
    DecodeStatusFrame(frame.data(), s);
    // Bit 0x80 marks a running load. The image has to hold the bit clear first, so that this frame
    // is seen as the start and the one that clears it as the end.
    frame[58] = 0x80;  // a load starts
    DecodeStatusFrame(frame.data(), s);
    for (auto [m, sec] : c.timerDuringLoad) {
      frame[24] = m;
      frame[25] = sec;
      DecodeStatusFrame(frame.data(), s);
    }
    frame[58] = 0x00;  // the load ends
    DecodeStatusFrame(frame.data(), s);
    EXPECT_EQ(s.derived.previousLoadTimer.load(), c.previousLoad) << c.what;
  }
}

// A knob event is a change of bit 0x80 against the image, in either direction, and not the bit
// being set. Going from 0x81 to 0x01 is therefore an event, while a repeated 0x81 is none.
TEST_F(DecoderTest, KnobEventOpensTheSpeedDialogOncePerToggle) {
  struct Step {
    uint8_t selected;
    bool dialogOpen;
    bool request;
  };
  const Step steps[] = {
      {0x81, false, true},  {0x81, false, false}, {0x01, false, true},
      {0x01, false, false}, {0x81, true, false},  // open already: no request
      {0x02, false, true},
  };
  for (const Step& step : steps) {
    shared_.meterRoll.speedDialogOpen.store(step.dialogOpen);
    Board({{159, step.selected}});
    Decode();
    // Reading with `exchange` clears the request, so one step's request cannot pass for the next
    // one's.
    EXPECT_EQ(shared_.deferred.speedDialogRequest.exchange(0), step.request ? 1 : 0)
        << "byte 0x" << std::hex << int(step.selected);
    // The bit is copied even when the open dialog suppresses the request. Otherwise the toggle
    // would still stand out against the image in later frames.
    EXPECT_EQ(shared_.image.Get(159) & 0x80, step.selected & 0x80);
    // The low six bits are the selected speed, and they follow the dryer with or without an event.
    EXPECT_EQ(shared_.outgoing.Get(159), step.selected & 0x3F) << "working selected speed";
  }
}

// The selected speed and the knob speeds are working values kept in the outgoing data. They follow
// the dryer until a speed block is pending or the panel keys are on; in either case the screen's
// values must not be overwritten by a frame.
TEST_F(DecoderTest, KnobSpeedsFollowTheDryerUnlessTheScreenHoldsThem) {
  // 0x42 has bit 0x80 clear like the image, so there is no event, yet its low bits select speed 2.
  Board({{159, 0x42}, {160, 80}, {161, 50}, {162, 20}});
  EXPECT_EQ(Decode() & RepaintBitOf(DialogId::kMeterRollSpeed),
            RepaintBitOf(DialogId::kMeterRollSpeed));
  EXPECT_EQ(shared_.image.Get(159), 0) << "only a knob event is copied into the image";
  EXPECT_EQ(shared_.outgoing.Get(159), 0x02);
  EXPECT_EQ(shared_.outgoing.Get(160), 80);
  EXPECT_EQ(shared_.outgoing.Get(162), 20);
  EXPECT_EQ(shared_.image.Get(160), 0) << "the knob speeds stay out of the image";

  // A speed block from the screen holds the working speeds until the dryer shows them.
  const uint8_t block[] = {0x02, 90, 50, 20};
  RaiseChangeRequest(shared_, ChangeRequest::kSpeedBlock, block);
  // The dryer still shows 81 where the block asks for 90, so the block stays pending and 90 is
  // kept.
  Board({{159, 0x02}, {160, 81}});
  Decode();
  EXPECT_EQ(shared_.outgoing.Get(160), 90);
  EXPECT_TRUE(Pending(ChangeRequest::kSpeedBlock));
  // The frame keeps 2, 50 and 20 from before, so with 90 all four bytes match and the block is
  // confirmed.
  Board({{160, 90}});
  Decode();
  EXPECT_FALSE(Pending(ChangeRequest::kSpeedBlock));

  // With the panel keys on, the screen owns the speeds: nothing is copied.
  shared_.meterRoll.panelKeys.store(1);
  Board({{159, 0x83}, {160, 70}});
  Decode();
  EXPECT_EQ(shared_.outgoing.Get(159), 0x02);
  EXPECT_EQ(shared_.outgoing.Get(160), 90);
  EXPECT_EQ(shared_.image.Get(159), 0) << "the knob event is not taken either";
  EXPECT_EQ(shared_.deferred.speedDialogRequest.load(), 0);
}

// The mode button raises the speed block and ACCEPT the status speed block whatever the
// panel-keys flag: their echoes are looked at whatever it is.
TEST_F(DecoderTest, SpeedBlocksConfirmedWhateverThePanelKeys) {
  // A flag value of 1 stops the speeds from being copied, but it must not stop the comparison, or
  // the two blocks would stay pending and be sent again and again.
  for (uint8_t keys : {0, 1}) {
    LinkShared s;
    s.meterRoll.panelKeys.store(keys);
    const uint8_t block[] = {0x01, 60, 40, 20};
    RaiseChangeRequest(s, ChangeRequest::kSpeedBlock, block);
    RaiseChangeRequest(s, ChangeRequest::kStatusSpeedBlock, block);
    std::vector<uint8_t> frame(331, 0);
    frame[status::kMotionByteA] = kMotionByteAStart;
    // The first two bytes already match and the other two are still 0: a partial echo confirms
    // nothing.
    frame[159] = 0x01;
    frame[160] = 60;
    DecodeStatusFrame(frame.data(), s);
    EXPECT_TRUE(IsChangeRequestPending(s, ChangeRequest::kStatusSpeedBlock)) << int(keys);
    // Both requests are echoed in the same four bytes, 159 to 162, so one frame confirms the two
    // of them.
    for (size_t i = 0; i < 4; ++i) frame[159 + i] = block[i];
    DecodeStatusFrame(frame.data(), s);
    EXPECT_FALSE(IsChangeRequestPending(s, ChangeRequest::kSpeedBlock)) << int(keys);
    EXPECT_FALSE(IsChangeRequestPending(s, ChangeRequest::kStatusSpeedBlock)) << int(keys);
  }
}

// The part of a shutdown event that the test compares; the defaulted operator lets whole record
// lists be matched.
struct Recorded {
  uint8_t node;
  uint8_t warning;
  bool operator==(const Recorded&) const = default;
};

// What the decoder has queued for the history writer.
void Drain(ShutdownQueue& queue, std::vector<Recorded>& into) {
  // Pops until the queue is empty and appends to `into`, so the list grows over the steps and its
  // size is the total so far.
  ShutdownEvent e;
  while (queue.Pop(e)) into.push_back({e.nodeId, e.warningId});
}

// Just the last node and warning pair is remembered, together with a hold-off of 100 seconds. The
// same pair is recorded again once the hold-off has run out or another pair came in between, which
// is why the last step adds a fourth record. A frame with warning id 0 leaves the remembered pair
// as it is, even if it names another node.
TEST_F(DecoderTest, ShutdownRecordedOncePerWarningWithinTheHoldOff) {
  std::vector<Recorded> records;
  platform::FakeClock clock;
  shared_.shutdowns.SetClock(&clock);
  struct Step {
    uint32_t secondsBefore;  // 1 s timer ticks before the frame
    uint8_t node, warning;
    size_t records;
  };
  const Step steps[] = {
      {0, 3, 5, 1},                  // a new shutdown
      {1, 3, 5, 1},                  // the same pair in the next frames
      {5, 0, 0, 1},                  // cleared
      {5, 3, 5, 1},                  // back within 100 s
      {0, 7, 0, 1},                  // warning id 0 changes nothing
      {0, 3, 5, 1}, {100, 0, 0, 1},  // cleared for long enough
      {0, 3, 5, 2}, {1, 4, 5, 3},    // another node
      {1, 3, 5, 4},                  // another pair came in between
  };
  int step = 0;
  for (const Step& s : steps) {
    // Stands in for the 1 s timer; the decoding itself does not lower the hold-off.
    for (uint32_t i = 0; i < s.secondsBefore; ++i) shared_.shutdowns.LowerHoldOff();
    Board({{185, s.warning}, {186, s.node}});
    Decode();
    Drain(shared_.shutdowns.queue, records);
    EXPECT_EQ(records.size(), s.records) << "step " << step++;
  }
  EXPECT_EQ(records, (std::vector<Recorded>{{3, 5}, {3, 5}, {4, 5}, {3, 5}}));
  // The last step recorded a shutdown, which set the hold-off back to its full length.
  EXPECT_EQ(shared_.shutdowns.holdOff.load(), 100u);
}

// Bit 0x20 of the dryer state asks for the reminder, and a frame without it withdraws the request.
// Once the operator has dismissed the reminder, the bit no longer raises it.
TEST_F(DecoderTest, DipswitchReminderFollowsTheDefaultsBit) {
  int wakes = 0;
  // The waker is a plain function pointer with a context, so the lambda captures nothing and gets
  // the counter through the pointer.
  shared_.windows.SetWaker([](void* c) { ++*static_cast<int*>(c); }, &wakes);
  struct Step {
    uint8_t dryerState;
    bool dismissed;
    uint8_t request;
  };
  const Step steps[] = {
      {0x60, false, 1}, {0x40, false, 0}, {0x20, false, 1}, {0x00, true, 0}, {0x20, true, 0}};
  for (const Step& s : steps) {
    shared_.deferred.dipswitchReminderDismissed.store(s.dismissed);
    Board({{188, s.dryerState}});
    // Each step's state differs from the one before, so the status bar is repainted whether or not
    // a reminder is due.
    EXPECT_EQ(Decode(), kRepaintRightStatusBar);
    EXPECT_EQ(shared_.deferred.dipswitchReminderRequest.load(), s.request)
        << "state 0x" << std::hex << int(s.dryerState);
  }
  EXPECT_GE(wakes, 5);
}

// Bit 0x40 is the graph view, and a change of it in either direction asks for the screen mode. Bit
// 0x80 sets the SI units without touching the layout: 0x40 to 0xC0 changes the units alone, 0xC8
// to 0x88 the view alone.
TEST_F(DecoderTest, ScreenModeFollowsTheGraphViewBitOnly) {
  struct Step {
    uint8_t options;
    bool applyScreenMode;
    uint8_t siUnits;
  };
  const Step steps[] = {
      {0x40, true, 0}, {0xC0, false, 1}, {0xC8, false, 1}, {0x88, true, 1}, {0x08, false, 0}};
  for (const Step& s : steps) {
    Board({{266, s.options}});
    Decode();
    EXPECT_EQ((layout_ & kApplyScreenMode) != 0, s.applyScreenMode) << std::hex << int(s.options);
    EXPECT_EQ(shared_.derived.siUnits.load(), s.siUnits);
    EXPECT_EQ(shared_.derived.lastPanelOptions.load(), s.options);
  }
}

// A new drying mode rearranges the batch buttons in any case, but applies the screen mode only
// while the main screen is shown.
TEST_F(DecoderTest, DryingModeChangeArrangesTheScreen) {
  for (uint8_t shown : {1, 0}) {
    LinkShared s;
    // Set before the decode, which reads the mark to decide on the layout request.
    s.marks.mainScreenShown.store(shown);
    std::vector<uint8_t> frame(331, 0);
    frame[8] = 1;
    DecodeStatusFrame(frame.data(), s);
    const uint32_t expected = kArrangeBatchButtons | (shown ? uint32_t{kApplyScreenMode} : 0u);
    EXPECT_EQ(s.windows.TakeLayout(), expected);
  }
}

// The frames build on each other: each list changes some bytes and the rest keep their values from
// the frame before.
struct MarkCase {
  const char* what;
  std::vector<std::vector<std::pair<size_t, uint8_t>>> frames;
  uint8_t mark;
};

// The button is marked only in staged batch, offset 8 at 1, and then for either of two reasons:
// the criteria byte is exactly 0x10, or bit 0x02 of the control state is set. The cases change
// mode, criteria and control state in different orders, because a change of any of the three has
// to work the mark out again.
TEST_F(DecoderTest, MoistureButtonMarkFromModeCriteriaAndControlState) {
  const MarkCase cases[] = {
      {"staged batch, time criteria only", {{{257, 0x10}}, {{8, 1}}}, 1},
      {"staged batch, other criteria", {{{257, 0x30}}, {{8, 1}}}, 0},
      {"criteria change in staged batch", {{{8, 1}}, {{257, 0x10}}}, 1},
      {"back to continuous flow", {{{257, 0x10}}, {{8, 1}}, {{8, 0}}}, 0},
      {"control state bit 1 in staged batch", {{{8, 1}}, {{179, 0x02}}}, 1},
      {"control state bit 1 in continuous flow", {{{179, 0x02}}}, 0},
      {"control state bit 1 cleared again", {{{8, 1}, {179, 0x02}}, {{179, 0x80}}}, 0},
  };
  for (const MarkCase& c : cases) {
    LinkShared s;
    std::vector<uint8_t> frame(331, 0);
    for (const auto& values : c.frames) {
      for (auto [o, v] : values) frame[o] = v;
      DecodeStatusFrame(frame.data(), s);
    }
    EXPECT_EQ(s.marks.moistureButtonDisabled.load(), c.mark) << c.what;
  }
}

// A one-shot flag: the first frame changes the control state and sets it, `exchange` takes it, and
// the identical second frame must not set it again.
TEST_F(DecoderTest, ControlStateChangeTellsTheMeterRollDialog) {
  Board({{179, 0x10}});
  Decode();
  EXPECT_EQ(shared_.derived.meterRollSetupChanged.exchange(0), 1);
  Decode();
  EXPECT_EQ(shared_.derived.meterRollSetupChanged.load(), 0);
}

// Bit 0x80 of the options byte reports that auto-start has finished. The request then takes the
// dryer's own state byte and clears bit 0x01, so 0x81 is sent as 0x80 and the other bits survive.
TEST_F(DecoderTest, AutoStartFinishedAsksTheDryerToLeaveAutoStart) {
  // No screen has filled the outgoing auto-start state byte: its other bits come from the dryer.
  Board({{279, 0x81}, {280, 0x40}});
  Decode();
  EXPECT_TRUE(BuildFrame().empty());
  Board({{280, 0xC0}});
  Decode();
  // The code 0x0117, which is offset 279, then the length 1 and the value.
  const std::vector<uint8_t> item = {0x01, 0x17, 0x01, 0x80};
  const std::vector<uint8_t> frame = BuildFrame();
  // Skips the frame length and the item count, so that just the item is compared.
  EXPECT_EQ(std::vector<uint8_t>(frame.begin() + 2, frame.end()), item);
  Board({{279, 0x80}});  // the dryer leaves auto-start
  Decode();
  EXPECT_FALSE(Pending(ChangeRequest::kAutoStartState));
}

// In the byte at 187, bit 0x80 means automatic and the low bits give the scheme. The request is
// raised when scheme 3 loses the automatic bit, as from 0x83 to 0x03. Moving to scheme 4 while
// still automatic raises nothing.
TEST_F(DecoderTest, OpeningSpeedsWhenSchemeThreeLeavesAutomatic) {
  Board({{156, 70}, {157, 45}, {158, 15}, {187, 0x83}});
  Decode();
  Board({{187, 0x84}});  // another scheme, still automatic
  Decode();
  Board({{187, 0x83}});
  Decode();
  EXPECT_FALSE(Pending(ChangeRequest::kOpeningSpeeds));
  Board({{187, 0x03}});
  Decode();
  // Length 10 counts the two CRC bytes that `BuildFrame` leaves off. One item with code 0xA0
  // carries three bytes, taken from offsets 156 to 158 of the image.
  EXPECT_EQ(BuildFrame(), (std::vector<uint8_t>{10, 1, 0x00, 0xA0, 3, 70, 45, 15}));
}

// The command has two stages. The echo of 0x08 does not confirm it while the total is above zero,
// so it goes on being sent. Once the total reads zero, the outgoing byte becomes 0x00 and stays
// pending, and the echo of that 0x00 ends the request.
TEST_F(DecoderTest, ClearTotalCommandWithdrawnOnceTheTotalReadsZero) {
  const uint8_t clear[] = {0x08};
  RaiseChangeRequest(shared_, ChangeRequest::kCalibrationCommand, clear);
  Board({{164, 0x20}, {238, 0x08}});  // echoed, total not cleared yet
  Decode();
  EXPECT_TRUE(Pending(ChangeRequest::kCalibrationCommand)) << "sent again with every frame";
  EXPECT_EQ(shared_.outgoing.Get(238), 0x08);
  // Offset 238 still shows 0x08 here, so the withdrawn command differs from the frame and has to
  // be sent.
  Board({{164, 0x00}});
  Decode();
  EXPECT_EQ(shared_.outgoing.Get(238), 0x00);
  EXPECT_EQ(BuildFrame(), (std::vector<uint8_t>{8, 1, 0x00, 0xEE, 1, 0x00}));
  Board({{238, 0x00}});
  Decode();
  EXPECT_FALSE(Pending(ChangeRequest::kCalibrationCommand));
}

// The frame equals the image at start, so no value changes and the repaints come from the pending
// requests alone. The frame never shows the 100, which keeps both requests pending and makes the
// second decode ask for the same windows again.
TEST_F(DecoderTest, WhilePendingSomeRequestsRepaintEveryFrame) {
  const uint8_t value[] = {100, 0};
  RaiseChangeRequest(shared_, ChangeRequest::kGrainTemperatureSetpoint, value);
  RaiseChangeRequest(shared_, ChangeRequest::kMaximumBatchTime, value);
  EXPECT_EQ(Decode(), kRepaintGrainMoisture | RepaintBitOf(DialogId::kStagedBatchSetup));
  EXPECT_EQ(Decode(), kRepaintGrainMoisture | RepaintBitOf(DialogId::kStagedBatchSetup));
}

}  // namespace
}  // namespace kelvor::link
