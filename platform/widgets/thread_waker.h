#pragma once
// Wakes the window thread from another thread without allocating: Wake() writes to an eventfd
// that a socket notifier of the window thread watches. The window thread then reads whatever
// state the other thread left (atomic masks and flags) and acts on it.

#include <QObject>

class QSocketNotifier;

namespace kelvor::platform {

class ThreadWaker : public QObject {
  Q_OBJECT
 public:
  explicit ThreadWaker(QObject* parent = nullptr);
  ~ThreadWaker() override;

  // Any thread; async-signal-safe and allocation-free.
  void Wake() const;

 signals:
  void woken();

 private:
  int fd_;
  QSocketNotifier* notifier_;
};

}  // namespace kelvor::platform
