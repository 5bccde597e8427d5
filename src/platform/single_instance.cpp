/*
 * Decides whether this process is the first instance by trying, without waiting, to take a lock
 * file, which it then keeps for its life.
 */
#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

SingleInstance::SingleInstance(QString lockPath)
    : m_path(std::move(lockPath)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultLockPath() {
    // RuntimeLocation can be empty on some systems; the temporary folder is used then.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".lock");
}

bool SingleInstance::isFirstInstance() {
    // A repeated call while the lock is held answers true again instead of locking anew.
    if (m_lock && m_lock->isLocked())
        return true;
    // The lock file's folder is created first, so a missing runtime folder does not make tryLock
    // fail.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    m_lock = std::make_unique<QLockFile>(m_path);
    m_lock->setStaleLockTime(0); // stale only when its owner is gone, never by age
    return m_lock->tryLock(0);
}
