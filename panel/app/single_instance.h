#pragma once
// One KelvorDryer per storage root. The first start holds a lock and listens on a local socket;
// a second start with the same root finds the lock, asks the first to come to the front and
// ends. Lock and socket live in a folder only this user can write: $XDG_RUNTIME_DIR when it is
// this user's own (the kiosk service gives the panel one), else the storage root; a lock file
// there that another user made, or that is not a plain file, is refused rather than obeyed.

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace kelvor::app {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  enum class Start { kFirst, kAlreadyRunning, kRefused };

  explicit SingleInstance(const QString& storageRoot);
  ~SingleInstance() override;

  // kAlreadyRunning: the first start has been asked to come to the front. kRefused: the lock
  // cannot be trusted; problem() says why.
  Start Claim();
  const QString& problem() const { return problem_; }
  QString lockFile() const;

 signals:
  void raiseRequested();

 private:
  QString folder_;
  QString key_;
  QString problem_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer* server_ = nullptr;
};

}  // namespace kelvor::app
