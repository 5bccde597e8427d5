/*
 * Keeps the name and command for the platform's enable and disable.
 */
#include "platform/launch_at_login.h"

void LaunchAtLogin::setup(const QString& appName, const QString& appPath) {
    m_name = appName;
    m_path = appPath;
}
