/*
 * Sends one HTTP request so that it reaches the server at most once and ends by a deadline. The
 * payload goes as a read-once device owned by the reply, so the network layer has no body it could
 * send again. A precise single-shot timer aborts the reply when time runs out, and the coroutine
 * resumes once the reply finishes either way.
 */
#include "http/single_attempt.h"

#include <QNetworkAccessManager>
#include <QTimer>

#include <qcoro/qcoronetworkreply.h>

#include <algorithm>
#include <cstring>

namespace {

// Readable once, never rewound.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes)
        : m_bytes(std::move(bytes)) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    // Refusing to rewind, together with isSequential, is what stops the network layer from
    // re-sending the body.
    bool reset() override { return false; }
    qint64 size() const override { return m_bytes.size(); }
    // Adds what the base class already buffered: a 10-byte payload with 4 read reports 6 plus that
    // buffer.
    qint64 bytesAvailable() const override { return m_bytes.size() - m_pos + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 max) override {
        const qint64 n = std::min(max, m_bytes.size() - m_pos);
        // End of stream is -1; an empty GET body hits it on the first read.
        if (n <= 0)
            return -1;
        std::memcpy(data, m_bytes.constData() + m_pos, static_cast<size_t>(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_pos = 0;
};

} // namespace

QCoro::Task<AttemptReply> sendSingleAttempt(QNetworkAccessManager* manager, QNetworkRequest request,
                                            QByteArray method, QByteArray payload, int deadlineMs) {
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    // A kept-alive connection that the server closed meanwhile would fail an attempt that never
    // reached it; a fresh one per attempt cannot.
    request.setRawHeader("Connection", "close");
    // A sequential device has no length the manager could find out by itself; an empty payload
    // sends 0.
    request.setHeader(QNetworkRequest::ContentLengthHeader, payload.size());
    auto* body = new OneShotBody(std::move(payload));
    AttemptReply out;
    out.reply.reset(manager->sendCustomRequest(request, method, body));
    // Parenting to the reply frees the body with it; the reply exists only after the send.
    body->setParent(out.reply.get());

    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    bool timedOut = false;
    // Abort finishes the reply, which resumes the await below.
    QObject::connect(&deadline, &QTimer::timeout, out.reply.get(), [&timedOut, r = out.reply.get()] {
        timedOut = true;
        r->abort();
    });
    deadline.start(deadlineMs);
    co_await out.reply.get();
    // Stopped after the reply ended, so it cannot abort it afterwards.
    deadline.stop();
    out.timedOut = timedOut;
    co_return out;
}
