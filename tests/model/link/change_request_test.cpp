// Change request frames on the wire, and how the dryer's echo confirms each kind of request.
#include <gtest/gtest.h>

#include <random>

#include "panel/model/link/link_frames.h"
#include "support/status_frames.h"
#include "tests/model/link/decoder_fixture.h"

namespace kelvor::link {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes WithCrc(Bytes frame) {
  frame.resize(frame.size() + 2);
  AppendFrameCrc(frame.data(), frame.size() - 2);
  return frame;
}

// The items of a frame without its two header bytes.
Bytes Items(const Bytes& frame) {
  return frame.size() < 2 ? Bytes{} : Bytes(frame.begin() + 2, frame.end());
}

TEST_F(DecoderTest, NothingPendingSendsAPoll) {
  EXPECT_TRUE(BuildFrame().empty());
}

struct WireCase {
  const char* what;
  ChangeRequest request;
  Bytes value;
  Bytes item;
};

TEST_F(DecoderTest, ItemsOnTheWire) {
  const WireCase cases[] = {
      {"plenum setpoint #6 = 300 F",
       ChangeRequest::kPlenumSetpoint6,
       {0x2C, 0x01},
       {0x00, 0x3B, 0x02, 0x2C, 0x01}},
      {"cool-down timer 10:00",
       ChangeRequest::kCoolDownTimerSetpoint,
       {10, 0},
       {0x01, 0x0D, 0x02, 0x0A, 0x00}},
      {"moisture setpoint 30.0 %",
       ChangeRequest::kMoistureSetpoint,
       {0x01, 0x2C},
       {0x00, 0xC7, 0x02, 0x01, 0x2C}},
      {"speed block",
       ChangeRequest::kSpeedBlock,
       {2, 90, 50, 20},
       {0x00, 0x9F, 0x04, 2, 90, 50, 20}},
      {"sampler options", ChangeRequest::kSamplerOptions, {0x80}, {0x01, 0x25, 0x01, 0x80}},
  };
  for (const WireCase& c : cases) {
    LinkShared s;
    RaiseChangeRequest(s, c.request, c.value);
    uint8_t send[kSendBufferLength] = {};
    ASSERT_TRUE(BuildChangeRequestFrame(send, s)) << c.what;
    EXPECT_EQ(send[0], 2 + c.item.size() + 2) << c.what;
    EXPECT_EQ(send[1], 1) << c.what;
    EXPECT_EQ(Bytes(send + 2, send + send[0] - 2), c.item) << c.what;
  }
}

TEST_F(DecoderTest, FanHeaterCountFrameWithItsCrc) {
  const uint8_t two[] = {2};
  RaiseChangeRequest(shared_, ChangeRequest::kFanHeaterCountIndex, two);
  uint8_t send[kSendBufferLength] = {};
  ASSERT_TRUE(BuildChangeRequestFrame(send, shared_));
  AppendFrameCrc(send, send[0] - 2);
  EXPECT_EQ(Bytes(send, send + send[0]), WithCrc({0x08, 0x01, 0x00, 0x03, 0x01, 0x02}));
}

TEST_F(DecoderTest, PanelClockGoesOutOnce) {
  RaisePanelClockRequest(shared_, platform::LocalTime{2015, 12, 25, 14, 7, 31});
  EXPECT_EQ(Items(BuildFrame()), (Bytes{0x00, 0x35, 0x05, 0x07, 0x0E, 0x19, 0x0C, 0x0F}));
  EXPECT_TRUE(BuildFrame().empty());
}

// The speed requests carry the bytes they were raised with, whatever the image shows when the
// frame is built.
TEST_F(DecoderTest, HeldSpeedRequestsSendTheBytesTheyWereRaisedWith) {
  const uint8_t block[] = {2, 80, 50, 20}, medium[] = {44}, opening[] = {70, 45, 15};
  RaiseChangeRequest(shared_, ChangeRequest::kStatusSpeedBlock, block);
  RaiseChangeRequest(shared_, ChangeRequest::kAlternativeMediumSpeed, medium);
  RaiseChangeRequest(shared_, ChangeRequest::kOpeningSpeeds, opening);
  Board({{155, 1}, {156, 90}, {157, 60}, {158, 30}, {230, 55}});
  Decode();
  EXPECT_EQ(Items(BuildFrame()), (Bytes{0x00, 0x9F, 4, 2, 80, 50, 20,  // status speed block
                                        0x00, 0xA1, 1, 44,             // alternative medium speed
                                        0x00, 0xA0, 3, 70, 45, 15}));  // opening speeds
}

// Everything pending: the frames fill up to 100 bytes in table order; the panel clock and the
// auto-start grain always go out.
TEST_F(DecoderTest, LengthLimitSpreadsTheRequestsOverFramesInTableOrder) {
  for (size_t id = 0; id < kChangeRequestCount; ++id)
    RaiseChangeRequest(shared_, ChangeRequest(id));
  auto ids = [](size_t first, size_t last) {
    std::vector<size_t> v;
    for (size_t id = first; id <= last; ++id) v.push_back(id);
    return v;
  };
  const size_t grain = static_cast<size_t>(ChangeRequest::kAutoStartGrain);
  std::vector<std::vector<size_t>> frames = {ids(0, 20), ids(21, 43), ids(44, 64), ids(65, 76)};
  frames[0].push_back(grain);  // beyond the limit
  frames[3].insert(frames[3].end(), {78, 79});
  for (const std::vector<size_t>& sent : frames) {
    Bytes expected;
    for (size_t id : sent) {
      const ChangeRequestEntry& entry = ChangeRequestTable()[id];
      expected.insert(expected.end(),
                      {uint8_t(entry.code / 256), uint8_t(entry.code % 256), entry.bytes});
      for (size_t i = 0; i < entry.bytes; ++i) expected.push_back(0);
    }
    const Bytes frame = BuildFrame();
    EXPECT_EQ(Items(frame), expected) << "frame from request " << sent.front();
    EXPECT_EQ(frame[1], sent.size());
    EXPECT_LE(frame[0], kMaxChangeRequestLength);
    // The dryer takes what it got; the requests it confirms are no longer sent.
    for (size_t id : sent) WithdrawChangeRequest(shared_, ChangeRequest(id));
  }
  EXPECT_TRUE(BuildFrame().empty());
}

// Whatever is pending, no item starts at byte 100 or later except the two without limit, and a
// frame never exceeds 112 bytes with its CRC.
TEST_F(DecoderTest, NoPendingSetOverrunsTheFrame) {
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    LinkShared s;
    for (size_t id = 0; id < kChangeRequestCount; ++id) {
      if (random() % 3 != 0) RaiseChangeRequest(s, ChangeRequest(id));
    }
    uint8_t send[kSendBufferLength + 8] = {};
    if (!BuildChangeRequestFrame(send, s)) continue;
    ASSERT_LE(send[0], kMaxChangeRequestLength);
    size_t pos = 2;
    for (int item = 0; item < send[1]; ++item) {
      const uint16_t code = send[pos] * 256 + send[pos + 1];
      if (code != 53 && code != 285) {
        EXPECT_LT(pos, 100u) << "round " << round;
      }
      pos += 3 + send[pos + 2];
    }
    EXPECT_EQ(pos + 2, send[0]);
  }
}

// One setting through a run of status frames: which frames still carry its item.
struct EchoCase {
  const char* what;
  ChangeRequest request;
  Bytes value;
  std::vector<std::vector<std::pair<size_t, uint8_t>>> frames;  // the board's frames in turn
  std::vector<bool> pendingAfter;                               // after each frame
};

TEST_F(DecoderTest, EachConfirmationKind) {
  const EchoCase cases[] = {
      {"plenum setpoint: the frame after the one that shows it",
       ChangeRequest::kPlenumSetpoint1,
       {0xC8, 0x00},
       {{{69, 180}}, {{69, 200}}, {}, {}},
       {true, true, false, false}},
      {"fan delay setpoint: the frame that shows it",
       ChangeRequest::kFanDelaySetpoint,
       {0, 20},
       {{{47, 15}}, {{47, 20}}},
       {true, false}},
      {"high speed: only a change to the value",
       ChangeRequest::kMeteringRollHighSpeed,
       {80},
       {{{156, 80}}, {}, {{156, 70}}, {{156, 80}}},
       {true, true, true, false}},
      {"auto-start state: bits 4-6 are the dryer's",
       ChangeRequest::kAutoStartState,
       {0x71},
       {{{279, 0x71}}, {{279, 0x01}}},
       {true, false}},
      {"alternative medium speed: the frame's byte 161",
       ChangeRequest::kAlternativeMediumSpeed,
       {40},
       {{{161, 39}}, {{161, 40}}},
       {true, false}},
      {"grain high setpoint: the frame after the one that shows it",
       ChangeRequest::kGrainHighSetpoint,
       {120, 0},
       {{{151, 110}}, {{151, 120}}, {}, {}},
       {true, true, false, false}},
      {"grain low setpoint: the frame after the one that shows it",
       ChangeRequest::kGrainLowSetpoint,
       {100, 0},
       {{{153, 100}}, {}},
       {true, false}},
      {"opening speeds: once the knob speeds show them, whatever the setpoints",
       ChangeRequest::kOpeningSpeeds,
       {70, 45, 15},
       {{{156, 70}, {157, 45}, {158, 15}}, {{160, 70}, {161, 45}}, {{162, 15}}, {}},
       {true, true, false, false}},
      {"status speed block: what it sent, the selected speed's bits 0-5",
       ChangeRequest::kStatusSpeedBlock,
       {2, 80, 50, 20},
       {{{159, 0x82}, {160, 80}, {161, 50}}, {{162, 20}}},
       {true, false}},
      {"data logger switch: the frame after the one that shows it",
       ChangeRequest::kDataLoggerSwitch,
       {1},
       {{{289, 0}}, {{289, 1}}, {}},
       {true, true, false}},
      {"selected speed: the selected speed's bits 0-5",
       ChangeRequest::kSelectedSpeed,
       {2},
       {{{159, 0x01}}, {{159, 0x82}}, {}},
       {true, false, false}},
      {"panel options raised again before it went out: echo confirms",
       ChangeRequest::kPanelOptions,
       {0x80},
       {{{266, 0x00}}, {{266, 0x80}}},
       {true, false}},
  };
  for (const EchoCase& c : cases) {
    LinkShared s;
    std::vector<uint8_t> frame(331, 0);
    frame[status::kMotionByteA] = kMotionByteAStart;
    // The high speed case starts with the image holding the value already.
    if (c.request == ChangeRequest::kMeteringRollHighSpeed) {
      frame[156] = 80;
      DecodeStatusFrame(frame.data(), s);
    }
    // With the panel keys on, the dialog's working medium speed (outgoing 161) differs from what
    // the item carried: the item is confirmed by its own byte all the same.
    // SELECT works only with the panel keys on.
    if (c.request == ChangeRequest::kSelectedSpeed) s.meterRoll.panelKeys.store(1);
    if (c.request == ChangeRequest::kAlternativeMediumSpeed) {
      s.meterRoll.panelKeys.store(1);
      s.outgoing.Set(161, 77);
    }
    RaiseChangeRequest(s, c.request, c.value);
    for (size_t i = 0; i < c.frames.size(); ++i) {
      for (auto [o, v] : c.frames[i]) frame[o] = v;
      DecodeStatusFrame(frame.data(), s);
      EXPECT_EQ(IsChangeRequestPending(s, c.request), c.pendingAfter[i])
          << c.what << ", frame " << i;
    }
  }
}

TEST_F(DecoderTest, PanelOptionsCommandsGoOutOnce) {
  const uint8_t options[] = {0x81};
  RaiseChangeRequest(shared_, ChangeRequest::kPanelOptions, options);
  EXPECT_EQ(Items(BuildFrame()), (Bytes{0x01, 0x0A, 0x01, 0x81}));
  EXPECT_EQ(shared_.outgoing.Get(266), 0x80) << "the command bits are cleared";
  EXPECT_FALSE(Pending(ChangeRequest::kPanelOptions));
  EXPECT_TRUE(BuildFrame().empty());
  // A later change of the options carries no command.
  RaiseChangeRequest(shared_, ChangeRequest::kPanelOptions);
  EXPECT_EQ(Items(BuildFrame()), (Bytes{0x01, 0x0A, 0x01, 0x80}));
}

// The dryer keeps the grain low setpoint at 118 rather than 120: the request is never confirmed.
TEST_F(DecoderTest, RequestTheDryerHoldsDifferentlyRepeatsInEveryFrame) {
  const uint8_t value[] = {120, 0};
  RaiseChangeRequest(shared_, ChangeRequest::kGrainLowSetpoint, value);
  Board({{153, 118}});
  for (int cycle = 0; cycle < 5; ++cycle) {
    Decode();
    EXPECT_EQ(Items(BuildFrame()), (Bytes{0x00, 0x99, 0x02, 120, 0})) << "cycle " << cycle;
  }
}

TEST_F(DecoderTest, WithdrawnRequestIsNotSent) {
  const uint8_t value[] = {3};
  RaiseChangeRequest(shared_, ChangeRequest::kSelectedSpeed, value);
  EXPECT_FALSE(BuildFrame().empty());
  WithdrawChangeRequest(shared_, ChangeRequest::kSelectedSpeed);
  EXPECT_TRUE(BuildFrame().empty());
}

}  // namespace
}  // namespace kelvor::link
