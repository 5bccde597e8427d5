#pragma once

// A loopback port for a program the test starts (a core) to listen on later. The system hands out
// ports of its automatic range to every port-0 bind and to the local end of every outgoing
// connection on the machine, so a port of that range that was free a moment ago may be another
// test's server by the time the program binds it. A port below that range is only ever taken by
// someone naming it.

#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QRandomGenerator>
#include <QTcpServer>

inline quint16 unusedPort() {
    constexpr int kLowest = 10000;
    int automaticFrom = 32768; // Linux's default start of the automatic range
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (range.open(QIODevice::ReadOnly)) {
        const int from = range.readAll().simplified().split(' ').value(0).toInt();
        if (from > 0)
            automaticFrom = from;
    }
    for (int attempt = 0; automaticFrom > kLowest + 1000 && attempt < 1000; ++attempt) {
        const auto port = quint16(QRandomGenerator::global()->bounded(kLowest, automaticFrom));
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, port))
            return port;
    }
    QTcpServer probe; // no room below the automatic range: one of it, free for now
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}
