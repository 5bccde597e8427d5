#include "platform/tcp_connect.h"

#include "platform/tcp_handshake.h"

#include <QMetaObject>
#include <QNetworkInterface>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QThreadStorage>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// A sweep holds a socket per line at once; the usual soft limit of 1,024 open files would fail most
// of a long list. The soft limit is raised to the hard one when it is reached (the client's loops
// poll, so descriptors above 1,024 are safe). Answers whether there is more room now.
bool raiseOpenFileLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max)
        return false;
    // An unlimited hard limit still stops at the kernel's own ceiling (1,048,576 by default).
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? rlim_t(1) << 20 : limit.rlim_max;
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

// The attempts of one thread. The epoll descriptor reports each socket once (EPOLLONESHOT), so an
// answer already taken out of it cannot come again, even when a nested event loop in one attempt's
// answer reads the descriptor while the rest of a batch waits. Attempts are known by number, not by
// address: a batch may hold the answer of one that an earlier answer in it has just destroyed.
class Watch final : public QObject {
public:
    static Watch* forThisThread() {
        static QThreadStorage<Watch*> watches;
        if (!watches.hasLocalData())
            watches.setLocalData(new Watch);
        return watches.localData();
    }

    ~Watch() override {
        for (auto& [id, pending] : m_pending)
            if (pending.fd >= 0)
                ::close(pending.fd);
        if (m_epoll >= 0)
            ::close(m_epoll);
    }

    quint64 start(const QHostAddress& address, quint16 port, std::chrono::milliseconds timeLimit,
                  TcpConnectAttempt::Answered answered) {
        const quint64 id = ++m_lastId;
        Pending& pending = m_pending[id];
        pending.answered = std::move(answered);
        pending.started = Clock::now();
        pending.fd = open(address, port, id);
        if (pending.fd < 0) {
            // Told from the loop, as every answer is.
            QMetaObject::invokeMethod(
                this, [this, id] { finish(id, std::nullopt); }, Qt::QueuedConnection);
            return id;
        }
        const Clock::time_point deadline = pending.started + timeLimit;
        m_deadlines.push({deadline, id});
        if (!m_timer.isActive() || deadline < m_timerDeadline)
            arm(deadline);
        return id;
    }

    void cancel(quint64 id) {
        const auto it = m_pending.find(id);
        if (it == m_pending.end())
            return;
        if (it->second.fd >= 0)
            ::close(it->second.fd);
        m_pending.erase(it);
        forgetTimeLimitsWhenIdle();
    }

private:
    struct Pending {
        int fd = -1;
        Clock::time_point started;
        TcpConnectAttempt::Answered answered;
    };
    using Deadline = std::pair<Clock::time_point, quint64>;

    Watch()
        : m_epoll(::epoll_create1(EPOLL_CLOEXEC)) {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer); // one for all: a coarse one may go off early
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { timeOut(); });
        if (m_epoll < 0)
            return; // every attempt fails
        m_notifier = new QSocketNotifier(m_epoll, QSocketNotifier::Read, this);
        QObject::connect(m_notifier, &QSocketNotifier::activated, this, [this] { takeAnswers(); });
    }

    // A connecting socket under the epoll descriptor, or -1 when the connect could not start or
    // failed at once.
    int open(const QHostAddress& address, quint16 port, quint64 id) const {
        if (m_epoll < 0)
            return -1;
        sockaddr_storage peer{};
        socklen_t size = 0;
        if (address.protocol() == QAbstractSocket::IPv4Protocol) {
            auto* in = reinterpret_cast<sockaddr_in*>(&peer);
            in->sin_family = AF_INET;
            in->sin_port = htons(port);
            in->sin_addr.s_addr = htonl(address.toIPv4Address());
            size = sizeof *in;
        } else if (address.protocol() == QAbstractSocket::IPv6Protocol) {
            auto* in = reinterpret_cast<sockaddr_in6*>(&peer);
            in->sin6_family = AF_INET6;
            in->sin6_port = htons(port);
            const Q_IPV6ADDR bytes = address.toIPv6Address();
            std::memcpy(&in->sin6_addr, bytes.c, sizeof bytes.c);
            in->sin6_scope_id = scopeIndex(address.scopeId());
            size = sizeof *in;
        } else {
            return -1;
        }
        int fd = ::socket(peer.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
        if (fd < 0 && errno == EMFILE && raiseOpenFileLimit())
            fd = ::socket(peer.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
        if (fd < 0)
            return -1;
        epoll_event watched{};
        watched.events = EPOLLOUT | EPOLLONESHOT;
        watched.data.u64 = id;
        // EINTR: the connect goes on in the background, as EINPROGRESS.
        const bool connecting = ::connect(fd, reinterpret_cast<const sockaddr*>(&peer), size) == 0 ||
                                errno == EINPROGRESS || errno == EINTR;
        if (!connecting || ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &watched) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    // An IPv6 zone as its interface's index: "eth0" or the index itself.
    static quint32 scopeIndex(const QString& scope) {
        if (scope.isEmpty())
            return 0;
        bool number = false;
        const uint index = scope.toUInt(&number);
        return number ? index : static_cast<quint32>(QNetworkInterface::interfaceIndexFromName(scope));
    }

    void takeAnswers() {
        constexpr int kBatch = 256;
        epoll_event events[kBatch];
        const int count = ::epoll_wait(m_epoll, events, kBatch, 0);
        if (count <= 0)
            return; // interrupted or taken by a nested loop: the notifier comes again while any is left
        const Clock::time_point seen = Clock::now();
        for (int i = 0; i < count; ++i)
            answer(events[i].data.u64, events[i].events, seen);
    }

    void answer(quint64 id, quint32 events, Clock::time_point seen) {
        const auto it = m_pending.find(id);
        if (it == m_pending.end())
            return;
        const int fd = std::exchange(it->second.fd, -1);
        int error = 0;
        socklen_t size = sizeof error;
        const bool connected = (events & (EPOLLERR | EPOLLHUP)) == 0 &&
                               ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
        std::optional<std::chrono::nanoseconds> figure;
        if (connected) {
            figure = seen - it->second.started;
            if (const auto handshake = tcpHandshakeTime(fd))
                figure = std::min(*figure, std::chrono::nanoseconds(*handshake));
        }
        const Clock::time_point closing = Clock::now();
        ::close(fd);
        if (figure)
            *figure += Clock::now() - closing;
        finish(id, figure);
    }

    // The attempt's record goes before its caller hears of it: the answer may destroy the attempt
    // and start others.
    void finish(quint64 id, std::optional<std::chrono::nanoseconds> figure) {
        const auto it = m_pending.find(id);
        if (it == m_pending.end())
            return;
        TcpConnectAttempt::Answered answered = std::move(it->second.answered);
        if (it->second.fd >= 0)
            ::close(it->second.fd);
        m_pending.erase(it);
        forgetTimeLimitsWhenIdle();
        answered(figure);
    }

    // A finished sweep leaves no timer behind to go off for attempts long answered.
    void forgetTimeLimitsWhenIdle() {
        if (!m_pending.empty())
            return;
        m_deadlines = {};
        m_timer.stop();
    }

    // One timer for all attempts, set for the earliest time limit still ahead.
    void timeOut() {
        const Clock::time_point now = Clock::now();
        std::vector<quint64> late;
        while (!m_deadlines.empty() && m_deadlines.top().first <= now) {
            late.push_back(m_deadlines.top().second);
            m_deadlines.pop();
        }
        // Answered attempts leave their time limits behind; they are dropped here, not searched for.
        while (!m_deadlines.empty() && !m_pending.contains(m_deadlines.top().second))
            m_deadlines.pop();
        if (!m_deadlines.empty())
            arm(m_deadlines.top().first);
        for (quint64 id : late)
            finish(id, std::nullopt);
    }

    void arm(Clock::time_point deadline) {
        m_timerDeadline = deadline;
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        m_timer.start(std::max(wait, std::chrono::milliseconds(0)));
    }

    int m_epoll;
    QSocketNotifier* m_notifier = nullptr;
    QTimer m_timer;
    Clock::time_point m_timerDeadline;
    quint64 m_lastId = 0;
    std::unordered_map<quint64, Pending> m_pending;
    std::priority_queue<Deadline, std::vector<Deadline>, std::greater<>> m_deadlines;
};

} // namespace

struct TcpConnectAttempt::State {
    QPointer<Watch> watch;
    quint64 id = 0;
};

TcpConnectAttempt::TcpConnectAttempt(const QHostAddress& address, quint16 port, Answered answered,
                                     std::chrono::milliseconds timeLimit)
    : m_state(std::make_unique<State>()) {
    m_state->watch = Watch::forThisThread();
    m_state->id = m_state->watch->start(address, port, timeLimit, std::move(answered));
}

TcpConnectAttempt::~TcpConnectAttempt() {
    if (m_state->watch)
        m_state->watch->cancel(m_state->id);
}
