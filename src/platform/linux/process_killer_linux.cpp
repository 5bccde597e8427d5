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
#include <dirent.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr std::chrono::milliseconds kGrace{2000};

// The file a process runs, with the marker the kernel appends once that file was replaced or removed;
// empty for a process whose link this user may not read. Plain readlink: the scan reads every process.
QByteArray executableOf(const QByteArray& procDir) {
    char target[4096];
    const QByteArray link = procDir + "/exe";
    const ssize_t length = ::readlink(link.constData(), target, sizeof target);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof target)
        return {};
    QByteArray path(target, length);
    static const QByteArray deleted = " (deleted)";
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return path;
}

bool ownedByMe(const QByteArray& procDir) {
    struct stat st {};
    return ::stat(procDir.constData(), &st) == 0 && st.st_uid == ::getuid();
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

        const QByteArray wantedFile = QFile::encodeName(wanted);
        const pid_t self = ::getpid();
        std::vector<ProcessHandle> signalled;
        {
            // readdir, not QDir: the list is read at every start, and QDir's file information for each of
            // some hundred processes costs milliseconds before the first frame.
            const std::unique_ptr<DIR, int (*)(DIR*)> proc(::opendir("/proc"), &::closedir);
            if (!proc)
                co_return false;
            while (const dirent* entry = ::readdir(proc.get())) {
                bool numeric = false;
                const QByteArray name(entry->d_name);
                const pid_t pid = name.toInt(&numeric);
                if (!numeric || pid <= 0 || pid == self)
                    continue;
                const QByteArray dir = QByteArray("/proc/") + name;
                if (executableOf(dir) != wantedFile || !ownedByMe(dir))
                    continue;
                // Before the signal: a process reaped meanwhile reads as ended, not as a successor.
                ProcessHandle process(pid);
                if (::kill(pid, SIGKILL) == 0)
                    signalled.push_back(std::move(process));
            }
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
