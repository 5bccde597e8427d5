/*
 * Runs VeskCoreClient against a fake core program copied to the core path, and in some tests
 * against the built real core. It checks configuration writing, starting and ending the process,
 * the stop sequence with its system-proxy reset, recognition of standard-error text, and the exit
 * on a signal. initTestCase() moves all paths into a temporary folder and puts in a recording
 * system proxy. renewCore() then builds a fresh client whose statuses go to m_statuses, whose
 * vesk.core and vesk.line console lines go to g_lines, and whose notices go to a
 * RecordingPresenter. cleanup() waits until no core process and no interrupt watch remains, and
 * puts the fake core back after a real-core test.
 */
#include "app_exit.h"
#include "channel/process_manager.h"
#include "channel/vesk_core_client.h"
#include "common/app_config.h"
#include "common/const.h"
#include "common/global_data.h"
#include "controller/line_controller.h"
#include "core_processes.h"
#include "http/app_api.h"
#include "http/app_http.h"
#include "platform/interrupt_signal.h"
#include "platform/platform_facilities.h"
#include "platform/system_proxy.h"
#include "recording_presenter.h"
#include "support/await_task.h"
#include "support/free_port.h"
#include "utils/ip_util/ip_utils.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>
#include <qcoro/qcoroabstractsocket.h>
#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <csignal>
#include <optional>
#include <signal.h>
#include <stdexcept>

using namespace std::chrono_literals;
using Status = VeskCoreStatus;
using StatusList = QList<VeskCoreStatus>;

namespace {

// The two toasts the notices can produce: kToast after a recognised standard-error text,
// kConnectFail when the core ends in any other way.
const QString kToast =
    QStringLiteral("toast:Startup failed. Please try disconnecting other VPNs or Reboot the device");
const QString kConnectFail = QStringLiteral("toast:Connect Fail");

// Records the resets; refuses them when asked.
struct ProxyLog {
    // Counts every cleanSystemProxy() call, refused ones included; init() resets it.
    int calls = 0;
    // While set, every reset throws "proxy reset refused", which is the text
    // failedStopEndsDisconnected expects to find in the console line.
    bool refuse = false;
};
ProxyLog g_proxy;

class RecordingProxy : public SystemProxy {
public:
    // The count goes up before the throw, so a refused reset still counts as a call.
    QCoro::Task<> cleanSystemProxy() override {
        ++g_proxy.calls;
        if (g_proxy.refuse)
            throw std::runtime_error("proxy reset refused");
        co_return;
    }
};

// The client's console lines.
QStringList g_lines;
QtMessageHandler g_previous = nullptr;
// Keeps only the client's two categories, then hands every message to the handler that was
// installed before, so the output still shows.
void captureLines(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (context.category &&
        (QByteArray(context.category) == "vesk.core" || QByteArray(context.category) == "vesk.line"))
        g_lines << text;
    g_previous(type, context, text);
}

// Resolves links so the path can compare equal to the targets of /proc/<pid>/exe.
QString canonical(const QString& path) {
    return QFileInfo(path).canonicalFilePath();
}

// Live processes running the core file of this test.
QList<qint64> runningCores() {
    // Scans /proc, so this check works only on Linux; processes that processEnded() reports as
    // ended are left out.
    const QString core = canonical(VeskVPNConst::corePath());
    QList<qint64> pids;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (numeric && QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) == core &&
            !processEnded(pid))
            pids << pid;
    }
    return pids;
}

QString readText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Status announcements arrive in a later event-loop turn; awaiting their delivery makes m_statuses
// complete before it is compared.
void waitDelivered(const VeskCoreClient& core) {
    awaitTask(core.onStateChanged()->delivered());
}

// A loopback HTTP server answering every request with one fixed body.
class LoopbackHttp : public QTcpServer {
public:
    // Replies only once the header block ends with its blank line, with a 19-byte body, "hello
    // from loopback", and then closes; request collects the bytes of all connections.
    LoopbackHttp() {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    request += s->readAll();
                    if (!request.contains("\r\n\r\n"))
                        return;
                    s->write("HTTP/1.1 200 OK\r\nContent-Length: 19\r\nConnection: close\r\n\r\nhello from "
                             "loopback");
                    s->disconnectFromHost();
                });
                // Each socket deletes itself once either side has closed.
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        listen(QHostAddress::LocalHost, 0);
    }
    QByteArray request;
};

// GET through the core's mixed inbound; the core may still be binding its port at first.
QCoro::Task<QByteArray> getThroughProxy(quint16 proxyPort, quint16 serverPort) {
    // Up to 100 tries, each with a 1 s connect timeout and a 50 ms pause after a failure, which
    // gives a core still binding its port several seconds; an empty reply means every try failed.
    for (int attempt = 0; attempt < 100; ++attempt) {
        QTcpSocket socket;
        if (!co_await qCoro(socket).connectToHost(QHostAddress(QHostAddress::LocalHost), proxyPort,
                                                  QIODevice::ReadWrite, 1s)) {
            co_await QCoro::sleepFor(50ms);
            continue;
        }
        const QByteArray target = "127.0.0.1:" + QByteArray::number(serverPort);
        // The target is in absolute form, as a request to an HTTP proxy is written; the loopback
        // server should receive it as "GET /hello".
        socket.write("GET http://" + target + "/hello HTTP/1.1\r\nHost: " + target +
                     "\r\nConnection: close\r\n\r\n");
        QByteArray reply;
        // Reads until the peer closes, waiting up to 5 s per read, then takes any bytes that
        // arrived along with the close.
        while (socket.state() == QAbstractSocket::ConnectedState || socket.bytesAvailable() > 0) {
            reply += co_await qCoro(socket).readAll(5s);
            if (socket.state() != QAbstractSocket::ConnectedState) {
                reply += socket.readAll();
                break;
            }
        }
        co_return reply;
    }
    co_return QByteArray();
}

} // namespace

// Readable failures.
char* toString(VeskCoreStatus status) {
    // QtTest prints a status through this overload when a comparison fails; the text is copied
    // with qstrdup because QtTest frees it with delete[].
    return qstrdup(qPrintable(veskCoreStatusText(status)));
}

class TestCoreClient : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startWritesConfigAndStartsCore();
    void earlierCoreIsEnded_data();
    void earlierCoreIsEnded();
    void statusReachesEveryListenerInALaterTurn();
    void stopSequence_data();
    void stopSequence();
    void stopFailsWhenProxyRefuses();
    void standardErrorChunks_data();
    void standardErrorChunks();
    void currentStateIsDisconnected();
    void failedStopEndsDisconnected();
    void endRequestStopsConnectedCoreAndExits_data();
    void endRequestStopsConnectedCoreAndExits();
    void leftCoreEndedAtStartUp();
    void realCoreCarriesHttp();
    void realCoreWithHeldPortIsBusy();
    void realCoreThatEndsEndsTheConnection_data();
    void realCoreThatEndsEndsTheConnection();

private:
    void renewCore();
    void installCore(const QString& source);
    QString fakeConfig(nlohmann::json fake = nlohmann::json::object()) const;
    qint64 recordedPid() const;
    bool useRealCore();

    QTemporaryDir m_dir;
    // The fake core writes "pid N" on the first line of this file, then its arguments one per
    // line.
    QString m_argsFile;
    StatusList m_statuses;
    // What the controllers and the core's notices made here show through; a fresh recorder per test.
    PresenterSwitch m_presenters;
    // init() replaces it with a fresh recorder plugged into m_presenters.
    RecordingPresenter* m_presenter = nullptr;
    // useRealCore() sets it, so that cleanup() puts the fake core back.
    bool m_realCoreInstalled = false;
    // This system's process killer and interrupt; a recording system proxy.
    PlatformFacilities m_platform;
    // What the controllers made here read; the test's own folders.
    std::optional<Paths> m_paths;
    AppConfig m_config;
    GlobalData m_record;
    AppHttp m_http;
    // Declared after m_http, which it is built on; members are built in declaration order.
    AppApi m_api{m_http};
    // Optional so that renewCore() can destroy the old client before building the next; m_line is
    // declared after it and therefore destroyed before the client it was built on.
    std::optional<VeskCoreClient> m_core;
    // The line controller of a test that makes one; the end request asks it for the status.
    std::unique_ptr<LineController> m_line;
};

void TestCoreClient::initTestCase() {
    QVERIFY(m_dir.isValid());
    // Keeps QStandardPaths away from the user's real folders for the whole run.
    QStandardPaths::setTestModeEnabled(true);
    m_paths.emplace(m_dir.filePath(QStringLiteral("assets")));
    VeskVPNConst::setAppSupportPath(m_dir.filePath(QStringLiteral("support")));
    // The core folder has to exist before the fake core can be copied into it.
    QVERIFY(QDir().mkpath(VeskVPNConst::coreDirPath()));
    installCore(QStringLiteral(VESK_FAKE_CORE));
    m_argsFile = m_dir.filePath(QStringLiteral("args.txt"));

    m_platform = PlatformFacilities::ofThisSystem();
    // Swapped in before renewCore(), which hands the client raw pointers to these facilities.
    m_platform.systemProxy = std::make_unique<RecordingProxy>();
    renewCore();
    // Installed last; the handler it returns is the one captureLines passes messages on to.
    g_previous = qInstallMessageHandler(captureLines);
}

// A fresh core client heard by this test; the one before kills every core it started.
void TestCoreClient::renewCore() {
    // Reset first, so the old client has ended its cores before the new one exists.
    m_core.reset();
    m_core.emplace(VeskCoreClient::Platform{m_platform.processKiller.get(), m_platform.systemProxy.get(),
                                            m_platform.interrupt.get()});
    m_core->setRestartDelay(0ms);
    connect(m_core->onStateChanged(), &VeskCoreStatusStream::stateChanged, this,
            [this](Status s) { m_statuses << s; });
    // The lambda reads m_line each time it is called, so notices see whichever line controller the
    // current test made, or none.
    followCoreNotices(m_presenters, *m_core, [this] { return m_line.get(); });
}

void TestCoreClient::init() {
    // Lets announcements queued before this test land first, so clearing the lists keeps them out
    // of this test.
    waitDelivered(*m_core);
    m_statuses.clear();
    g_lines.clear();
    g_proxy = {};
    // Removed so that its reappearance shows a new core has started.
    QFile::remove(m_argsFile);
    m_presenter = RecordingPresenter::plugInto(m_presenters);
}

void TestCoreClient::cleanup() {
    m_line.reset(); // a test that failed half-way leaves no controller to the next
    renewCore();
    // Polled, because ending and reaping the old client's cores may take several event-loop turns.
    QTRY_VERIFY(runningCores().isEmpty());
    // The managers go once their processes are reaped, and their interrupt watch with them.
    QTRY_COMPARE(m_platform.interrupt->watcherCount(), 0);
    if (std::exchange(m_realCoreInstalled, false))
        installCore(QStringLiteral(VESK_FAKE_CORE));
}

void TestCoreClient::installCore(const QString& source) {
    const QString core = VeskVPNConst::corePath();
    // QFile::copy doesn't overwrite an existing file, so the old core is removed first; the copy
    // gets owner read, write and execute only.
    QFile::remove(core);
    QVERIFY(QFile::copy(source, core));
    QVERIFY(QFile::setPermissions(core, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Adds where the fake core should record its pid and arguments; ordered_json keeps "log" before
// "fake" in the written text.
QString TestCoreClient::fakeConfig(nlohmann::json fake) const {
    fake["argsFile"] = m_argsFile.toStdString();
    return QString::fromStdString(
        nlohmann::ordered_json{{"log", {{"level", "warn"}}}, {"fake", fake}}.dump());
}

qint64 TestCoreClient::recordedPid() const {
    const QStringList lines = readText(m_argsFile).split(QLatin1Char('\n'));
    // Gives -1 when the file is missing or has no pid line yet.
    return lines.value(0).startsWith(QLatin1String("pid ")) ? lines[0].mid(4).toLongLong() : -1;
}

// The real core, when the build has made it, in place of the fake for this test.
bool TestCoreClient::useRealCore() {
    // Looked up under VESK_BUILD_DIR; returns false when it isn't there, and the calling test
    // skips itself.
    const QString real =
        qEnvironmentVariable("VESK_BUILD_DIR") + QStringLiteral("/data/assets/bin/vesk_core");
    if (!QFile::exists(real))
        return false;
    installCore(real);
    m_realCoreInstalled = true;
    return true;
}

void TestCoreClient::startWritesConfigAndStartsCore() {
    const QString config = fakeConfig();
    awaitTask(m_core->startVPN(config));

    // The configuration is written verbatim to configPath() before the core runs.
    QCOMPARE(readText(VeskVPNConst::configPath()), config);
    QTRY_VERIFY(QFile::exists(m_argsFile));
    const QStringList expected{QStringLiteral("run"), QStringLiteral("-c"), VeskVPNConst::configPath(),
                               QStringLiteral("-D"), VeskVPNConst::coreDirPath()};
    // Skips the pid line: the core must run as "run -c <config> -D <core folder>".
    QCOMPARE(readText(m_argsFile).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1), expected);
    // Exactly one core runs, and it is the process the client's manager holds.
    QCOMPARE(runningCores(), QList<qint64>{recordedPid()});
    QVERIFY(m_core->processManager() && m_core->processManager()->process());
    QCOMPARE(m_core->processManager()->process()->processId(), recordedPid());
    QTRY_COMPARE(m_statuses, StatusList{Status::connected});
    // One interrupt watch exists while a core runs; cleanup() checks that it drops back to zero.
    QCOMPARE(m_platform.interrupt->watcherCount(), 1);
}

void TestCoreClient::earlierCoreIsEnded_data() {
    QTest::addColumn<bool>("startedByThisRun");
    QTest::newRow("the core of the last connect") << true;
    QTest::newRow("a core left over by an earlier run") << false;
}

// Whether the client remembers the earlier core or not, exactly one core runs afterwards.
void TestCoreClient::earlierCoreIsEnded() {
    QFETCH(bool, startedByThisRun);
    // A core started here, outside the client, stands for one left by an earlier run; its "{}"
    // configuration has no argsFile, so m_argsFile can only come from the new core.
    QProcess leftover;
    qint64 earlier = -1;
    if (startedByThisRun) {
        awaitTask(m_core->startVPN(fakeConfig()));
        QTRY_VERIFY(QFile::exists(m_argsFile));
        earlier = recordedPid();
    } else {
        const QString config = m_dir.filePath(QStringLiteral("leftover.json"));
        QFile f(config);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{}");
        f.close();
        leftover.start(VeskVPNConst::corePath(), {QStringLiteral("run"), QStringLiteral("-c"), config});
        QVERIFY(leftover.waitForStarted());
        earlier = leftover.processId();
    }
    // Removed so the wait below sees the second core's file and not the first one's.
    QFile::remove(m_argsFile);

    awaitTask(m_core->startVPN(fakeConfig()));
    // Checked right after startVPN returns, so the earlier core must already have ended, not just
    // been asked to end.
    QVERIFY(processEnded(earlier));
    QTRY_VERIFY(QFile::exists(m_argsFile));
    QCOMPARE(runningCores(), QList<qint64>{recordedPid()});
    // Reaps the leftover QProcess before it goes out of scope.
    if (!startedByThisRun)
        leftover.waitForFinished();
}

void TestCoreClient::statusReachesEveryListenerInALaterTurn() {
    StatusList second;
    QObject context;
    connect(m_core->onStateChanged(), &VeskCoreStatusStream::stateChanged, &context,
            [&second](Status s) { second << s; });
    // Without a core the stop finishes at once, yet no listener has heard anything so far, while
    // lastAnnounced() already says disconnected.
    auto stop = m_core->stopVPN(); // nothing to await without a core
    QVERIFY(stop.isReady());
    QVERIFY(m_statuses.isEmpty());
    QVERIFY(second.isEmpty());
    QCOMPARE(m_core->lastAnnounced(), Status::disconnected);
    const StatusList expected{Status::disconnecting, Status::disconnected};
    // Both listeners then get the same two statuses in the same order.
    QTRY_COMPARE(m_statuses, expected);
    QCOMPARE(second, expected);
}

namespace {
// The state the client is put in before the stop under test.
enum class Before { Nothing, RunningCore, StartFailed, WriteFailed };
}

void TestCoreClient::stopSequence_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("proxyResets");
    QTest::addColumn<QStringList>("exitLines");
    // exitLines are the console lines logged during the stop: "false" when the running core was
    // already gone, "null" when the manager never had a process.
    QTest::newRow("no core") << int(Before::Nothing) << 0 << QStringList{};
    // Ended by name first, and the loop turned while that end was awaited: the manager finds it gone.
    QTest::newRow("running core") << int(Before::RunningCore) << 1 << QStringList{"false"};
    QTest::newRow("core failed to start") << int(Before::StartFailed) << 1 << QStringList{"null"};
    QTest::newRow("configuration not written") << int(Before::WriteFailed) << 0 << QStringList{};
}

// The proxy is reset exactly when a manager is remembered, also one whose process never started.
void TestCoreClient::stopSequence() {
    QFETCH(int, before);
    QFETCH(int, proxyResets);
    QFETCH(QStringList, exitLines);

    const QString core = VeskVPNConst::corePath();
    const QString config = VeskVPNConst::configPath();
    switch (Before(before)) {
    case Before::Nothing:
        break;
    case Before::RunningCore:
        awaitTask(m_core->startVPN(fakeConfig()));
        break;
    case Before::StartFailed:
        // With the core moved away, the start fails after a manager was made, which leaves a
        // manager with no process.
        QVERIFY(QFile::rename(core, core + QStringLiteral(".away")));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, awaitTask(m_core->startVPN(fakeConfig())));
        QVERIFY(QFile::rename(core + QStringLiteral(".away"), core));
        QVERIFY(m_core->processManager());
        QVERIFY(!m_core->processManager()->process());
        break;
    case Before::WriteFailed:
        QFile::remove(config);
        QVERIFY(QDir().mkpath(config)); // a folder where the file should go
        // The write fails before any manager is made.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, awaitTask(m_core->startVPN(fakeConfig())));
        QVERIFY(QDir().rmdir(config));
        QVERIFY(!m_core->processManager());
        break;
    }
    // Delivers the setup's announcements, then starts the lists afresh for the stop.
    waitDelivered(*m_core);
    QCOMPARE(m_statuses,
             Before(before) == Before::RunningCore ? StatusList{Status::connected} : StatusList{});
    m_statuses.clear();
    g_lines.clear();

    // Every stop resolves to an empty text and announces disconnecting and then disconnected; the
    // proxy is reset only for RunningCore and StartFailed, the two cases that leave a manager.
    QCOMPARE(awaitTask(m_core->stopVPN()), QString());
    waitDelivered(*m_core);
    QCOMPARE(m_statuses, (StatusList{Status::disconnecting, Status::disconnected}));
    QCOMPARE(g_proxy.calls, proxyResets);
    QCOMPARE(g_lines, exitLines);
    QVERIFY(!m_core->processManager());
    QVERIFY(runningCores().isEmpty());
}

// A refused proxy reset stops the sequence after the core was ended by name.
void TestCoreClient::stopFailsWhenProxyRefuses() {
    awaitTask(m_core->startVPN(fakeConfig()));
    QTRY_VERIFY(QFile::exists(m_argsFile));
    const qint64 pid = recordedPid();

    g_proxy.refuse = true;
    // The core has already been ended, but the refused reset throws and the sequence stops there:
    // no disconnected is announced, and the manager stays with both its signal and stderr
    // subscriptions.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, awaitTask(m_core->stopVPN()));
    waitDelivered(*m_core);
    QCOMPARE(m_statuses, (StatusList{Status::connected, Status::disconnecting}));
    QVERIFY(processEnded(pid));
    QVERIFY(m_core->processManager());
    QVERIFY(m_core->processManager()->hasSignalSubscription());
    QVERIFY(m_core->processManager()->hasStderrSubscription());

    g_proxy.refuse = false;
    // The retry announces disconnecting a second time, resets the proxy again, and only then drops
    // the manager.
    awaitTask(m_core->stopVPN());
    waitDelivered(*m_core);
    QCOMPARE(m_statuses, (StatusList{Status::connected, Status::disconnecting, Status::disconnecting,
                                     Status::disconnected}));
    QCOMPARE(g_proxy.calls, 2);
    QVERIFY(!m_core->processManager());
}

void TestCoreClient::standardErrorChunks_data() {
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<bool>("recognised");
    // Each chunk is checked on its own, so "bu" followed by "sy" is missed; the match is
    // case-sensitive, standard output is never searched, and an unrecognised first chunk does not
    // stop a later one from matching.
    QTest::newRow("busy port") << QStringList{"listen 127.0.0.1:20080: address busy\n"} << QStringList{}
                               << true;
    QTest::newRow("file exists") << QStringList{"create tun: file exists\n"} << QStringList{} << true;
    QTest::newRow("after another chunk")
        << QStringList{"starting\n", "device busy\n"} << QStringList{} << true;
    QTest::newRow("split over two reads") << QStringList{"bu", "sy\n"} << QStringList{} << false;
    QTest::newRow("other case") << QStringList{"Device Busy\n"} << QStringList{} << false;
    QTest::newRow("on standard output") << QStringList{} << QStringList{"busy\n"} << false;
}

// The fake core writes its texts, then ends. A recognised chunk stops the connection with its own
// toast; otherwise the end itself does, with "Connect Fail".
void TestCoreClient::standardErrorChunks() {
    QFETCH(QStringList, errors);
    QFETCH(QStringList, output);
    QFETCH(bool, recognised);

    // exit makes the fake core end after writing its texts; both arrays are always present, even
    // when empty.
    nlohmann::json fake{
        {"exit", true}, {"stderr", nlohmann::json::array()}, {"stdout", nlohmann::json::array()}};
    for (const QString& e : errors)
        fake["stderr"].push_back(e.toStdString());
    for (const QString& o : output)
        fake["stdout"].push_back(o.toStdString());
    awaitTask(m_core->startVPN(fakeConfig(fake)));

    // QProcess reports the end only after it has read everything the core wrote.
    QTRY_COMPARE(m_statuses, (StatusList{Status::connected, Status::disconnecting, Status::disconnected}));
    // Exactly one toast either way: the recognised text's own, or Connect Fail from the end.
    QCOMPARE(m_presenter->calls, QStringList{recognised ? kToast : kConnectFail});
    QCOMPARE(g_proxy.calls, 1);
    QVERIFY(!m_core->processManager());
    // The self-ended line appears only when no chunk was recognised, because a recognised chunk
    // has already stopped the connection.
    QCOMPARE(g_lines.contains(QStringLiteral("the core ended by itself: exit code 0")), !recognised);
}

void TestCoreClient::currentStateIsDisconnected() {
    awaitTask(m_core->startVPN(fakeConfig()));
    QTRY_COMPARE(m_statuses, StatusList{Status::connected});
    // Even after connected has been announced, currentState() is expected to answer disconnected.
    QCOMPARE(awaitTask(m_core->currentState()), Status::disconnected);
    // Status text has the form "VeskCoreStatus.<name>".
    QCOMPARE(veskCoreStatusText(Status::connected), QStringLiteral("VeskCoreStatus.connected"));
}

// The line controller's disconnect, when the proxy reset is refused: the error on the console and
// the controller at disconnected; the next stop tries the reset again.
void TestCoreClient::failedStopEndsDisconnected() {
    // Every service base points at an unused loopback port, so each HTTP call the line controller
    // makes is refused quickly.
    const QString refused = QStringLiteral("http://127.0.0.1:%1").arg(unusedPort());
    for (const char* key : {"api/base", "web/base", "geo/base", "geo/ipapiCo", "geo/geoJs", "geo/ipApi"})
        m_config.setValue(QString::fromLatin1(key), refused);
    m_line = std::make_unique<LineController>(m_presenters, m_api, *m_core);
    LineController* line = m_line.get();
    awaitTask(m_core->startVPN(fakeConfig()));
    QTRY_COMPARE(line->vpnStatus(), Status::connected);
    g_proxy.refuse = true;
    // The client throws on the refused reset, yet the controller still comes down to disconnected
    // and logs the error.
    line->stop();
    QTRY_COMPARE(line->vpnStatus(), Status::disconnected);
    QVERIFY(g_lines.contains(QStringLiteral("disconnect failed: proxy reset refused")));
    QVERIFY(m_core->processManager()); // kept for the next stop
    g_proxy.refuse = false;
    line->stop();
    QTRY_VERIFY(!m_core->processManager());
    QCOMPARE(g_proxy.calls, 2);
    m_line.reset();
}

// Each request to end while connected: the line, the core stopped and heard of, then the end with
// code 0. The registered line controller's status decides: while it says connecting, nothing stops.
void TestCoreClient::endRequestStopsConnectedCoreAndExits_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("connected");
    QTest::newRow("SIGINT") << SIGINT << true;
    QTest::newRow("SIGTERM") << SIGTERM << true;
    QTest::newRow("SIGHUP") << SIGHUP << true;
    QTest::newRow("SIGTERM while the controller says connecting") << SIGTERM << false;
}

void TestCoreClient::endRequestStopsConnectedCoreAndExits() {
    QFETCH(int, signal);
    QFETCH(bool, connected);
    const QString refused = QStringLiteral("http://127.0.0.1:%1").arg(unusedPort());
    for (const char* key : {"api/base", "web/base", "geo/base", "geo/ipapiCo", "geo/geoJs", "geo/ipApi"})
        m_config.setValue(QString::fromLatin1(key), refused);
    m_line = std::make_unique<LineController>(m_presenters, m_api, *m_core);
    LineController* line = m_line.get();
    awaitTask(m_core->startVPN(fakeConfig()));
    QTRY_VERIFY(QFile::exists(m_argsFile));
    const qint64 pid = recordedPid();
    QTRY_COMPARE(line->vpnStatus(), Status::connected);
    // The controller is made to claim connecting while the core runs, so the end request stops
    // nothing.
    if (!connected)
        line->setVpnStatus(Status::connecting);

    // The application's own loop, as in the client: the end leaves it with code 0.
    QCOMPARE(::raise(signal), 0);
    // Ends the loop with code 1 after 60 s, so a handler that never exits fails the test instead
    // of hanging it.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
    guard.start(60s);
    QCOMPARE(QCoreApplication::exec(), 0);
    // Copied before m_line goes away, so only what was heard before the exit counts.
    const StatusList heardAtEnd = m_statuses;
    m_line.reset();
    QVERIFY(g_lines.contains(QStringLiteral("exit: sigint")));
    if (connected) {
        QCOMPARE(heardAtEnd, (StatusList{Status::connected, Status::disconnecting, Status::disconnected}));
        QCOMPARE(g_proxy.calls, 1);
        QVERIFY(processEnded(pid));
        // Stopped: the signals are the platform's again.
        QCOMPARE(m_platform.interrupt->watcherCount(), 0);
    } else {
        QCOMPARE(heardAtEnd, StatusList{Status::connected});
        QCOMPARE(g_proxy.calls, 0);
        // The core is left running; renewCore() in cleanup() ends it.
        QVERIFY(!processEnded(pid));
    }
}

// A core left by an earlier run (its client was killed) is ended at start-up, and the proxy reset.
void TestCoreClient::leftCoreEndedAtStartUp() {
    // With no left core the answer is false and the proxy is not reset.
    QCOMPARE(awaitTask(m_core->endLeftCore()), false);
    QCOMPARE(g_proxy.calls, 0);
    QFile config(m_dir.filePath(QStringLiteral("left.json")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(fakeConfig().toUtf8());
    config.close();
    QProcess left;
    // Started outside the client with the same arguments the client uses, so it looks like a core
    // whose client was killed.
    left.start(VeskVPNConst::corePath(), {"run", "-c", config.fileName(), "-D", VeskVPNConst::coreDirPath()});
    QVERIFY(left.waitForStarted());
    // True once a left core was found and ended, after which the proxy is reset exactly once.
    QCOMPARE(awaitTask(m_core->endLeftCore()), true);
    QTRY_COMPARE_WITH_TIMEOUT(left.state(), QProcess::NotRunning,
                              5000); // the loop may have reaped it already
    QCOMPARE(g_proxy.calls, 1);
    QVERIFY(g_lines.contains(QStringLiteral("ended a core left running by an earlier run")));
}

void TestCoreClient::realCoreCarriesHttp() {
    if (!useRealCore())
        QSKIP("vesk_core has not been built");

    LoopbackHttp server;
    QVERIFY(server.isListening());
    const quint16 port = unusedPort();
    // A mixed inbound on a free port with everything routed direct, so the core acts as a local
    // HTTP proxy in front of the loopback server.
    const nlohmann::ordered_json config{
        {"inbounds",
         {{{"type", "mixed"}, {"tag", "mixed-in"}, {"listen", "127.0.0.1"}, {"listen_port", port}}}},
        {"outbounds", {{{"type", "direct"}, {"tag", "direct"}}}},
        {"route", {{"final", "direct"}}}};
    awaitTask(m_core->startVPN(QString::fromStdString(config.dump())));
    QTRY_COMPARE(m_statuses, StatusList{Status::connected});

    const QByteArray reply = awaitTask(getThroughProxy(port, server.serverPort()));
    QVERIFY2(reply.startsWith("HTTP/1.1 200"), reply.constData());
    QVERIFY(reply.endsWith("hello from loopback"));
    // The core rewrote the absolute target into origin form before passing it on.
    QVERIFY(server.request.startsWith("GET /hello"));
    // A working connection raises no toast.
    QVERIFY(m_presenter->calls.isEmpty());
}

void TestCoreClient::realCoreWithHeldPortIsBusy() {
    if (!useRealCore())
        QSKIP("vesk_core has not been built");

    QTcpServer holder;
    // With the port already held, the core can't listen; it still announces connected first, then
    // the connection comes down with kToast.
    QVERIFY(holder.listen(QHostAddress::LocalHost, 0));
    const nlohmann::ordered_json config{{"inbounds",
                                         {{{"type", "mixed"},
                                           {"tag", "mixed-in"},
                                           {"listen", "127.0.0.1"},
                                           {"listen_port", holder.serverPort()}}}},
                                        {"outbounds", {{{"type", "direct"}, {"tag", "direct"}}}}};
    awaitTask(m_core->startVPN(QString::fromStdString(config.dump())));

    QTRY_COMPARE(m_statuses, (StatusList{Status::connected, Status::disconnecting, Status::disconnected}));
    QCOMPARE(m_presenter->calls, QStringList{kToast});
    QCOMPARE(g_proxy.calls, 1);
}

void TestCoreClient::realCoreThatEndsEndsTheConnection_data() {
    QTest::addColumn<bool>("refusedConfiguration");
    QTest::addColumn<QString>("line");
    QTest::newRow("a configuration it refuses") << true << "the core ended by itself: exit code 1";
    QTest::newRow("killed while connected") << false << "the core ended by itself: it crashed or was killed";
}

// Whatever ends the core, the connection ends with it: the controller comes down to disconnected,
// with one console line and "Connect Fail", and no core is left running.
void TestCoreClient::realCoreThatEndsEndsTheConnection() {
    QFETCH(bool, refusedConfiguration);
    QFETCH(QString, line);
    if (!useRealCore())
        QSKIP("vesk_core has not been built");
    const QString refused = QStringLiteral("http://127.0.0.1:%1").arg(unusedPort());
    for (const char* key : {"api/base", "web/base", "geo/base", "geo/ipapiCo", "geo/geoJs", "geo/ipApi"})
        m_config.setValue(QString::fromLatin1(key), refused);
    m_line = std::make_unique<LineController>(m_presenters, m_api, *m_core);
    LineController* controller = m_line.get();
    // Waits for the controller's first status before connecting.
    QTRY_COMPARE(controller->vpnStatus(), Status::disconnected);

    const quint16 port = unusedPort();
    nlohmann::ordered_json inbound{
        {"type", "mixed"}, {"tag", "mixed-in"}, {"listen", "127.0.0.1"}, {"listen_port", port}};
    if (refusedConfiguration)
        inbound["listen_port"] = std::to_string(port); // a text where the core wants a number
    const nlohmann::ordered_json config{{"inbounds", {inbound}},
                                        {"outbounds", {{{"type", "direct"}, {"tag", "direct"}}}}};
    awaitTask(m_core->startVPN(QString::fromStdString(config.dump())));
    // A refused configuration may already have ended it, and its manager with it.
    const ProcessManager* manager = m_core->processManager();
    // Set to -1 when the manager or its process is already gone.
    const qint64 pid = manager && manager->process() ? manager->process()->processId() : -1;
    if (!refusedConfiguration) {
        QVERIFY(pid > 0);
        QTRY_COMPARE(controller->vpnStatus(), Status::connected);
        LoopbackHttp server; // it serves
        QVERIFY(awaitTask(getThroughProxy(port, server.serverPort())).endsWith("hello from loopback"));
        // SIGKILL is sent only after the core is shown to serve, so its death alone ends the
        // connection.
        QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
    }

    QTRY_COMPARE(m_statuses, (StatusList{Status::connected, Status::disconnecting, Status::disconnected}));
    QTRY_COMPARE(controller->vpnStatus(), Status::disconnected);
    QCOMPARE(m_presenter->calls, QStringList{kConnectFail});
    // Exactly one console line about the end, whichever way the core ended.
    QCOMPARE(g_lines.count(line), 1);
    QCOMPARE(g_proxy.calls, 1);
    QVERIFY(!m_core->processManager());
    // pid is -1 when the refused core had already gone before its id could be read.
    QVERIFY(pid <= 0 || processEnded(pid));
    m_line.reset();
}

QTEST_GUILESS_MAIN(TestCoreClient)
#include "test_core_client.moc"
