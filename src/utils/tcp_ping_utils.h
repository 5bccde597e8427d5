#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

class PingTool;

// Latency tests; 10000 stands for not measured or failed.
class TcpPingUtils {
public:
    TcpPingUtils() = delete;
    static constexpr qint64 kFailed = 10000;

    // TCP connect-then-close time in whole milliseconds; two attempts.
    static QCoro::Task<qint64> ping(QString host, qint64 port);
    // The system ping tool's first result in whole milliseconds.
    // With no tool handed over, every ICMP test fails.
    static QCoro::Task<qint64> icmpPing(QString host);

    // The system ping tool the ICMP tests use (the application context's).
    static void usePingTool(PingTool* tool);
};
