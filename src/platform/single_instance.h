#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Tells the first running instance of the client from later ones. The first instance holds a lock
// file for its whole life; a lock left by a crashed process is recognised as stale and taken over.
class SingleInstance {
public:
    explicit SingleInstance(QString lockPath = defaultLockPath());
    ~SingleInstance();

    bool isFirstInstance();
    static QString defaultLockPath();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
