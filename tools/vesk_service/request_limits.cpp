#include "request_limits.h"

#include "service_log.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#endif

namespace {

QByteArray refusal(int status, const char* reason, const char* message) {
    const QByteArray body = QByteArrayLiteral("{\"code\":") + QByteArray::number(status) +
                            QByteArrayLiteral(",\"msg\":\"") + message +
                            QByteArrayLiteral("\",\"data\":null}");
    return QByteArrayLiteral("HTTP/1.1 ") + QByteArray::number(status) + ' ' + reason +
           QByteArrayLiteral("\r\nContent-Type: application/json\r\nContent-Length: ") +
           QByteArray::number(body.size()) + QByteArrayLiteral("\r\nConnection: close\r\n\r\n") + body;
}

// Reads away what has come, also when the HTTP server has begun a read transaction (which would keep
// every byte read until its end).
void discard(QTcpSocket* socket) {
    if (socket->isTransactionStarted())
        socket->commitTransaction();
    socket->readAll();
}

// The answer goes out with the end of sending; what the client still sends is read and dropped until
// it closes (or two seconds have passed), so that its part of the body does not reset the connection
// before it has read the answer.
void lingeringClose(QTcpSocket* socket) {
    const auto endSending = [socket] {
        if (socket->bytesToWrite() > 0)
            return;
#ifdef Q_OS_UNIX
        ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
#else
        socket->disconnectFromHost();
#endif
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, endSending);
    socket->flush();
    endSending();
    QTimer::singleShot(2000, socket, [socket] { socket->abort(); });
}

} // namespace

RequestLimits::Scanner::Verdict RequestLimits::Scanner::feed(QByteArrayView bytes) {
    while (!bytes.isEmpty() && !m_refused) {
        if (m_bodyLeft > 0) {
            const qsizetype n = qsizetype(std::min<qint64>(m_bodyLeft, bytes.size()));
            m_bodyLeft -= n;
            bytes = bytes.sliced(n);
            continue;
        }
        // Within a head: find its empty line (bare line feeds count too), looking back over a split.
        const qsizetype before = m_head.size();
        m_head.append(bytes.first(std::min<qsizetype>(bytes.size(), maxHeadSize + 4 - before)));
        qsizetype end = -1;
        for (const QByteArray& blank : {QByteArrayLiteral("\r\n\r\n"), QByteArrayLiteral("\n\n")}) {
            const qsizetype at = m_head.indexOf(blank, std::max<qsizetype>(0, before - 3));
            if (at >= 0 && (end < 0 || at + blank.size() < end))
                end = at + blank.size();
        }
        if (end < 0) {
            m_refused = m_head.size() > maxHeadSize;
            return m_refused ? Verdict::HeadTooLarge : Verdict::Fine;
        }
        bytes = bytes.sliced(end - before);
        m_head.truncate(end);
        const Verdict verdict = judgeHead();
        m_head.clear();
        if (verdict != Verdict::Fine) {
            m_refused = true;
            return verdict;
        }
    }
    return Verdict::Fine;
}

RequestLimits::Scanner::Verdict RequestLimits::Scanner::judgeHead() {
    // Empty lines between requests are allowed before a request line.
    const QByteArray head = m_head.trimmed();
    const QList<QByteArray> lines = head.split('\n');
    m_requestLine = lines.value(0).trimmed();
    m_bodyLeft = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "transfer-encoding")
            return Verdict::LengthRequired;
        if (name == "content-length") {
            bool ok = false;
            const qint64 length = value.toLongLong(&ok);
            if (!ok || length < 0)
                return Verdict::Fine; // the HTTP server itself refuses a malformed length
            if (length > maxBodySize)
                return Verdict::BodyTooLarge;
            m_bodyLeft = length;
        }
    }
    return Verdict::Fine;
}

void RequestLimits::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // Connected before the HTTP server connects its own handler, so this one sees the bytes first.
    auto scanner = std::make_shared<Scanner>();
    connect(socket, &QTcpSocket::readyRead, socket, [socket, scanner] {
        if (scanner->refused()) {
            discard(socket); // what still comes before the close reaches nobody
            return;
        }
        const Scanner::Verdict verdict = scanner->feed(socket->peek(socket->bytesAvailable()));
        if (verdict == Scanner::Verdict::Fine)
            return;
        int status = 413;
        QByteArray answer;
        if (verdict == Scanner::Verdict::HeadTooLarge) {
            status = 431;
            answer = refusal(status, "Request Header Fields Too Large", "Request head too large");
        } else if (verdict == Scanner::Verdict::LengthRequired) {
            status = 411;
            answer = refusal(status, "Length Required", "A request body needs a Content-Length");
        } else {
            answer = refusal(status, "Payload Too Large", "Request body too large (at most 1 MiB)");
        }
        discard(socket); // nothing of it reaches the HTTP server
        socket->write(answer);
        lingeringClose(socket);
        const QList<QByteArray> parts = scanner->requestLine().split(' ');
        qCInfo(lcRequest).noquote() << QString::fromLatin1(parts.value(0))
                                    << QString::fromLatin1(parts.value(1).split('?').value(0)) << status;
    });
    addPendingConnection(socket);
}
