// Answers that wait for a password hash: queued up to a bound, begun on the worker pool only while
// their client is still there, and finished on the event thread.
#include "vesk_service.h"

#include "api_request.h"
#include "service_log.h"

#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpSocket>

#include <cerrno>
#include <exception>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif
#ifdef Q_OS_UNIX
#include <sys/socket.h>
#endif

namespace {

// Hashing yields to the event thread whenever both want a core, so requests are not kept waiting by it.
void lowerThreadPriority() {
#ifdef Q_OS_LINUX
    thread_local const bool lowered = ::setpriority(PRIO_PROCESS, pid_t(::gettid()), 4) == 0;
    Q_UNUSED(lowered);
#endif
}

// A client that has hung up: its socket is gone or closed, or the end of its stream waits unread.
bool peerGone(QTcpSocket* socket) {
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return true;
#ifdef Q_OS_UNIX
    char byte = 0;
    const auto n = ::recv(int(socket->socketDescriptor()), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
#else
    return false;
#endif
}

} // namespace

VeskService::Reply VeskService::later(std::function<QVariant()> work,
                                      std::function<Reply(const QVariant&)> then) {
    Reply reply;
    reply.later = std::make_shared<Later>(Later{std::move(work), std::move(then)});
    return reply;
}

// The request is gone once dispatch() returns: the answer is written through the responder, unless the
// client has hung up meanwhile and its socket is no more.
struct VeskService::Pending {
    QHttpServerResponder responder;
    QPointer<QTcpSocket> socket;
    QString method, path;
    std::shared_ptr<Later> later;
    QVariant result;
    std::exception_ptr error;
};

void VeskService::enqueue(QHttpServerResponder&& responder, const QString& method, const QString& path,
                          std::shared_ptr<Later> later) {
    // A bounded wait: past it the client hears at once that it should come back, instead of waiting
    // behind work it cannot see the end of.
    if (qsizetype(m_waiting.size()) >= m_settings.limits.hashingQueue) {
        respond(responder,
                guarded(path,
                        []() -> Reply {
                            throw TryLater(
                                QStringLiteral("The service is busy, please try again in a moment"), 503,
                                1000);
                        }),
                method, path);
        return;
    }
    QPointer<QTcpSocket> socket(responder.socket());
    m_waiting.push_back(std::make_shared<Pending>(
        Pending{std::move(responder), socket, method, path, std::move(later), {}, {}}));
    // Started from the event loop, not here: a client that hangs up as soon as it has sent its request
    // has done so by then, and its hash is never begun.
    if (!m_startPosted) {
        m_startPosted = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_startPosted = false;
                startHashing();
            },
            Qt::QueuedConnection);
    }
}

void VeskService::startHashing() {
    while (m_hashingBusy < m_hashingThreads && !m_waiting.empty()) {
        std::shared_ptr<Pending> pending = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (peerGone(pending->socket)) {
            qCInfo(lcRequest).noquote() << pending->method << pending->path << "dropped: the client has gone";
            continue;
        }
        ++m_hashingBusy;
        // The worker hands its share of the request back with the result: the request, its responder
        // and the attempts it holds are let go on the event thread only.
        m_hashing.start([this, pending = std::move(pending)]() mutable {
            lowerThreadPriority();
            try {
                pending->result = pending->later->work();
            } catch (...) {
                pending->error = std::current_exception();
            }
            QMetaObject::invokeMethod(
                this,
                [this, pending = std::move(pending)] {
                    --m_hashingBusy;
                    finishHashing(pending);
                    startHashing();
                },
                Qt::QueuedConnection);
        });
    }
}

void VeskService::finishHashing(const std::shared_ptr<Pending>& pending) {
    Reply next = guarded(pending->path, [&] {
        if (pending->error)
            std::rethrow_exception(pending->error);
        return pending->later->then(pending->result);
    });
    if (next.later) {
        pending->later = std::move(next.later);
        m_waiting.push_front(pending); // its next step goes before those that have not begun
    } else if (pending->socket) {
        respond(pending->responder, next, pending->method, pending->path);
    }
}
