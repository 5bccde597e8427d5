#pragma once

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QNetworkAccessManager;

// This machine's public address and place, as far as the geolocation chain found them.
struct IpModel {
    std::optional<QString> ip = QString();
    std::optional<QString> region = QString();
    std::optional<QString> isp = QString();
    std::optional<QString> country = QString();
    std::optional<QString> countryCode = QString();
    std::optional<QString> city = QString();
    double lat = 0;
    double lon = 0;

    bool operator==(const IpModel&) const = default;
};

// Asks three public geolocation services (the first one twice) and then the service's own endpoint,
// one after another, until one yields an address. Its own HTTP client: 1-second time-outs, no
// headers, no retries. Addresses: the settings geo/ipapiCo, geo/geoJs, geo/ipApi and geo/base.
// Its owner (the application context; a test for itself) makes it and hands it to the device's place.
class IpUtils {
public:
    IpUtils() = default;
    ~IpUtils();
    IpUtils(const IpUtils&) = delete;
    IpUtils& operator=(const IpUtils&) = delete;

    // Always completes; what could not be found stays empty (coordinates 0).
    QCoro::Task<IpModel> getIpInfo();

    static constexpr int timeoutMs = 1000;

private:
    QNetworkAccessManager* manager();

    QPointer<QNetworkAccessManager> m_manager;
};
