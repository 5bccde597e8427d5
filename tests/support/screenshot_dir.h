#pragma once

// Pictures for a person to look at: with VESK_SCREENSHOT_DIR naming a folder, the screenshot tests
// (and the journey) save theirs there; without it they skip. The folder is made when missing.

#include <QDir>
#include <QString>

inline constexpr char kScreenshotDirVariable[] = "VESK_SCREENSHOT_DIR";

// The folder, made; empty when the variable is unset.
inline QString screenshotDir() {
    const QString dir = qEnvironmentVariable(kScreenshotDirVariable);
    if (!dir.isEmpty())
        QDir().mkpath(dir);
    return dir;
}
