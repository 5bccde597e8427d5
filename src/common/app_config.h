#pragma once

// The client's settings: addresses with built-in defaults, and secrets without any.
//
// Read once, at first use, from the INI file named by the environment variable VESK_SETTINGS, or else
// from "VeskVPN.ini" beside the executable. A missing file leaves the defaults (and empty secrets).
//
//   key                  meaning                                                    default
//   api/base             API base address (origin, no path)                         https://api.veskvpn.com
//   geo/base             base address of the service's own geolocation endpoint     https://api.veskvpn.com
//   geo/ipapiCo          first public geolocation service ("/json/" appended)       https://ipapi.co
//   geo/geoJs            second public geolocation service ("/v1/ip/geo.json")      https://get.geojs.io
//   geo/ipApi            third public geolocation service ("/json")                 http://ip-api.com
//   web/base             product web site (sign-in callback, share link)            https://www.veskvpn.com
//   google/authorize     Google authorization endpoint https://accounts.google.com/o/oauth2/v2/auth
//   google/token         Google token endpoint https://oauth2.googleapis.com/token apple/authorize      Apple
//   authorization endpoint                               https://appleid.apple.com/auth/authorize aes/key 16
//   characters: key of the line-configuration decryption    (secret, empty when unset) aes/iv 16 characters:
//   its initialisation vector                   (secret, empty when unset) google/clientId      Google client
//   identifier                                   (empty when unset) google/clientSecret  Google client secret
//   (secret, empty when unset) apple/serviceId      Apple service identifier (empty when unset)
//   update/publicKey     public key that update packages are verified with          (empty when unset)
//   core/statisticsPort  port of the core's statistics stream (the configuration's)  9090
//
// Values are never logged; only the path of the file that was read is.

#include <QHash>
#include <QString>

#include <optional>

// Its owner (the application context; a test for itself) makes it; the static members read the one
// alive, so code that is not handed it finds it for its owner's lifetime.
class AppConfig {
public:
    // Reads the file at `path` (settingsPath() when empty) at the first read of a value.
    explicit AppConfig(QString path = QString());
    ~AppConfig();
    AppConfig(const AppConfig&) = delete;
    AppConfig& operator=(const AppConfig&) = delete;

    // A value given by the owner: wins over the file and the default for this object's lifetime.
    void setValue(const QString& key, const QString& value);

    // The setting under `key`, or its built-in default (empty for secrets and unknown keys).
    static QString value(const QString& key);

    static QString apiBase();
    static QString geoBase();
    static QString ipApiCoBase();
    static QString geoJsBase();
    static QString ipApiBase();
    static QString webBase();
    static QString googleAuthorize();
    static QString googleToken();
    static QString appleAuthorize();
    static QString statisticsPort();
    static QString aesKey();
    static QString aesIv();
    static QString googleClientId();
    static QString googleClientSecret();
    static QString appleServiceId();
    static QString updatePublicKey();

    // The file that is (or would be) read: $VESK_SETTINGS, else VeskVPN.ini beside the executable.
    static QString settingsPath();

private:
    const QHash<QString, QString>& fileValues();

    QString m_path;
    std::optional<QHash<QString, QString>> m_file; // what the settings file holds, once read
    QHash<QString, QString> m_values;
    AppConfig* m_previous;
};
