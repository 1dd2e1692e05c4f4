/*
 * Derives a key from the storage path and uses it both for a lock file and for a local socket. The
 * process that gets the lock serves the socket; one that fails on the lock connects to it instead,
 * and that connection makes the first emit raiseRequested.
 */
#include "panel/core/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace kelvor::core {

SingleInstance::SingleInstance(const QString& storageRoot) {
  // canonicalFilePath is empty for a path that does not exist, and the path is then hashed as
  // given. Two spellings of one existing directory share a key.
  const QString canonical = QFileInfo(storageRoot).canonicalFilePath();
  key_ = "kelvordryer-" +
         QString(QCryptographicHash::hash((canonical.isEmpty() ? storageRoot : canonical).toUtf8(),
                                          QCryptographicHash::Sha1)
                     .toHex()
                     .left(16));
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::IsFirst() {
  lock_ = std::make_unique<QLockFile>(QDir::temp().filePath(key_ + ".lock"));
  lock_->setStaleLockTime(0);  // a lock is stale only when its process is gone
  if (!lock_->tryLock(100)) {
    QLocalSocket socket;
    socket.connectToServer(key_);
    if (socket.waitForConnected(1000)) {
      socket.write("raise\n");
      socket.waitForBytesWritten(1000);
      socket.disconnectFromServer();
    }
    return false;
  }
  // Done only with the lock held, so the socket name of a running first instance is not removed.
  QLocalServer::removeServer(key_);  // left over by a program that died
  server_ = new QLocalServer(this);
  connect(server_, &QLocalServer::newConnection, this, [this] {
    // The connection itself is the request, so the bytes sent are not read. The loop takes all
    // connections waiting behind one signal.
    while (QLocalSocket* s = server_->nextPendingConnection()) {
      connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      emit raiseRequested();
    }
  });
  server_->listen(key_);
  return true;
}

}  // namespace kelvor::core
