#include "platform/process_killer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <qcoro/qcorotimer.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace {

constexpr std::chrono::milliseconds kGrace{2000};

// The file a process runs, with the marker the kernel appends once that file was replaced or removed.
QString executableOf(const QString& procDir) {
    QString target = QFile::symLinkTarget(procDir + QStringLiteral("/exe"));
    static const QString deleted = QStringLiteral(" (deleted)");
    if (target.endsWith(deleted))
        target.chop(deleted.size());
    return target;
}

bool ownedByMe(const QString& procDir) {
    struct stat st {};
    return ::stat(QFile::encodeName(procDir).constData(), &st) == 0 && st.st_uid == ::getuid();
}

// Gone, or a zombie waiting for its parent (our own QProcess child until the loop reaps it).
bool ended(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) == "Z";
}

// A descriptor that becomes readable once the process has ended; -1 where the kernel offers none.
class ProcessHandle {
public:
    explicit ProcessHandle(pid_t pid)
        : m_pid(pid)
        , m_fd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0))) {}
    ProcessHandle(ProcessHandle&& other) noexcept
        : m_pid(other.m_pid)
        , m_fd(std::exchange(other.m_fd, -1)) {}
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;
    ProcessHandle& operator=(ProcessHandle&&) = delete;
    ~ProcessHandle() {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    pid_t pid() const { return m_pid; }
    int fd() const { return m_fd; }

private:
    pid_t m_pid;
    int m_fd;
};

// Waits on the event loop, never by sleeping on it, so the window stays responsive meanwhile.
QCoro::Task<> waitUntilEnded(const ProcessHandle& process, QDeadlineTimer deadline) {
    if (process.fd() >= 0) {
        QTimer limit; // cut short once the descriptor turns readable
        limit.setSingleShot(true);
        limit.start(std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration()));
        QSocketNotifier notifier(process.fd(), QSocketNotifier::Read);
        QObject::connect(&notifier, &QSocketNotifier::activated, &limit, [&notifier, &limit] {
            notifier.setEnabled(false);
            limit.start(0);
        });
        co_await limit;
        co_return;
    }
    while (!ended(process.pid()) && !deadline.hasExpired())
        co_await QCoro::sleepFor(std::chrono::milliseconds(5));
}

// Reads /proc only; never matches by name, so a file of the same name elsewhere is left alone.
class ProcProcessKiller final : public ProcessKiller {
public:
    QCoro::Task<bool> killAll(QString executablePath) override {
        const QFileInfo core(executablePath);
        const QString wanted =
            core.exists() ? core.canonicalFilePath() : QDir::cleanPath(core.absoluteFilePath());
        if (wanted.isEmpty())
            co_return false;

        const pid_t self = ::getpid();
        std::vector<ProcessHandle> signalled;
        const QDir proc(QStringLiteral("/proc"));
        for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool numeric = false;
            const pid_t pid = entry.toInt(&numeric);
            if (!numeric || pid <= 0 || pid == self)
                continue;
            const QString dir = proc.filePath(entry);
            if (!ownedByMe(dir) || executableOf(dir) != wanted)
                continue;
            // Before the signal: a process reaped meanwhile reads as ended, not as a successor.
            ProcessHandle process(pid);
            if (::kill(pid, SIGKILL) == 0)
                signalled.push_back(std::move(process));
        }

        const QDeadlineTimer deadline(kGrace);
        for (const ProcessHandle& process : signalled)
            co_await waitUntilEnded(process, deadline);
        co_return !signalled.empty();
    }
};

} // namespace

std::unique_ptr<ProcessKiller> createPlatformProcessKiller() {
    return std::make_unique<ProcProcessKiller>();
}
