/*
 * Derives one name from the storage root, puts a lock file and a socket under it, and lets Claim
 * decide whether this start goes on. The constructor only fixes the name and the folder; nothing
 * is locked until Claim runs. The lock is held as long as this object lives, because QLockFile
 * releases it when destroyed, so the object must stay for the whole run.
 */
#include "panel/app/single_instance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace kelvor::app {

namespace {

// A folder that no other user can write into, so that nobody else can plant our lock.
bool IsOwnPrivateFolder(const QString& folder) {
  struct stat st {};
  // lstat does not follow links, so a symbolic link to a folder fails the S_ISDIR test below.
  if (folder.isEmpty() || ::lstat(QFile::encodeName(folder).constData(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Empty when the lock file is absent or is a plain file of this user's.
QString ForeignLockProblem(const QString& path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return {};
  if (!S_ISREG(st.st_mode)) return "the lock file " + path + " is not a plain file";
  if (st.st_uid != ::geteuid()) {
    return QString("the lock file %1 belongs to another user (uid %2)").arg(path).arg(st.st_uid);
  }
  return {};
}

}  // namespace

SingleInstance::SingleInstance(const QString& storageRoot) {
  // Different spellings of one root give the same key. The canonical path is empty when the root
  // does not exist; then the path as given is hashed.
  const QString canonical = QFileInfo(storageRoot).canonicalFilePath();
  key_ = "kelvordryer-" +
         QString(QCryptographicHash::hash((canonical.isEmpty() ? storageRoot : canonical).toUtf8(),
                                          QCryptographicHash::Sha1)
                     .toHex()
                     .left(16));
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  folder_ = IsOwnPrivateFolder(runtime) ? runtime : storageRoot;
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockFile() const {
  return QDir(folder_).filePath("." + key_ + ".lock");
}

SingleInstance::Start SingleInstance::Claim() {
  problem_ = ForeignLockProblem(lockFile());
  if (!problem_.isEmpty()) return Start::kRefused;
  const QString socketName = QDir(folder_).filePath("." + key_ + ".socket");
  lock_ = std::make_unique<QLockFile>(lockFile());
  lock_->setStaleLockTime(0);  // a lock is stale only when its process is gone
  if (!lock_->tryLock(100)) {
    if (lock_->error() != QLockFile::LockFailedError) {
      problem_ = "the lock file " + lockFile() + " cannot be made";
      return Start::kRefused;
    }
    QLocalSocket socket;
    socket.connectToServer(socketName);
    if (socket.waitForConnected(1000)) {
      socket.write("raise\n");
      socket.waitForBytesWritten(1000);
      socket.disconnectFromServer();
    }
    return Start::kAlreadyRunning;
  }
  // Only the holder of the lock gets here, so the socket of a running first start is not removed.
  QLocalServer::removeServer(socketName);  // left over by a program that died
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, [this] {
    // One signal may stand for several waiting connections. The connection itself is the request;
    // the text sent is not read.
    while (QLocalSocket* s = server_->nextPendingConnection()) {
      connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      emit raiseRequested();
    }
  });
  server_->listen(socketName);
  return Start::kFirst;
}

}  // namespace kelvor::app
