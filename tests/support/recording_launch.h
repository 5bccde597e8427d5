#pragma once

#include "platform/launch_at_login.h"

#include <QStringList>

// Launch at log-in that records what it was asked instead of writing an entry.
class RecordingLaunch final : public LaunchAtLogin {
public:
    bool enable() override {
        calls << QStringLiteral("enable");
        return true;
    }
    bool disable() override {
        calls << QStringLiteral("disable");
        return true;
    }
    bool isEnabled() const override { return false; }

    QStringList calls;
};
