#pragma once

#include <QString>

// File names and directories of the core.
class VeskVPNConst {
public:
    VeskVPNConst() = delete;

    static QString name();        // image name of the core executable
    static QString coreDirPath(); // folder of the core executable
    static QString corePath();    // full path of the core executable
    static QString configPath();  // the core's configuration file

    // Set exactly once per process by start-up; reading it before, or setting it again, is an error.
    static QString appSupportPath();
    static void setAppSupportPath(const QString& path);
    static bool hasAppSupportPath();
    static void resetForTests();
};

class Paths {
public:
    Paths() = delete;
    static QString assets();    // data/assets beside the running executable, normalised
    static QString assetsBin(); // assets/bin

    // Tests: use this folder as the asset bundle (an empty text restores the real one), so a test's
    // core copy lives in a folder of its own.
    static void setAssetsOverrideForTests(const QString& dir);
};
