#pragma once

#include <QByteArray>
#include <QTcpServer>

// The listening socket of the service. Qt's HTTP server reads a request's whole body into memory before
// any handler sees it, so every connection's bytes are looked at here first, as they arrive: a request
// whose head announces a body over maxBodySize is answered 413 before the body is read, a body without
// a declared length 411, a head over maxHeadSize 431; the connection is closed after that answer.
class RequestLimits : public QTcpServer {
    Q_OBJECT

public:
    static constexpr qint64 maxBodySize = 1 << 20;
    static constexpr qsizetype maxHeadSize = 64 * 1024;

    using QTcpServer::QTcpServer;

    // Follows one connection's requests through its bytes; kept apart from the socket for its tests.
    class Scanner {
    public:
        enum class Verdict { Fine, HeadTooLarge, BodyTooLarge, LengthRequired };
        Verdict feed(QByteArrayView bytes);
        QByteArray requestLine() const { return m_requestLine; } // of the request last judged
        bool refused() const { return m_refused; }               // the connection is being closed

    private:
        Verdict judgeHead();

        QByteArray m_head;
        QByteArray m_requestLine;
        qint64 m_bodyLeft = 0;
        bool m_refused = false;
    };

protected:
    void incomingConnection(qintptr descriptor) override;
};
