/*
 * Carries a wake-up through an eventfd counter to the notifier's thread, where it comes out as
 * woken().
 */
#include "platform/widgets/thread_waker.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cstdint>

namespace kelvor::platform {

ThreadWaker::ThreadWaker(QObject* parent)
    : QObject(parent), fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    uint64_t count = 0;
    // The read resets the counter, so three Wake() calls before it end in one woken().
    [[maybe_unused]] ssize_t n = ::read(fd_, &count, sizeof count);
    emit woken();
  });
}

ThreadWaker::~ThreadWaker() {
  ::close(fd_);
}

void ThreadWaker::Wake() const {
  const uint64_t one = 1;
  [[maybe_unused]] ssize_t n = ::write(fd_, &one, sizeof one);
}

}  // namespace kelvor::platform
