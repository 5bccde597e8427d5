/*
 * Tests the platform layer against real processes and the real environment: a process killer that
 * should end only processes running a given core file, a system proxy reset that calls gsettings,
 * and an interrupt signal that passes SIGINT on to watchers. Copies of the system sleep binary in
 * a temporary folder act as cores. Each killer row starts one and checks with processEnded that
 * the killer's result matches what happened to the process. Coroutine results are awaited
 * synchronously with QCoro::waitFor, which keeps an event loop running until the task finishes.
 */
#include "core_processes.h"
#include "platform/interrupt_signal.h"
#include "platform/process_killer.h"
#include "platform/system_proxy.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <qcoro/qcorotask.h>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

// Removes any existing file first because QFile::copy refuses to overwrite. The copy also gets
// read and execute rights for others, so a process switched to another user can still run it.
// Returns false if the copy or the permission change fails.
bool copyExecutable(const QString& from, const QString& to) {
    QFile::remove(to);
    return QFile::copy(from, to) &&
           QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadOther | QFile::ExeOther);
}

} // namespace

class TestCorePlatform : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void killerEndsOnlyTheCoreFile_data();
    void killerEndsOnlyTheCoreFile();
    void killerWaitsWithTheLoopTurning();
    void systemProxyResetsTheDesktopSetting_data();
    void systemProxyResetsTheDesktopSetting();
    void interruptReachesEveryWatcher();

private:
    QTemporaryDir m_dir;
    // Absolute path of sleep found on PATH; every core copy is made from it.
    QString m_sleep;
};

void TestCorePlatform::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    QVERIFY(!m_sleep.isEmpty());
    // Another user must be able to run the copies (the row that starts one as "nobody").
    QVERIFY(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadOther | QFile::ExeOther));
}

namespace {
// Which program a row starts relative to the core file bin/vesk_core, and so whether killAll is
// expected to end it.
enum class Run { Core, SameNameElsewhere, OtherFileBeside, ThroughSymlink, ReplacedCore, CoreOfOtherUser };
}

void TestCorePlatform::killerEndsOnlyTheCoreFile_data() {
    QTest::addColumn<int>("run");
    QTest::addColumn<bool>("ended");
    QTest::newRow("the core file") << int(Run::Core) << true;
    QTest::newRow("same name in another folder") << int(Run::SameNameElsewhere) << false;
    QTest::newRow("another file in the core's folder") << int(Run::OtherFileBeside) << false;
    QTest::newRow("started through a link to the core") << int(Run::ThroughSymlink) << true;
    QTest::newRow("core file replaced since it started") << int(Run::ReplacedCore) << true;
    QTest::newRow("the core run by another user") << int(Run::CoreOfOtherUser) << false;
}

// Copies of sleep stand in for cores: the killer matches the executable file, never a name.
void TestCorePlatform::killerEndsOnlyTheCoreFile() {
    QFETCH(int, run);
    QFETCH(bool, ended);

    // All rows share this path, and each row copies it afresh, so the ReplacedCore row can swap
    // the file after its process has started.
    const QString core = m_dir.filePath(QStringLiteral("bin/vesk_core"));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("bin"))));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("elsewhere"))));
    QVERIFY(copyExecutable(m_sleep, core));

    // Core, ReplacedCore and CoreOfOtherUser start the core path itself; the other rows start a
    // different program.
    QString program = core;
    switch (Run(run)) {
    case Run::Core:
    case Run::ReplacedCore:
    case Run::CoreOfOtherUser:
        break;
    case Run::SameNameElsewhere:
        program = m_dir.filePath(QStringLiteral("elsewhere/vesk_core"));
        QVERIFY(copyExecutable(m_sleep, program));
        break;
    case Run::OtherFileBeside:
        program = m_dir.filePath(QStringLiteral("bin/helper"));
        QVERIFY(copyExecutable(m_sleep, program));
        break;
    case Run::ThroughSymlink:
        program = m_dir.filePath(QStringLiteral("link"));
        // QFile::link fails when the link already exists from an earlier row, so the link is
        // removed first.
        QFile::remove(program);
        QVERIFY(QFile::link(core, program));
        break;
    }

    QProcess process;
    // Changing the child's user needs root, so without it the row is skipped rather than failed.
    if (Run(run) == Run::CoreOfOtherUser) {
        if (::getuid() != 0)
            QSKIP("starting a process as another user needs root");
        // Runs in the child between fork and exec. It drops the group before the user because,
        // once setuid has succeeded, the process can no longer change its gid. If either call
        // fails, the child exits with 127 and never runs the core under the parent's ids.
        process.setChildProcessModifier([] {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(127);
        });
    }
    // The argument makes sleep outlive the test, so only the killer or the cleanup at the end can
    // stop it.
    process.start(program, {QStringLiteral("1000")});
    QVERIFY(process.waitForStarted());
    const qint64 pid = process.processId();
    // The row expects the killer still to match this process even though the file now at core is
    // not the one it runs.
    if (Run(run) == Run::ReplacedCore)
        QVERIFY(
            copyExecutable(m_sleep, core)); // a new file under the old name: the process runs a deleted one

    // killAll reports whether it found a matching process; that result must equal whether the
    // process actually ended.
    QCOMPARE(QCoro::waitFor(createPlatformProcessKiller()->killAll(core)), ended);
    QCOMPARE(processEnded(pid), ended);

    // Ends the row's process when the killer left it running, and reaps it.
    process.kill();
    process.waitForFinished();
}

// A core that ignores the polite signal goes too, and the window's loop keeps turning while the killer
// waits for its end.
void TestCorePlatform::killerWaitsWithTheLoopTurning() {
    const QString core = m_dir.filePath(QStringLiteral("stubborn/vesk_core"));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("stubborn"))));
    QVERIFY(copyExecutable(m_sleep, core));
    QProcess process;
    // The child ignores SIGTERM, and an ignored disposition survives exec, so sleep cannot be
    // ended by that signal.
    process.setChildProcessModifier([] { ::signal(SIGTERM, SIG_IGN); });
    process.start(core, {QStringLiteral("1000")});
    QVERIFY(process.waitForStarted());
    const qint64 pid = process.processId();

    int turns = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&turns] { ++turns; });
    // A zero-interval timer fires on each pass of the event loop, so any count above zero shows
    // the loop ran while waitFor awaited killAll.
    tick.start(0);
    const bool found = QCoro::waitFor(createPlatformProcessKiller()->killAll(core));
    tick.stop();

    QVERIFY(found);
    QVERIFY(processEnded(pid));
    QVERIFY2(turns > 0, "the loop stood still while the killer waited");
    process.waitForFinished();
}

void TestCorePlatform::systemProxyResetsTheDesktopSetting_data() {
    QTest::addColumn<bool>("hasTool");
    QTest::addColumn<int>("writableExit");
    QTest::addColumn<QStringList>("calls");
    const QString writable = QStringLiteral("writable org.gnome.system.proxy mode");
    QTest::newRow("schema installed")
        << true << 0 << QStringList{writable, QStringLiteral("set org.gnome.system.proxy mode none")};
    // A nonzero exit from writable means the key cannot be set, so no set call may follow.
    QTest::newRow("schema missing") << true << 1 << QStringList{writable};
    // Without gsettings on PATH nothing is called and no log file is created.
    QTest::newRow("no gsettings") << false << 0 << QStringList{};
}

// A stand-in gsettings on PATH records what the reset asks; the machine's setting is never touched.
void TestCorePlatform::systemProxyResetsTheDesktopSetting() {
    QFETCH(bool, hasTool);
    QFETCH(int, writableExit);
    QFETCH(QStringList, calls);

    // Each row gets its own tools folder, named from the data tag with spaces turned into dashes.
    // A script from one row is therefore never on PATH in another.
    const QString tools =
        m_dir.filePath(QStringLiteral("tools-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
    const QString log = tools + QStringLiteral("/calls.log");
    QVERIFY(QDir().mkpath(tools));
    if (hasTool) {
        QFile script(tools + QStringLiteral("/gsettings"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script appends its arguments to the log as one line, then exits with writableExit
        // for the writable subcommand and with 0 otherwise. For example, the schema missing row
        // logs the writable line and exits with 1.
        script.write(
            QStringLiteral("#!/bin/sh\necho \"$*\" >> '%1'\n[ \"$1\" = writable ] && exit %2\nexit 0\n")
                .arg(log)
                .arg(writableExit)
                .toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    const QByteArray path = qgetenv("PATH");
    // PATH holds only the tools folder while the proxy is created and reset, so no other gsettings
    // can be found. The old PATH is restored right after.
    qputenv("PATH", QFile::encodeName(tools));
    std::unique_ptr<SystemProxy> proxy = createPlatformSystemProxy();
    QCoro::waitFor(proxy->cleanSystemProxy());
    qputenv("PATH", path);

    QFile recorded(log);
    // A missing log means no call was made and reads as an empty list.
    const QStringList lines = recorded.open(QIODevice::ReadOnly)
                                  ? QString::fromUtf8(recorded.readAll()).split('\n', Qt::SkipEmptyParts)
                                  : QStringList{};
    QCOMPARE(lines, calls);
}

void TestCorePlatform::interruptReachesEveryWatcher() {
    struct sigaction before {};
    // Records the SIGINT handler in place before any watcher exists, so it can be compared after
    // the last watcher is cancelled.
    QCOMPARE(::sigaction(SIGINT, nullptr, &before), 0);

    const std::unique_ptr<InterruptSignal> platform = createPlatformInterruptSignal();
    InterruptSignal& signal = *platform;
    int first = 0, second = 0;
    auto a = signal.watch([&first] { ++first; });
    auto b = signal.watch([&second] { ++second; });
    // The watchers may run later from the event loop, so QTRY_COMPARE keeps the loop turning until
    // the count arrives.
    QCOMPARE(::raise(SIGINT), 0);
    QTRY_COMPARE(first, 1);
    QCOMPARE(second, 1);

    // Cancelling a removes only that watcher, so the next SIGINT must reach b alone.
    a.cancel();
    QCOMPARE(::raise(SIGINT), 0);
    QTRY_COMPARE(second, 2);
    QCOMPARE(first, 1);

    // With nobody watching, the handler that was there before is back.
    b.cancel();
    struct sigaction after {};
    QCOMPARE(::sigaction(SIGINT, nullptr, &after), 0);
    // Only sa_handler is compared, cast to void* so QCOMPARE treats both as plain pointers.
    QCOMPARE(reinterpret_cast<void*>(after.sa_handler), reinterpret_cast<void*>(before.sa_handler));
}

QTEST_GUILESS_MAIN(TestCorePlatform)
#include "test_core_platform.moc"
