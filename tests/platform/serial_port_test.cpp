/*
 * Drives the serial port through a pseudo terminal: the port opens the slave side, and the test
 * plays the device through PtyPair. Open either returns a port set to raw mode or fills in an
 * error. Reads do not wait, so a test must first let the bytes arrive, by a short sleep or by
 * poll, before it can expect them.
 */
#include "platform/serial_port.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>

#include "support/pty_pair.h"

namespace kelvor::platform {
namespace {

using kelvor::testing::PtyPair;

TEST(PosixSerialPort, OpensAPseudoTerminalRawAt38400) {
  PtyPair pty;
  std::string error;
  auto port = PosixSerialPort::Open(pty.slavePath(), &error);
  ASSERT_TRUE(port) << error;
  // Settings are read back from the descriptor, so this checks what the terminal took and not what
  // was asked for. VMIN 0 lets a read return without any data.
  termios tio{};
  ASSERT_EQ(tcgetattr(port->fd(), &tio), 0);
  EXPECT_EQ(cfgetospeed(&tio), B38400);
  EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(tio.c_lflag & ICANON, 0u);
  EXPECT_EQ(tio.c_oflag & OPOST, 0u);
  EXPECT_EQ(tio.c_cc[VMIN], 0);
}

TEST(PosixSerialPort, ReadReturnsAtOnceWithWhateverHasArrived) {
  PtyPair pty;
  auto port = PosixSerialPort::Open(pty.slavePath(), nullptr);
  ASSERT_TRUE(port);
  uint8_t buf[331];
  // Nothing has arrived: the answer is 0 bytes, not an error and not a wait.
  EXPECT_EQ(port->Read(buf), 0);
  // Bytes that raw mode must pass untouched: CR, LF, NUL, XON/XOFF, DEL.
  pty.Send({0x0D, 0x0A, 0x00, 0x11, 0x13, 0x7F, 0xFF});
  ::usleep(20000);
  // All seven must come through. Without raw mode CR could turn into LF, and 0x11 and 0x13 could
  // be swallowed as flow control.
  ASSERT_EQ(port->Read(buf), 7);
  EXPECT_EQ(buf[0], 0x0D);
  EXPECT_EQ(buf[2], 0x00);
  EXPECT_EQ(buf[4], 0x13);
  EXPECT_EQ(buf[6], 0xFF);

  const uint8_t poll[] = {0x07, 0x00, 0x00, 0x00, 0x00, 0x91, 0xC0};
  EXPECT_EQ(port->Write(poll), 7);
  EXPECT_EQ(pty.Receive(7), std::vector<uint8_t>(std::begin(poll), std::end(poll)));
}

TEST(PosixSerialPort, PurgeDropsUnreadInput) {
  PtyPair pty;
  auto port = PosixSerialPort::Open(pty.slavePath(), nullptr);
  ASSERT_TRUE(port);
  pty.Send({1, 2, 3});
  // The bytes are waiting to be read before the purge, or the purge would prove nothing.
  pollfd p{port->fd(), POLLIN, 0};
  ASSERT_EQ(::poll(&p, 1, 2000), 1);
  port->Purge();
  uint8_t buf[8];
  EXPECT_EQ(port->Read(buf), 0);
  // What arrives afterwards is read as usual.
  pty.Send({4, 5});
  ASSERT_EQ(::poll(&p, 1, 2000), 1);
  ASSERT_EQ(port->Read(buf), 2);
  EXPECT_EQ(buf[0], 4);
}

TEST(PosixSerialPort, SecondOpenOfTheSameDeviceIsRefused) {
  PtyPair pty;
  auto first = PosixSerialPort::Open(pty.slavePath(), nullptr);
  ASSERT_TRUE(first);
  std::string error;
  EXPECT_FALSE(PosixSerialPort::Open(pty.slavePath(), &error));
  EXPECT_FALSE(error.empty());
  // Closing the first port gives the device free, so the refusal lasts only as long as that
  // object.
  first.reset();
  EXPECT_TRUE(PosixSerialPort::Open(pty.slavePath(), nullptr));
}

TEST(PosixSerialPort, MissingDeviceOrPlainFileIsAnError) {
  std::string error;
  EXPECT_FALSE(PosixSerialPort::Open("/dev/kelvor-no-such-port", &error));
  EXPECT_NE(error.find("kelvor-no-such-port"), std::string::npos);
  // A plain file is no terminal and must be refused like a missing device.
  EXPECT_FALSE(PosixSerialPort::Open("/etc/hostname", &error));
}

}  // namespace
}  // namespace kelvor::platform
