// The publisher on its own: what a reader gets when it connects and when the link takes
// frames, and a reader that stops reading dropped while the others go on.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "common/status_stream/stream_reader.h"
#include "model/stream/stream_collector.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/stream/status_publisher.h"
#include "support/temp_root.h"
#include "support/wait.h"

namespace kelvor::stream {
namespace {

using status_stream::Snapshot;
using status_stream::Warning;

// Connects with a bare socket in place of a StreamCollector, so nothing drains what the publisher
// sends. The caller owns the returned descriptor and has to close it.
int ConnectWithoutReading(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::snprintf(a.sun_path, sizeof(a.sun_path), "%s", path.c_str());
  // EXPECT and not ASSERT, because an ASSERT can only be used in a function that returns void.
  EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
  return fd;
}

// Stands in for the link: tests write to the shared image themselves and move a fake clock, so the
// seconds of silence come out exact. The publisher is already started when a test body begins.
class PublisherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(publisher.Start(path, &error)) << error;
  }
  // What the link thread does with a frame that changed `offset`.
  void TakeFrame(size_t offset, uint8_t value) {
    // The byte goes in before the frame is counted, so whoever acts on the count finds the new
    // value in the image.
    shared.image.Set(offset, value);
    shared.frames.FrameTaken();
  }

  // The order of these members matters. The texts and the path are built from root, and the
  // publisher from shared, texts and clock, so each comes after what it needs; destruction runs
  // the other way and ends the publisher before them.
  testing::TempRoot root;
  platform::FakeClock clock{{2026, 12, 18, 10, 0, 0}};
  link::LinkShared shared;
  language::LanguageTexts texts{root.fs()};
  StatusPublisher publisher{shared, texts, clock};
  std::string path = status_stream::SocketPathInRoot(root.path().string());
};

TEST_F(PublisherTest, AReaderGetsTheStateAtOnceThenEveryChange) {
  // Taken before the reader exists, so the reader has to learn of the 220 without any further
  // change.
  TakeFrame(link::status::kIncomingMoisture + 1, 220);
  testing::StreamCollector reader(path);
  // The snapshot and the warning are separate messages, so the wait asks for both and assumes no
  // order between them.
  ASSERT_TRUE(testing::WaitUntil([&] {
    const auto s = reader.Last<Snapshot>();
    return reader.Last<Warning>() && s && s->image[link::status::kIncomingMoisture + 1] == 220;
  }));
  const auto first = reader.Last<Snapshot>();
  EXPECT_EQ(first->image[link::status::kIncomingMoisture + 1], 220);
  EXPECT_EQ(first->time, (status_stream::PanelTime{2026, 12, 18, 10, 0, 0}));
  EXPECT_EQ(first->languageCode, "EN");
  EXPECT_EQ(reader.Last<Warning>()->warningId, 0) << "no warning in force";

  TakeFrame(link::status::kPanelOptions, 0x80);
  ASSERT_TRUE(testing::WaitUntil([&] { return reader.Last<Snapshot>()->siUnits(); }));
  // The node is set before the id because the wait below ends at id 5; by then the node must
  // already be 14. Both numbers go into the help file's name with two digits, so id 5 becomes 05.
  TakeFrame(link::status::kWarningNodeId, 14);
  TakeFrame(link::status::kWarningId, 5);
  ASSERT_TRUE(testing::WaitUntil([&] { return reader.Last<Warning>()->warningId == 5; }));
  EXPECT_EQ(reader.Last<Warning>()->nodeId, 14);
  EXPECT_NE(reader.Last<Warning>()->helpPath.find("NID_14_WARNING_ID_05.txt"), std::string::npos)
      << reader.Last<Warning>()->helpPath;
}

TEST_F(PublisherTest, TellsHowLongTheLinkHasBeenSilent) {
  testing::StreamCollector reader(path);
  ASSERT_TRUE(testing::WaitUntil([&] { return reader.Last<Snapshot>().has_value(); }));
  // These 12.5 seconds must not show up later: the frame taken below starts the count again from
  // 0, even though linkAlive at 0 makes the snapshot say the link is not connected.
  clock.Advance(12'500);
  shared.link.linkAlive.store(0);
  TakeFrame(link::status::kDryerState, 0x40);  // a change, but no frame: the counter says so
  ASSERT_TRUE(testing::WaitUntil([&] { return !reader.Last<Snapshot>()->linkConnected; }));
  EXPECT_EQ(reader.Last<Snapshot>()->secondsSinceFrame, 0u) << "a frame was just counted";
  // Written straight to the image, so no frame is counted and the silence goes on. The value 0x41
  // marks the snapshot that the wait below looks for.
  shared.image.Set(link::status::kDryerState, 0x41);
  clock.Advance(12'500);
  publisher.RecordStored({u"0E05", u"MAIN I/O", {2026, 12, 18, 10, 0, 25}});
  ASSERT_TRUE(testing::WaitUntil(
      [&] { return reader.Last<Snapshot>()->image[link::status::kDryerState] == 0x41; }));
  // 12,500 ms since the last counted frame are reported as 12: whole seconds, the rest cut off.
  EXPECT_EQ(reader.Last<Snapshot>()->secondsSinceFrame, 12u);
  ASSERT_TRUE(
      testing::WaitUntil([&] { return reader.Last<status_stream::HistoryRecord>().has_value(); }));
  EXPECT_EQ(reader.Last<status_stream::HistoryRecord>()->nodeName, "MAIN I/O");
}

TEST_F(PublisherTest, AReaderConnectingAfterAQuietSpellGetsTheLinksSilence) {
  struct Case {
    const char* what;
    uint64_t quietMillis;        // with no reader, after a frame
    bool frameBeforeConnecting;  // one more frame at the end of the quiet spell
    uint32_t secondsSinceFrame;
  };
  // The silence counts from the last frame and not from the connection. Part seconds are dropped,
  // so 1,500 ms gives 1, and a frame just before connecting brings a minute back to 0.
  const Case cases[] = {
      {"a quiet minute", 60'000, false, 60},
      {"a quiet minute, then a frame", 60'000, true, 0},
      {"a quiet second and a half", 1'500, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row starts with a frame of its own, so neither the time nor the 0x42 of the row before
    // carries over.
    TakeFrame(link::status::kDryerState, 0x40);
    clock.Advance(c.quietMillis);
    if (c.frameBeforeConnecting) TakeFrame(link::status::kDryerState, 0x42);
    // The collector ends with the loop's pass, so it does not stay on as a reader through the next
    // row's quiet spell.
    testing::StreamCollector reader(path);
    ASSERT_TRUE(testing::WaitUntil([&] { return reader.Last<Snapshot>().has_value(); }));
    EXPECT_EQ(reader.Last<Snapshot>()->secondsSinceFrame, c.secondsSinceFrame);
    EXPECT_EQ(reader.Last<Snapshot>()->image[link::status::kDryerState],
              c.frameBeforeConnecting ? 0x42 : 0x40);
  }
}

TEST_F(PublisherTest, AReaderThatStopsReadingIsDroppedAndTheOthersGoOn) {
  testing::StreamCollector reading(path);
  const int stuck = ConnectWithoutReading(path);
  // Both readers must be counted before the first frame, or the stuck one could miss part of the
  // flood.
  ASSERT_TRUE(testing::WaitUntil([&] { return publisher.readers() == 2; }));
  // Frames keep coming; the stuck reader's socket and then its queue fill up.
  uint32_t frame = 0;
  // Ends at the first drop; the limit keeps the loop finite if none comes, and the check on
  // dropped() then fails. Waiting for the reading reader in each pass keeps its own queue short,
  // so it is not dropped for being slow.
  while (publisher.dropped() == 0 && frame < 100'000) {
    ++frame;
    // The frame number is split over two bytes, low byte first: frame 300 is stored as 44 and 1.
    // Both are compared, since the low byte alone repeats after 256 frames.
    TakeFrame(link::status::kTotalBushels, static_cast<uint8_t>(frame));
    TakeFrame(link::status::kTotalBushels + 1, static_cast<uint8_t>(frame >> 8));
    ASSERT_TRUE(testing::WaitUntil([&] {
      const auto s = reading.Last<Snapshot>();
      return s && s->image[link::status::kTotalBushels] == static_cast<uint8_t>(frame) &&
             s->image[link::status::kTotalBushels + 1] == static_cast<uint8_t>(frame >> 8);
    })) << "the reading reader missed frame "
        << frame;
  }
  EXPECT_EQ(publisher.dropped(), 1u);
  EXPECT_EQ(publisher.readers(), 1u);
  // The dropped reader finds its stream ended once it reads what was sent.
  std::array<uint8_t, 65536> buffer{};
  ssize_t got = 0;
  // Reads off what was sent before the drop. A result of 0 is the end of the stream and -1 would
  // be an error, so the check below tells a closed connection from a failed read.
  while ((got = ::read(stuck, buffer.data(), buffer.size())) > 0) {
  }
  EXPECT_EQ(got, 0);
  ::close(stuck);
}

TEST_F(PublisherTest, ReplacesAStaleSocketButNoOtherFile) {
  // The fixture's publisher has to let go of the path first, because the second one starts on it
  // further down.
  publisher.Stop();
  const std::string other = (root.path() / "other.sock").string();
  root.Write("other.sock", "not a socket");
  StatusPublisher second{shared, texts, clock};
  std::string error;
  EXPECT_FALSE(second.Start(other, &error));
  EXPECT_NE(error.find("is not a socket"), std::string::npos) << error;
  // A socket left by a panel that died is taken over.
  const int leftover = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::snprintf(a.sun_path, sizeof(a.sun_path), "%s", path.c_str());
  // Binding creates the socket file, and closing the descriptor does not remove it. What stays at
  // the path is a socket that nobody listens on.
  ASSERT_EQ(::bind(leftover, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
  ::close(leftover);
  EXPECT_TRUE(second.Start(path, &error)) << error;
}

}  // namespace
}  // namespace kelvor::stream
