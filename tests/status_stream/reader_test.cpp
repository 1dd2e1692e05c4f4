// The stream reader other programs use: it reads what a panel's socket sends, drops a stream
// that is not one, and connects again when the panel comes back.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <mutex>
#include <vector>

#include "common/status_stream/stream_codec.h"
#include "common/status_stream/stream_reader.h"
#include "support/temp_root.h"
#include "support/wait.h"

namespace kelvor::status_stream {
namespace {

// A panel's end of the socket, written by the test.
class FakePanelSocket {
 public:
  explicit FakePanelSocket(const std::string& path) : path_(path) {
    listen_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::snprintf(a.sun_path, sizeof(a.sun_path), "%s", path.c_str());
    EXPECT_EQ(::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
    EXPECT_EQ(::listen(listen_, 4), 0);
  }
  ~FakePanelSocket() {
    if (peer_ >= 0) ::close(peer_);
    ::close(listen_);
    ::unlink(path_.c_str());
  }
  void Accept() { peer_ = ::accept(listen_, nullptr, nullptr); }
  void Send(const std::vector<uint8_t>& bytes) {
    ASSERT_EQ(::write(peer_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void Hang() {
    ::close(peer_);
    peer_ = -1;
  }

 private:
  std::string path_;
  int listen_ = -1;
  int peer_ = -1;
};

struct Collected {
  std::mutex lock;
  std::vector<Message> messages;
  std::vector<std::string> drops;
  size_t Count() {
    std::lock_guard l(lock);
    return messages.size();
  }
  size_t Drops() {
    std::lock_guard l(lock);
    return drops.size();
  }
};

TEST(StreamReader, ReadsDropsABrokenStreamAndConnectsAgain) {
  testing::TempRoot root;
  const std::string path = SocketPathInRoot(root.path().string());
  FakePanelSocket panel(path);
  Collected c;
  StreamReader reader(
      path,
      [&](const Message& m) {
        std::lock_guard l(c.lock);
        c.messages.push_back(m);
      },
      [&](bool connected, const std::string& why) {
        std::lock_guard l(c.lock);
        if (!connected) c.drops.push_back(why);
      },
      10);
  reader.Start();
  panel.Accept();
  HistoryRecord record{"0E05", "MAIN I/O", {2026, 1, 1, 0, 0, 0}};
  panel.Send(Encode(record));
  ASSERT_TRUE(testing::WaitUntil([&] { return c.Count() == 1; }));
  EXPECT_EQ(c.messages[0], Message(record));

  // Something that is not the stream: the reader lets go and comes back.
  panel.Send({'G', 'E', 'T', ' ', '/', ' ', 'H', 'T', 'T', 'P'});
  ASSERT_TRUE(testing::WaitUntil([&] { return c.Drops() == 1; }));
  EXPECT_EQ(c.drops[0], "not a status stream (bad magic)");
  panel.Hang();
  panel.Accept();
  panel.Send(Encode(Warning{}));
  ASSERT_TRUE(testing::WaitUntil([&] { return c.Count() == 2; }));
  EXPECT_EQ(reader.connections(), 2u);

  // The panel stops: the reader learns it, and is back once the panel is.
  panel.Hang();
  ASSERT_TRUE(testing::WaitUntil([&] { return c.Drops() == 2; }));
  EXPECT_EQ(c.drops[1], "the panel closed the stream");
  reader.Stop();
}

TEST(StreamReader, WaitsForAPanelThatIsNotThereYet) {
  testing::TempRoot root;
  const std::string path = SocketPathInRoot(root.path().string());
  Collected c;
  StreamReader reader(
      path,
      [&](const Message& m) {
        std::lock_guard l(c.lock);
        c.messages.push_back(m);
      },
      {}, 10);
  reader.Start();
  FakePanelSocket panel(path);
  panel.Accept();
  panel.Send(Encode(Warning{}));
  ASSERT_TRUE(testing::WaitUntil([&] { return c.Count() == 1; }));
  reader.Stop();
}

}  // namespace
}  // namespace kelvor::status_stream
