#pragma once

#include <QString>

// What the running application knows about itself (name, version, build number, package name).
struct PackageInfo {
    QString appName;
    QString packageName;
    QString version;
    QString buildNumber;

    static PackageInfo current();
};
