#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

// Latency tests; 10000 stands for not measured or failed.
class TcpPingUtils {
public:
    TcpPingUtils() = delete;
    static constexpr qint64 kFailed = 10000;

    // TCP connect-then-close time in whole milliseconds; two attempts.
    static QCoro::Task<qint64> ping(QString host, qint64 port);
    // The system ping tool's first result in whole milliseconds.
    static QCoro::Task<qint64> icmpPing(QString host);
};
