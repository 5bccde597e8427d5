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

#include <QString>

class AppConfig {
public:
    AppConfig() = delete;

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

    // Tests: override one value (wins over the file and the default until resetForTests).
    static void setForTests(const QString& key, const QString& value);
    // Tests: read this file instead of the usual one, dropping earlier overrides.
    static void loadForTests(const QString& path);
    // Tests: forget the overrides and what was read; the next read loads the usual file again.
    static void resetForTests();
};
