#include "platform/process_killer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <vector>

namespace {

constexpr int kGraceMs = 2000;

// The file a process runs, with the marker the kernel appends once that file was replaced or removed.
QString executableOf(const QString& procDir)
{
    QString target = QFile::symLinkTarget(procDir + QStringLiteral("/exe"));
    static const QString deleted = QStringLiteral(" (deleted)");
    if (target.endsWith(deleted))
        target.chop(deleted.size());
    return target;
}

bool ownedByMe(const QString& procDir)
{
    struct stat st {};
    return ::stat(QFile::encodeName(procDir).constData(), &st) == 0 && st.st_uid == ::getuid();
}

// Gone, or a zombie waiting for its parent (our own QProcess child until the loop reaps it).
bool ended(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) == "Z";
}

// Reads /proc only; never matches by name, so a file of the same name elsewhere is left alone.
class ProcProcessKiller final : public ProcessKiller {
public:
    bool killAll(const QString& executablePath) override {
        const QFileInfo core(executablePath);
        const QString wanted = core.exists() ? core.canonicalFilePath() : QDir::cleanPath(core.absoluteFilePath());
        if (wanted.isEmpty())
            return false;

        const pid_t self = ::getpid();
        std::vector<pid_t> signalled;
        const QDir proc(QStringLiteral("/proc"));
        for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool numeric = false;
            const pid_t pid = entry.toInt(&numeric);
            if (!numeric || pid <= 0 || pid == self)
                continue;
            const QString dir = proc.filePath(entry);
            if (!ownedByMe(dir) || executableOf(dir) != wanted)
                continue;
            if (::kill(pid, SIGKILL) == 0)
                signalled.push_back(pid);
        }

        QElapsedTimer clock;
        clock.start();
        for (pid_t pid : signalled) {
            while (!ended(pid) && clock.elapsed() < kGraceMs)
                QThread::msleep(5);
        }
        return !signalled.empty();
    }
};

} // namespace

std::unique_ptr<ProcessKiller> createPlatformProcessKiller()
{
    return std::make_unique<ProcProcessKiller>();
}
