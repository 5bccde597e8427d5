#pragma once

#include <QString>

#include <optional>

// File names and directories of the core.
class VeskVPNConst {
public:
    VeskVPNConst() = delete;

    static QString name();        // image name of the core executable
    static QString coreDirPath(); // folder of the core executable
    static QString corePath();    // full path of the core executable
    static QString configPath();  // the core's configuration file

    // The installed Paths' folder, set exactly once by start-up; reading it before, or setting it
    // again, is an error.
    static QString appSupportPath();
    static void setAppSupportPath(const QString& path);
    static bool hasAppSupportPath();
};

// The client's folders and the files it reads from the system. Its owner (the application context; a
// test for itself) makes it; the static members read the one alive, so code that is not handed it
// finds it for its owner's lifetime.
class Paths {
public:
    // Where a client under test looks instead (its core copy lives apart, its machine has another
    // identifier). An empty place is that of the Paths alive before, else the client's own.
    struct Places {
        QString assets;        // the asset bundle
        QString machineIdFile; // Linux: the machine identifier
        QString handOverFile;  // the installer's hand-over file
    };

    Paths();
    explicit Paths(Places places);
    explicit Paths(QString assets); // the other places as above
    ~Paths();
    Paths(const Paths&) = delete;
    Paths& operator=(const Paths&) = delete;

    // data/assets beside the running executable, normalised (also while no Paths is alive).
    static QString assets();
    static QString assetsBin(); // assets/bin
    // /etc/machine-id (Linux only; Windows reads the registry).
    static QString machineIdFile();
    // ServiceCfg.ini in the working folder.
    static QString handOverFile();

private:
    friend class VeskVPNConst;

    Places m_places;
    std::optional<QString> m_support;
    Paths* m_previous;
};
