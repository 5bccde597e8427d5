// The real client, connected through the real core to the stand-in service on loopback, asked to end
// by the system: every request to end stops the core and exits 0; a killed client's core is ended by
// the next start before anything else.
#include "core_processes.h"
#include "model/app_data.h"
#include "service_harness.h"
#include "support/client_environment.h"
#include "support/free_port.h"

#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace {

bool listening(quint16 port) {
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    return s.waitForConnected(200);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

} // namespace

class TestClientSignals : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void endRequestWhileConnected_data();
    void endRequestWhileConnected();
    void killedClientsCoreEndedAtNextStart();

private:
    // A fresh user folder whose record holds the member's session, the chosen line and auto-connect.
    QProcessEnvironment userFolder(const QString& name, bool autoConnect);
    void startClient(QProcess& client, const QProcessEnvironment& env);
    qint64 waitConnected(QProcess& client, QByteArray& output);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ServiceProcess> service;
    QProcess exitCore;
    QString client; // the installed client
    QString core;   // its own copy of the core, which no other test runs
    QString token;
    ordered_json line;
    quint16 proxyPort = 0;
    quint16 statisticsPort = 0; // the configurations' statistics stream, on a port of this run's own
    QList<QProcess*> clients;
};

void TestClientSignals::initTestCase() {
    const QString build = qEnvironmentVariable("VESK_BUILD_DIR");
    const QString builtCore = build + "/data/assets/bin/vesk_core";
    if (!QFileInfo::exists(builtCore) || !QFileInfo::exists(build + "/vesk_service") ||
        !QFileInfo::exists(build + "/VeskVPN"))
        QSKIP("the client, the core and the service are not built");
    // Inside the build tree, so the client can be a hard link: the same file system.
    dir = std::make_unique<QTemporaryDir>(build + "/e2e-signals-XXXXXX");
    QVERIFY(dir->isValid());

    // An installation of its own: the client beside data/assets, with a private core in bin.
    const QString install = dir->filePath("install");
    QDir().mkpath(install + "/data/assets/bin");
    client = install + "/VeskVPN";
    if (::link(QFile::encodeName(build + "/VeskVPN").constData(), QFile::encodeName(client).constData()) != 0)
        QVERIFY(QFile::copy(build + "/VeskVPN", client));
    for (const QString& entry :
         QDir(build + "/data/assets").entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (entry != QLatin1String("bin"))
            QVERIFY(QFile::link(build + "/data/assets/" + entry, install + "/data/assets/" + entry));
    core = install + "/data/assets/bin/vesk_core";
    QVERIFY(QFile::copy(builtCore, core));

    // The tunnel's exit, a second core from a copy of its own.
    const quint16 exitPort = unusedPort();
    QDir().mkpath(dir->filePath("exit"));
    QVERIFY(QFile::copy(builtCore, dir->filePath("exit/vesk_core")));
    writeFile(
        dir->filePath("exit/config.json"),
        QByteArray::fromStdString(ordered_json{
            {"inbounds",
             ordered_json::array(
                 {{{"type", "socks"}, {"tag", "in"}, {"listen", "127.0.0.1"}, {"listen_port", exitPort}}})},
            {"outbounds", ordered_json::array({{{"type", "direct"}, {"tag", "direct"}}})}}
                                      .dump()));
    exitCore.start(dir->filePath("exit/vesk_core"),
                   {"run", "-c", dir->filePath("exit/config.json"), "-D", dir->filePath("exit")});
    QVERIFY(exitCore.waitForStarted());

    QDir().mkpath(dir->filePath("service"));
    service = std::make_unique<ServiceProcess>(dir->filePath("service"));
    statisticsPort = unusedPort();
    service->writeSettings({QStringLiteral("lines/exitPort=%1").arg(exitPort),
                            QStringLiteral("lines/statisticsPort=%1").arg(statisticsPort)});
    QVERIFY(service->start());

    // A member (a fresh e-mail account has level 1) and a level-1 line of type 0.
    ServiceClient api(service->base());
    const Answer member = api.signIn("regEmail", uniqueName("signals") + "@example.com", "long-password-1",
                                     QStringLiteral("signals-device"));
    token = ServiceClient::token(member);
    QVERIFY(!token.isEmpty());
    const Answer list = api.post(QStringLiteral("/v2/vpn/line/list"), ordered_json::object(), token);
    for (const auto& l : list.data["list"])
        if (l.value("level", -1) == 1 && l.value("type", -1) == 0)
            line = l;
    QVERIFY2(!line.is_null(), list.raw.constData());
    proxyPort = unusedPort();
}

void TestClientSignals::cleanup() {
    for (QProcess* c : std::exchange(clients, {})) {
        if (c->state() != QProcess::NotRunning) {
            c->kill(); // the client this test started, by its handle
            c->waitForFinished(10000);
        }
        delete c;
    }
    for (qint64 pid : processesOf(core)) // only this test's private core file
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    QTRY_VERIFY(processesOf(core).isEmpty());
}

void TestClientSignals::cleanupTestCase() {
    if (exitCore.state() == QProcess::Running) {
        exitCore.terminate();
        exitCore.waitForFinished(5000);
    }
    service.reset();
}

QProcessEnvironment TestClientSignals::userFolder(const QString& name, bool autoConnect) {
    const QString root = dir->filePath("users/" + name);
    QProcessEnvironment env = privateClientEnvironment(root);

    // Every address on loopback: the service, and paths of it that answer 404 for the public ones.
    const QByteArray base = service->base().toUtf8();
    QByteArray ini = "[api]\nbase=" + base + "\n[web]\nbase=" + base + "\n[geo]\nbase=" + base +
                     "\nipapiCo=" + base + "/nowhere-1\ngeoJs=" + base + "/nowhere-2\nipApi=" + base +
                     "/nowhere-3\n[google]\nauthorize=" + base + "/nowhere-4\ntoken=" + base +
                     "/nowhere-5\n[apple]\nauthorize=" + base +
                     "/nowhere-6\n[aes]\nkey=" + HarnessSecrets::aesKey + "\niv=" + HarnessSecrets::aesIv +
                     "\n[core]\nstatisticsPort=" + QByteArray::number(statisticsPort) + "\n";
    writeFile(root + "/VeskVPN.ini", ini);
    env.insert("VESK_SETTINGS", root + "/VeskVPN.ini");

    // A record from before tokens moved to the protected store: the client moves the token there.
    AppData record;
    record.token = token;
    record.currentLocale = QStringLiteral("en");
    record.autoConnect = autoConnect;
    record.proxyPort = QString::number(proxyPort);
    record.selectLine = VpnLine::fromJson(Json::parse(line.dump()));
    const ordered_json prefs{{"app_data", record.toJson().dump()}};
    writeFile(root + "/data/VeskVPN/preferences.json", QByteArray::fromStdString(prefs.dump()));
    return env;
}

void TestClientSignals::startClient(QProcess& process, const QProcessEnvironment& env) {
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(client, {});
    QVERIFY(process.waitForStarted());
}

// The core of this installation runs and serves the proxy port, and the client has taken "connected"
// in: the interrupt watch is set up before that is announced, and the traffic read follows it.
qint64 TestClientSignals::waitConnected(QProcess& process, QByteArray& output) {
    const bool connected = QTest::qWaitFor(
        [&] {
            output += process.readAll();
            return process.state() != QProcess::Running ||
                   (output.contains("getTraffic>>>>>>>") && !processesOf(core).isEmpty() &&
                    listening(proxyPort));
        },
        60000);
    const QList<qint64> cores = processesOf(core);
    if (!connected || process.state() != QProcess::Running || cores.size() != 1)
        return -1;
    return cores.first();
}

void TestClientSignals::endRequestWhileConnected_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestClientSignals::endRequestWhileConnected() {
    QFETCH(int, signal);
    auto* process = clients.emplace_back(new QProcess);
    startClient(*process, userFolder(QString::fromLatin1(QTest::currentDataTag()), true));
    QByteArray output;
    const qint64 corePid = waitConnected(*process, output);
    QVERIFY2(corePid > 0, QByteArray(output + process->readAll()).constData());

    QCOMPARE(::kill(static_cast<pid_t>(process->processId()), signal), 0);
    QVERIFY(process->waitForFinished(30000));
    output += process->readAll();
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QVERIFY2(process->exitCode() == 0, output.constData());
    QVERIFY(output.contains("exit: sigint"));
    // Paths below the executable (the web view's helper among them) were read with the application.
    QVERIFY2(!output.contains("applicationFilePath: Please instantiate"), output.constData());
    QTRY_VERIFY(processEnded(corePid));
    QVERIFY(!listening(proxyPort));
}

void TestClientSignals::killedClientsCoreEndedAtNextStart() {
    auto* first = clients.emplace_back(new QProcess);
    startClient(*first, userFolder(QStringLiteral("killed"), true));
    QByteArray firstOutput;
    const qint64 corePid = waitConnected(*first, firstOutput);
    QVERIFY2(corePid > 0, QByteArray(firstOutput + first->readAll()).constData());
    first->kill();
    QVERIFY(first->waitForFinished(10000));
    QTest::qWait(300); // quiet period: the killed client's core is left behind, still carrying traffic
    QVERIFY(!processEnded(corePid));

    // The next start, without auto-connect: the left core goes before the client sends anything.
    auto* next = clients.emplace_back(new QProcess);
    startClient(*next, userFolder(QStringLiteral("killed"), false));
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += next->readAll()).contains("AppHttp client ready"), 30000);
    QVERIFY(processEnded(corePid));
    const qsizetype ended = output.indexOf("ended a core left running by an earlier run");
    QVERIFY2(ended >= 0 && ended < output.indexOf("AppHttp client ready"), output.constData());
    next->kill();
    QVERIFY(next->waitForFinished(10000));
}

QTEST_GUILESS_MAIN(TestClientSignals)
#include "test_client_signals.moc"
