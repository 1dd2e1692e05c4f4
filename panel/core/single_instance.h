#pragma once
// One KelvorDryer per storage root. The first start holds a lock and listens on a local socket;
// a second start with the same root finds the lock, asks the first to come to the front and
// ends.

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace kelvor::core {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(const QString& storageRoot);
  ~SingleInstance() override;

  // True for the first start. False for a second start, which has then asked the first to come
  // to the front.
  bool IsFirst();

 signals:
  void raiseRequested();

 private:
  QString key_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer* server_ = nullptr;
};

}  // namespace kelvor::core
