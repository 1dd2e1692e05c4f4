/*
 * Carries a signal from its handler to the event loop: the handler writes one byte to a socket
 * pair, the notifier's slot reads it and calls quit().
 */
#include "platform/widgets/termination_signals.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

namespace kelvor::platform {
namespace {

// A signal handler may only write to a descriptor: the window thread reads the other end.
int gSignalPipe[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] ssize_t n = ::write(gSignalPipe[1], &byte, 1);
}

}  // namespace

void QuitOnTerminationSignals(QCoreApplication& app) {
  if (gSignalPipe[0] >= 0) return;
  // If no pair can be made, the handlers stay uninstalled and both signals keep the disposition
  // they had.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
    char byte;
    [[maybe_unused]] ssize_t n = ::read(gSignalPipe[0], &byte, 1);
    app.quit();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // System calls that a signal interrupts are resumed where possible instead of failing with
  // EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

}  // namespace kelvor::platform
