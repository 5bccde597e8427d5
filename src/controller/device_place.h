#pragma once

#include "utils/ip_util/ip_utils.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <optional>

// The device's place from the geolocation, written into the device description.
class DevicePlace : public QObject {
    Q_OBJECT
public:
    explicit DevicePlace(IpUtils& geo, QObject* parent = nullptr)
        : QObject(parent)
        , m_geo(geo) {}

    // Detached: a failed chain is logged here and the device keeps no place.
    QCoro::Task<> locate();
    // The start-up sign-in has left with the device as it was: a place held back goes in now.
    void release();
    // Whether an answer is held back for the start-up sign-in.
    bool holds() const { return m_held.has_value(); }

Q_SIGNALS:
    // The place is in the device description.
    void placed();

private:
    void apply(const IpModel& ip);

    IpUtils& m_geo;

    // Until the start-up sign-in has gone out (it waits for the stored token, read after the first
    // frame) a geolocation answer waits here, so that the sign-in carries no place, as it would
    // have had it not waited.
    bool m_hold = true;
    std::optional<IpModel> m_held;
};
