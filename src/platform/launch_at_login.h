#pragma once

#include <QString>

#include <memory>

// Runs the client when the user logs in. setup() only remembers the name and command;
// the entry is written by enable() and removed by disable().
class LaunchAtLogin {
public:
    virtual ~LaunchAtLogin() = default;

    void setup(const QString& appName, const QString& appPath);
    QString appName() const { return m_name; }
    QString appPath() const { return m_path; }

    virtual bool enable() = 0;
    virtual bool disable() = 0;
    virtual bool isEnabled() const = 0;

protected:
    QString m_name;
    QString m_path;
};

std::unique_ptr<LaunchAtLogin> createPlatformLaunchAtLogin();
