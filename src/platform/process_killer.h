#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

// Ends every process of the core, also one that an earlier run of the client left behind.
class ProcessKiller {
public:
    virtual ~ProcessKiller() = default;

    // Ends every process running the executable at `executablePath` and completes once they are gone
    // (or after a short grace period); the event loop turns meanwhile. Failures are ignored.
    // Windows: every process with that file's image name. Linux: the current user's processes whose
    // executable is exactly that file. Answers whether any such process was found and ended.
    virtual QCoro::Task<bool> killAll(QString executablePath) = 0;
};

std::unique_ptr<ProcessKiller> createPlatformProcessKiller();
