// The whole panel on the simulated dryer with readers on its status stream: they see what the
// dryer reports, the warning it raises and the shutdown the history stores, and a reader that
// stops reading holds up neither the link nor the other readers.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "common/status_stream/stream_reader.h"
#include "model/stream/stream_collector.h"
#include "panel/model/link/status_vocabulary.h"
#include "support/panel_on_sim.h"

namespace kelvor::app {
namespace {

using status_stream::Snapshot;

class PanelStreamTest : public kelvor::testing::PanelOnSimulator {
 protected:
  std::string SocketPath() const { return status_stream::SocketPathInRoot(root.path().string()); }
  double Shown(const Snapshot& s, std::string_view name) {
    return link::ShowValue(*link::FindStatusField(name), s.image, s.siUnits()).value;
  }
};

TEST_F(PanelStreamTest, ReadersSeeTheDryerItsWarningAndTheStoredShutdown) {
  root.MakeFolder("Hard Disk");
  // The shutdown comes once the reader is there: a record stored before is in the history, not
  // on the stream.
  Connect(
      "set incoming_moisture 231\nset dryer_state 0x40\nat 0.5 set warning_node_id 14\n"
      "at 0.5 set warning_id 5\n");
  kelvor::testing::StreamCollector reader(SocketPath());
  ASSERT_TRUE(WaitForImage([&] {
    const auto s = reader.Last<Snapshot>();
    return s && s->linkConnected && Shown(*s, "incoming_moisture") == 23.1;
  }));
  ASSERT_TRUE(WaitForImage([&] {
    const auto w = reader.Last<status_stream::Warning>();
    return w && w->warningId == 5 && w->nodeId == 14;
  }));
  ASSERT_TRUE(
      WaitForImage([&] { return reader.Last<status_stream::HistoryRecord>().has_value(); }));
  const auto record = *reader.Last<status_stream::HistoryRecord>();
  EXPECT_EQ(record.shutdownText.substr(0, 4), "0E05");
  EXPECT_EQ(record.nodeName, "MAIN I/O");
  EXPECT_EQ(record.time, (status_stream::PanelTime{2026, 12, 18, 10, 0, 0}));
}

TEST_F(PanelStreamTest, AStuckReaderHoldsUpNeitherTheLinkNorTheOthers) {
  std::string scenario;
  for (int step = 1; step <= 20; ++step) {
    scenario += "at " + std::to_string(step * 0.05) + " set incoming_moisture " +
                std::to_string(150 + step) + "\n";
  }
  Connect(scenario);
  const int stuck = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::snprintf(a.sun_path, sizeof(a.sun_path), "%s", SocketPath().c_str());
  ASSERT_EQ(::connect(stuck, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
  kelvor::testing::StreamCollector reader(SocketPath());
  ASSERT_TRUE(WaitForImage([&] {
    const auto s = reader.Last<Snapshot>();
    return s && Shown(*s, "incoming_moisture") == 17.0;
  }));
  EXPECT_TRUE(WaitForRequests(5)) << "the link goes on polling";
  EXPECT_EQ(panel->publisher.readers(), 2u);
  ::close(stuck);
}

}  // namespace
}  // namespace kelvor::app
