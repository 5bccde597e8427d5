#pragma once

#include <QString>

#include <memory>

// Ends every process of the core, also one that an earlier run of the client left behind.
class ProcessKiller {
public:
    virtual ~ProcessKiller() = default;

    // Ends every process running the executable at `executablePath` and returns once they are gone
    // (or after a short grace period). Blocks the caller; failures are ignored.
    // Windows: every process with that file's image name. Linux: the current user's processes whose
    // executable is exactly that file. Answers whether any such process was found and ended.
    virtual bool killAll(const QString& executablePath) = 0;
};

std::unique_ptr<ProcessKiller> createPlatformProcessKiller();
