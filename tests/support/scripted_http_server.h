#pragma once

// A loopback HTTP/1.1 server for tests: answers each request with the next scripted response (or
// the fallback once the script is used up) and records what it got. One request per connection.

#include "support/free_port.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>

struct ScriptedResponse {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    bool hang = false;  // read the request and never answer: a time-out for the client
    bool close = false; // read the request and close the connection without a word
    int trickleMs = 0;  // answer 200 with a long body, one byte every trickleMs

    static ScriptedResponse json(int status, QByteArray body) { return {status, std::move(body)}; }
    static ScriptedResponse silent() { return {0, {}, {}, true}; }
    static ScriptedResponse closed() { return {0, {}, {}, false, true}; }
    static ScriptedResponse trickling(int ms) { return {200, {}, "application/json", false, false, ms}; }
};
Q_DECLARE_METATYPE(ScriptedResponse)

struct RecordedRequest {
    QByteArray method;
    QByteArray path;
    QList<QPair<QByteArray, QByteArray>> headers; // in the order sent
    QByteArray body;
    qint64 arrivedMs = 0; // since the server started

    bool hasHeader(const QByteArray& name) const {
        for (const auto& h : headers)
            if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    QByteArray header(const QByteArray& name) const {
        for (const auto& h : headers)
            if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                return h.second;
        return {};
    }
};

class ScriptedHttpServer {
public:
    ScriptedHttpServer() {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
        m_server.listen(QHostAddress::LocalHost, 0);
        m_clock.start();
    }

    quint16 port() const { return m_server.serverPort(); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

    void push(ScriptedResponse response) { m_script.append(std::move(response)); }
    void push(const QList<ScriptedResponse>& responses) { m_script.append(responses); }
    void setFallback(ScriptedResponse response) { m_fallback = std::move(response); }

    QList<RecordedRequest> requests;

    // Waits until no request has come for quietMs (at most timeoutMs in all): what the client had
    // started has all arrived, however slow the machine. False when requests kept coming.
    bool waitUntilQuiet(int quietMs = 200, int timeoutMs = 10000) {
        return QTest::qWaitFor([this, quietMs] { return m_clock.elapsed() - m_lastArrivalMs >= quietMs; },
                               timeoutMs);
    }

    // A loopback port that nobody listens on: connections are refused.
    static quint16 closedPort() { return unusedPort(); }

private:
    void accept() {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                m_buffers.remove(socket);
                socket->deleteLater();
            });
        }
    }

    void read(QTcpSocket* socket) {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        RecordedRequest request;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            QByteArray line = lines[i];
            if (line.endsWith('\r'))
                line.chop(1);
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            QByteArray value = line.mid(colon + 1);
            while (value.startsWith(' '))
                value.remove(0, 1); // trailing blanks are kept: "Bearer " must stay as sent
            request.headers.append({line.left(colon).trimmed(), value});
            if (request.headers.last().first.compare("Content-Length", Qt::CaseInsensitive) == 0)
                length = request.headers.last().second.toLongLong();
        }
        if (buffer.size() < end + 4 + length)
            return; // the body is still coming
        request.body = buffer.mid(end + 4, length);
        request.arrivedMs = m_clock.elapsed();
        m_lastArrivalMs = request.arrivedMs;
        m_buffers.remove(socket);
        requests.append(request);

        const ScriptedResponse response = m_script.isEmpty() ? m_fallback : m_script.takeFirst();
        if (response.hang)
            return; // the socket stays open until the client gives up
        if (response.close) {
            socket->disconnectFromHost(); // a plain close (FIN), as a server that gave up would
            return;
        }
        if (response.trickleMs > 0) {
            socket->write(
                "HTTP/1.1 200 Scripted\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n{");
            auto* timer = new QTimer(socket);
            QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write(" "); });
            timer->start(response.trickleMs);
            return;
        }
        QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + " Scripted\r\n";
        if (!response.contentType.isEmpty() && response.status != 204)
            out += "Content-Type: " + response.contentType + "\r\n";
        out += "Content-Length: " + QByteArray::number(response.status == 204 ? 0 : response.body.size()) +
               "\r\n";
        out += "Connection: close\r\n\r\n";
        if (response.status != 204)
            out += response.body;
        socket->write(out);
        socket->disconnectFromHost();
    }

    QList<ScriptedResponse> m_script;
    ScriptedResponse m_fallback{404, R"({"code":404,"msg":"not scripted"})"};
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QElapsedTimer m_clock;
    qint64 m_lastArrivalMs = 0;
    QTcpServer m_server; // last: its sockets go first, while what their handlers touch still exists
};
