/*
 * Answers each HTTP request on a loopback port once its head and the whole body named by
 * Content-Length have arrived, with a 200 page whose body is "page ", the request path and 64 KiB
 * of 'x', then closes. Bytes gathered so far are kept on the socket itself as a property between
 * reads.
 */
#pragma once

// A loopback web server that answers every request, once its body has arrived, with a small page
// naming the path it got.

#include <QTcpServer>
#include <QTcpSocket>

class PageServer {
public:
    PageServer() {
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
                    QByteArray request = s->property("request").toByteArray() + s->readAll();
                    s->setProperty("request", request);
                    const qsizetype headEnd = request.indexOf("\r\n\r\n");
                    if (headEnd < 0)
                        return;
                    // A head with Content-Length: 10 and 4 body bytes so far waits for the next
                    // readyRead; a head without that header counts as 0 and is answered at once.
                    if (request.size() - headEnd - 4 < bodyLength(request.left(headEnd)))
                        return;
                    // The second space-separated word of the raw request, e.g. /a from a GET /a
                    // request line.
                    const QByteArray path = request.split(' ').value(1);
                    const QByteArray body = "page " + path + QByteArray(64 * 1024, 'x');
                    s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                             "\r\nConnection: close\r\n\r\n" + body);
                    s->disconnectFromHost();
                });
            }
        });
        server.listen(QHostAddress::LocalHost, 0);
    }
    quint16 port() const { return server.serverPort(); }

    QTcpServer server;

private:
    static qsizetype bodyLength(const QByteArray& head) {
        for (const QByteArray& line : head.split('\n'))
            if (line.trimmed().toLower().startsWith("content-length:"))
                return line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        return 0;
    }
};
