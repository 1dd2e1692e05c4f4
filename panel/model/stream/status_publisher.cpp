/*
 * Runs one poll loop that carries snapshots, warnings and shutdown records to the socket's
 * readers. Other threads leave only a timestamp or a queued record and write the eventfd; the loop
 * thread then builds messages in PublishWhatChanged, and Publish encodes one copy for all readers
 * and passes it through Send to Flush. What a socket does not take at once stays in the reader's
 * queue until poll reports room. While the thread runs, only it touches readers_ and the last
 * snapshot and warning, so these need no lock.
 */
#include "panel/model/stream/status_publisher.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "common/status_stream/stream_codec.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/stream/stream_messages_of_panel.h"

namespace kelvor::stream {
namespace {

// Paces the periods only. The age of a frame is measured on clock_, because the link's timestamp
// is taken from it.
uint64_t SteadyMillis() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

// Leaves out the time and secondsSinceFrame: they move on by themselves, and comparing them would
// make an unchanged image look new.
bool SameState(const status_stream::Snapshot& a, const status_stream::Snapshot& b) {
  return a.image == b.image && a.linkConnected == b.linkConnected &&
         a.languageIndex == b.languageIndex && a.options == b.options;
}

}  // namespace

StatusPublisher::StatusPublisher(link::LinkShared& shared, language::LanguageTexts& texts,
                                 const platform::Clock& clock)
    : shared_(shared), texts_(texts), clock_(clock) {}

// Joins the thread through Stop, since destroying a joinable std::thread ends the process.
StatusPublisher::~StatusPublisher() {
  Stop();
}

bool StatusPublisher::Start(const std::string& socketPath, std::string* error) {
  if (thread_.joinable()) return true;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // A length equal to sizeof(sun_path) is refused too, because the terminating NUL needs a place.
  if (socketPath.size() >= sizeof(address.sun_path)) {
    *error = "socket path too long: " + socketPath;
    return false;
  }
  struct stat st {};
  if (::lstat(socketPath.c_str(), &st) == 0) {
    // Only one panel runs per storage root, so a socket here is left over from an earlier run.
    if (!S_ISSOCK(st.st_mode)) {
      *error = socketPath + " exists and is not a socket";
      return false;
    }
    ::unlink(socketPath.c_str());
  }
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  listen_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (listen_ < 0 || wake_ < 0 ||
      ::bind(listen_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
      // Readers run as users of their own in the panel's group; nobody else reads the dryer.
      ::chmod(socketPath.c_str(), 0660) != 0 || ::listen(listen_, 16) != 0) {
    *error = socketPath + ": " + std::strerror(errno);
    if (listen_ >= 0) ::close(listen_);
    if (wake_ >= 0) ::close(wake_);
    listen_ = wake_ = -1;
    return false;
  }
  path_ = socketPath;
  // Seeded with the present, so that until the first frame the silence is counted from here and
  // not from 0.
  lastFrameMillis_.store(clock_.MonotonicMillis(), std::memory_order_relaxed);
  // The waker writes to wake_, so it goes in only once the eventfd exists.
  shared_.frames.SetWaker(&StatusPublisher::WakeFromLink, this);
  stop_.store(false, std::memory_order_relaxed);
  thread_ = std::thread([this] { ThreadMain(); });
  return true;
}

void StatusPublisher::Stop() {
  // Makes a second call harmless, such as the destructor's after an explicit Stop.
  if (!thread_.joinable()) return;
  // The link has stopped (see Start): nothing calls the waker any more.
  shared_.frames.SetWaker(nullptr, nullptr);
  // Set before the wake: with no readers the thread sleeps in poll without a timeout, and it must
  // find the flag set when it gets up.
  stop_.store(true, std::memory_order_release);
  Wake();
  thread_.join();
  for (Reader& r : readers_) ::close(r.fd);
  readers_.clear();
  readerCount_.store(0, std::memory_order_relaxed);
  ::close(listen_);
  ::close(wake_);
  listen_ = wake_ = -1;
  ::unlink(path_.c_str());
}

void StatusPublisher::WakeFromLink(void* self) {
  auto& publisher = *static_cast<StatusPublisher*>(self);
  publisher.lastFrameMillis_.store(publisher.clock_.MonotonicMillis(), std::memory_order_release);
  // A wake that a reader connecting at this very moment misses costs it at most one period.
  if (publisher.readerCount_.load(std::memory_order_relaxed) > 0) publisher.Wake();
}

void StatusPublisher::Wake() {
  // A non-blocking eventfd: the write neither waits nor allocates; a full counter already wakes.
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = ::write(wake_, &one, sizeof(one));
}

// Converts the texts before taking the lock, so the lock covers just the push.
void StatusPublisher::RecordStored(const history::ShutdownRecord& record) {
  status_stream::HistoryRecord message = MakeHistoryRecord(record);
  {
    std::lock_guard lock(recordsLock_);
    records_.push_back(std::move(message));
  }
  Wake();
}

void StatusPublisher::ThreadMain() {
  uint64_t nextPeriod = SteadyMillis();
  std::vector<pollfd> fds;
  std::vector<short> events;
  while (!stop_.load(std::memory_order_acquire)) {
    const uint64_t now = SteadyMillis();
    const bool periodDue = now >= nextPeriod;
    // Counted from now and not from the missed deadline, so a late round is not followed by a
    // burst: due at 5000 but run at 7300, the next is due at 8300.
    if (periodDue) nextPeriod = now + kPeriodMillis;
    PublishWhatChanged(periodDue);

    fds.clear();
    fds.push_back({listen_, POLLIN, 0});
    fds.push_back({wake_, POLLIN, 0});
    // Reader i sits at fds[i + 2]. POLLOUT is asked for only while something is queued, as an idle
    // socket is nearly always writable and poll would return at once.
    for (const Reader& r : readers_) {
      fds.push_back({r.fd, static_cast<short>(POLLIN | (r.queue.Empty() ? 0 : POLLOUT)), 0});
    }
    // Nobody to send to: nothing is due until a reader connects.
    const auto timeout =
        readers_.empty() ? -1 : static_cast<int>(nextPeriod - std::min(nextPeriod, SteadyMillis()));
    // The min above keeps the unsigned subtraction from wrapping when the deadline has passed; the
    // timeout is then 0.
    if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) break;
    // Reading resets the counter, so several wakes collapse into one round. Left unread, it would
    // make each later poll return immediately.
    if (fds[1].revents & POLLIN) {
      uint64_t count = 0;
      [[maybe_unused]] const ssize_t n = ::read(wake_, &count, sizeof(count));
    }
    events.clear();
    for (size_t i = 2; i < fds.size(); ++i) events.push_back(fds[i].revents);
    // Comes before AcceptReaders, while the events still match the readers by index.
    ServeReaders(events);
    if (fds[0].revents & POLLIN) {
      if (readers_.empty()) {
        // The state was not followed while nobody read: the first reader gets it afresh.
        PublishWhatChanged(true);
        nextPeriod = SteadyMillis() + kPeriodMillis;
      }
      AcceptReaders();
    }
  }
}

// Takes connections until accept4 fails, which on this non-blocking socket includes an empty
// backlog.
void StatusPublisher::AcceptReaders() {
  while (true) {
    const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;
    // A reader over the limit is accepted and closed, because a connection left pending would keep
    // poll returning.
    if (readers_.size() >= kReaderLimit) {
      ::close(fd);
      dropped_.fetch_add(1, std::memory_order_relaxed);
      continue;
    }
    readers_.push_back({fd, {}});
    readerCount_.store(readers_.size(), std::memory_order_relaxed);
    Reader& reader = readers_.back();
    // A new reader learns the whole state at once.
    if (lastSnapshot_)
      Send(reader,
           std::make_shared<const std::vector<uint8_t>>(status_stream::Encode(*lastSnapshot_)));
    if (!Send(reader,
              std::make_shared<const std::vector<uint8_t>>(status_stream::Encode(lastWarning_)))) {
      // The new reader is the last one, so its index is size - 1; it is not counted in dropped_.
      Drop(readers_.size() - 1, false);
    }
  }
}

void StatusPublisher::ServeReaders(const std::vector<short>& events) {
  // Walk backwards so that a drop does not move the readers still to be served.
  for (size_t i = events.size(); i-- > 0;) {
    if (i >= readers_.size()) continue;
    Reader& reader = readers_[i];
    bool gone = (events[i] & (POLLERR | POLLHUP | POLLNVAL)) != 0;
    if (!gone && (events[i] & POLLIN)) {
      // Readers have nothing to say; what they send is read and thrown away.
      std::array<uint8_t, 256> discard{};
      const ssize_t got = ::read(reader.fd, discard.data(), discard.size());
      // A read of 0 means the reader closed its end; EAGAIN and EINTR leave it connected.
      gone = got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR);
    }
    if (!gone && (events[i] & POLLOUT)) gone = !Flush(reader);
    if (gone) Drop(i, false);
  }
}

void StatusPublisher::PublishWhatChanged(bool periodDue) {
  const uint64_t nowMillis = clock_.MonotonicMillis();
  const uint64_t frameMillis = lastFrameMillis_.load(std::memory_order_acquire);
  const int language = texts_.GetLanguageIndex();
  // The link may store a newer time after nowMillis was read; the min turns that into 0 instead of
  // a huge age. With 7900 now and a frame at 5000, the result is 2 seconds.
  const auto sinceFrame =
      static_cast<uint32_t>((nowMillis - std::min(nowMillis, frameMillis)) / 1000);
  status_stream::Snapshot snapshot =
      MakeSnapshot(shared_, language, clock_.Now(), !shared_.link.Lost(), sinceFrame);
  if (periodDue || !lastSnapshot_ || !SameState(snapshot, *lastSnapshot_)) {
    lastSnapshot_ = std::move(snapshot);
    Publish(*lastSnapshot_);
    snapshots_.fetch_add(1, std::memory_order_relaxed);
  }

  // Read from lastSnapshot_, which the step above has surely filled, so the warning agrees with
  // the state last published.
  const uint8_t warningId = lastSnapshot_->image[link::status::kWarningId];
  const uint8_t nodeId = lastSnapshot_->image[link::status::kWarningNodeId];
  // The language counts as a change because the warning carries its texts.
  if (warningId != lastWarning_.warningId || nodeId != lastWarning_.nodeId ||
      language != lastWarningLanguage_) {
    lastWarning_ = MakeWarning(nodeId, warningId, texts_);
    lastWarningLanguage_ = language;
    Publish(lastWarning_);
  }

  std::vector<status_stream::HistoryRecord> records;
  {
    std::lock_guard lock(recordsLock_);
    // Swapping empties the shared list under a short lock, and the history writer never waits for
    // encoding or sockets. With no readers connected, Publish returns early and these records are
    // not sent later.
    records.swap(records_);
  }
  for (const auto& record : records) Publish(record);
}

void StatusPublisher::Publish(const status_stream::Message& message) {
  if (readers_.empty()) return;
  const auto encoded = std::make_shared<const std::vector<uint8_t>>(status_stream::Encode(message));
  // Runs backwards because Drop erases from the vector, which shifts the readers behind the erased
  // one.
  for (size_t i = readers_.size(); i-- > 0;) {
    if (!Send(readers_[i], encoded)) Drop(i, true);
  }
}

// Queues first and then writes at once, which keeps a partly sent earlier message ahead of this
// one. False means a full queue or a failed socket.
bool StatusPublisher::Send(Reader& reader, const EncodedMessage& message) {
  if (!reader.queue.Push(message)) return false;
  return Flush(reader);
}

// True does not mean everything went out: when the socket is full the rest stays queued, and
// ThreadMain then polls for POLLOUT. MSG_NOSIGNAL turns a closed peer into an error return instead
// of a SIGPIPE.
bool StatusPublisher::Flush(Reader& reader) {
  while (!reader.queue.Empty()) {
    const ssize_t sent =
        ::send(reader.fd, reader.queue.data(), reader.queue.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    reader.queue.Consume(static_cast<size_t>(sent));
  }
  return true;
}

// A Reader does not close its own descriptor, so that happens before the erase. References to this
// reader and those after it are invalid afterwards.
void StatusPublisher::Drop(size_t index, bool fellBehind) {
  ::close(readers_[index].fd);
  readers_.erase(readers_.begin() + static_cast<ptrdiff_t>(index));
  readerCount_.store(readers_.size(), std::memory_order_relaxed);
  if (fellBehind) dropped_.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace kelvor::stream
