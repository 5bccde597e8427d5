/*
 * Looks up the device's place by geolocation and copies it into the shared device record,
 * announcing it with placed. Until release is called, an answer is parked in m_held instead of
 * being applied.
 */
#include "controller/device_place.h"

#include "common/global_data.h"
#include "controller/user_log.h"
#include "utils/error_text.h"

#include <QPointer>

QCoro::Task<> DevicePlace::locate() {
    QPointer<DevicePlace> self(this);
    IpModel ip;
    try {
        ip = co_await m_geo.getIpInfo();
    } catch (const std::exception& e) {
        qCInfo(lcUser).noquote() << "geolocation failed:" << errorText(e);
        co_return;
    }
    // The object may have been destroyed during the lookup, so its members are touched only after
    // this check.
    if (!self)
        co_return;
    if (m_hold)
        m_held = ip;
    else
        apply(ip);
}

void DevicePlace::apply(const IpModel& ip) {
    UserDevice& d = GlobalData::appData().userDevice;
    d.lon = ip.lon;
    d.lat = ip.lat;
    d.countryCode = ip.countryCode;
    d.country = ip.country;
    d.region = ip.region;
    d.city = ip.city;
    d.ipAddress = ip.ip;
    d.isp = ip.isp;
    Q_EMIT placed();
}

void DevicePlace::release() {
    m_hold = false;
    // std::exchange empties the slot, so a second release applies nothing.
    if (std::optional<IpModel> held = std::exchange(m_held, std::nullopt))
        apply(*held);
}
