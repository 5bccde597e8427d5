#include "platform/interrupt_signal.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcSignal, "vesk.platform")

// The write end of the self-pipe; the handler may only do async-signal-safe work.
volatile sig_atomic_t g_writeFd = -1;

extern "C" void onInterrupt(int) {
    const int saved = errno;
    const char byte = 1;
    if (g_writeFd >= 0) {
        [[maybe_unused]] const auto n = ::write(g_writeFd, &byte, 1); // a full pipe already holds a wake-up
    }
    errno = saved;
}

// The requests to end that a session sends a program: the interrupt, the terminate of a shutdown or
// kill, and the hang-up of a closed terminal or ended session. All of them end the client the same
// orderly way while a core runs, so none leaves a core carrying traffic behind.
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// They reach the event loop through a self-pipe read by a socket notifier.
class PipeInterruptSignal final : public InterruptSignal {
public:
    ~PipeInterruptSignal() override {
        if (m_watching)
            stopWatching();
        closePipe();
    }

protected:
    void startWatching() override {
        if (!openPipe())
            return;
        struct sigaction action {};
        action.sa_handler = onInterrupt;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (size_t i = 0; i < std::size(kSignals); ++i) {
            if (::sigaction(kSignals[i], &action, &m_previous[i]) != 0) {
                qCWarning(lcSignal) << "cannot watch signal" << kSignals[i] << ":" << strerror(errno);
                m_previous[i].sa_handler = SIG_DFL;
            }
        }
        m_watching = true;
    }

    void stopWatching() override {
        if (!m_watching)
            return;
        for (size_t i = 0; i < std::size(kSignals); ++i)
            ::sigaction(kSignals[i], &m_previous[i], nullptr);
        m_watching = false;
    }

private:
    bool openPipe() {
        if (m_fds[0] >= 0)
            return true;
        if (::pipe2(m_fds, O_CLOEXEC | O_NONBLOCK) != 0) {
            qCWarning(lcSignal) << "cannot watch the interrupt signal:" << strerror(errno);
            m_fds[0] = m_fds[1] = -1;
            return false;
        }
        g_writeFd = m_fds[1];
        m_notifier = std::make_unique<QSocketNotifier>(m_fds[0], QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { drain(); });
        return true;
    }

    void closePipe() {
        m_notifier.reset();
        g_writeFd = -1;
        for (int& fd : m_fds) {
            if (fd >= 0)
                ::close(fd);
            fd = -1;
        }
    }

    void drain() {
        char buf[64];
        for (;;) {
            const ssize_t n = ::read(m_fds[0], buf, sizeof buf);
            if (n <= 0)
                break;
            for (ssize_t i = 0; i < n; ++i)
                deliver();
        }
    }

    int m_fds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
    struct sigaction m_previous[std::size(kSignals)]{};
    bool m_watching = false;
};

} // namespace

std::unique_ptr<InterruptSignal> createPlatformInterruptSignal() {
    return std::make_unique<PipeInterruptSignal>();
}
