/*
 * Runs the vesk_core executable as a separate process through CoreProcess and checks how it
 * rejects bad configurations, refuses ports that are already taken, ends on signals, starts from a
 * client-shaped configuration, finds paths with non-ASCII names and runs its rule-set subcommands.
 * Configurations are built as JSON text: withInbound wraps inbound objects in the "inbounds" array
 * and appends other top-level keys, while loopbackInbound and inboundOnPort supply a mixed inbound
 * on 127.0.0.1. Each test creates its own CoreProcess, so every core has its own folder. The
 * checks read exit codes, standard error, standard output and the start line.
 */
#include "core_test_support.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QtTest>

#include <csignal>

namespace {

// A non-empty `rest` must begin with a comma because it is pasted right after the closing bracket:
// withInbound(a, R"(, "x": 1)") gives {"inbounds": [a], "x": 1}.
QByteArray withInbound(const QByteArray& inbound, const QByteArray& rest = {}) {
    return R"({"inbounds": [)" + inbound + "]" + rest + "}";
}

// Port 0 lets the system pick a free port, so cores never collide; the port it chose is read back
// from the start line through CoreProcess::ports.
const QByteArray loopbackInbound =
    R"({"type": "mixed", "tag": "mixed-in", "listen": "127.0.0.1", "listen_port": 0})";

// The same inbound on a fixed port, for tests that need the core to ask for a port that is already
// taken; two of them joined with a comma ask for one port twice.
QByteArray inboundOnPort(quint16 port) {
    return R"({"type": "mixed", "tag": "mixed-in", "listen": "127.0.0.1", "listen_port": )" +
           QByteArray::number(port) + "}";
}

} // namespace

// The core as a process: how it starts, refuses and ends.
class TestCoreCli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void badConfigurations_data();
    void badConfigurations();
    void heldPortIsBusy_data();
    void heldPortIsBusy();
    void signalsEndCleanly_data();
    void signalsEndCleanly();
    void signalsDuringStartUpEndCleanly();
    void clientConfigurationStarts();
    void pathsOutsideOneCodePage();
    void ruleSetCommands();
};

// Each row pairs a configuration with a piece of text that must appear in the core's error line; a
// config starting with '@' is a path passed to -c instead of file content.
void TestCoreCli::badConfigurations_data() {
    QTest::addColumn<QByteArray>("config"); // "@missing" writes no file at the given path
    QTest::addColumn<QString>("error");

    QTest::newRow("not JSON") << QByteArray("{\"inbounds\": [") << "not JSON";
    // An empty file counts as unparsable JSON, not as a missing configuration.
    QTest::newRow("empty file") << QByteArray() << "not JSON";
    QTest::newRow("a list") << QByteArray("[]") << "must be a JSON object";
    QTest::newRow("no inbounds") << QByteArray(R"({"outbounds": []})") << "\"inbounds\" is missing";
    QTest::newRow("inbounds empty") << QByteArray(R"({"inbounds": []})") << "\"inbounds\" is empty";
    // Inbounds are numbered from 1 and, when tagged, named in quotes; untagged rows match only the
    // end of the message, so their wording is not pinned down.
    QTest::newRow("port too large")
        << withInbound(R"({"type": "mixed", "tag": "in", "listen": "127.0.0.1", "listen_port": 70000})")
        << "inbound 1 (\"in\"): \"listen_port\" must be a port number from 0 to 65535, not 70000";
    QTest::newRow("port negative") << withInbound(
                                          R"({"type": "mixed", "listen": "127.0.0.1", "listen_port": -1})")
                                   << "not -1";
    QTest::newRow("port as text")
        << withInbound(R"({"type": "mixed", "listen": "127.0.0.1", "listen_port": "20080"})")
        << "\"listen_port\" must be a number, not the text \"20080\"";
    QTest::newRow("port missing") << withInbound(R"({"type": "mixed", "listen": "127.0.0.1"})")
                                  << "\"listen_port\" is missing";
    QTest::newRow("listen not an address")
        << withInbound(R"({"type": "mixed", "listen": "my-host", "listen_port": 0})")
        << "is not an IP address";
    QTest::newRow("unknown inbound type")
        << withInbound(R"({"type": "tun", "listen": "127.0.0.1", "listen_port": 0})")
        << "type \"tun\" is not supported";
    QTest::newRow("unknown outbound type")
        << withInbound(loopbackInbound, R"(, "outbounds": [{"type": "wireguard", "tag": "select"}])")
        << "outbound 1 (\"select\"): type \"wireguard\" is not supported";
    QTest::newRow("socks outbound without server")
        << withInbound(loopbackInbound,
                       R"(, "outbounds": [{"type": "socks", "tag": "select", "server_port": 1}])")
        << "\"server\" is missing";
    QTest::newRow("rule names an undefined outbound")
        << withInbound(loopbackInbound, R"(, "outbounds": [{"type": "direct", "tag": "direct"}],
              "route": {"rules": [{"domain": ["a.example"], "outbound": "select"}]})")
        << "route rule 1: outbound \"select\" is not defined";
    QTest::newRow("final names an undefined outbound")
        << withInbound(loopbackInbound, R"(, "outbounds": [{"type": "direct", "tag": "direct"}],
              "route": {"rules": [], "final": "select"})")
        << "route \"final\": outbound \"select\" is not defined";
    QTest::newRow("missing rule-set file")
        << withInbound(loopbackInbound, R"(, "route": {"rules": [], "rule_set": [
              {"tag": "ai", "type": "local", "format": "binary", "path": "no-such/ai.srs"}]})")
        << "route rule set 1 (\"ai\"):";
    // The path names a file that exists but holds JSON, so the format check fails rather than the
    // file lookup.
    QTest::newRow("rule-set file that is not one")
        << withInbound(loopbackInbound, R"(, "route": {"rules": [], "rule_set": [
              {"tag": "ai", "type": "local", "format": "binary", "path": "config.json"}]})")
        << "not a rule set";
    QTest::newRow("remote rule set")
        << withInbound(loopbackInbound,
                       R"(, "route": {"rule_set": [{"tag": "ai", "type": "remote", "url": "x"}]})")
        << "type \"remote\" is not supported";
    QTest::newRow("bad statistics address")
        << withInbound(loopbackInbound, R"(, "experimental": {"clash_api": {"external_controller": "9090"}})")
        << "\"external_controller\" \"9090\" is not an address:port";
    QTest::newRow("no configuration file") << QByteArray("@missing") << "cannot read";
    if (!CoreProcess::underWine()) { // a Linux device; Windows has none of that name
        QTest::newRow("configuration is a device") << QByteArray("@/dev/zero") << "not a regular file";
        QTest::newRow("rule set is a device")
            << withInbound(loopbackInbound,
                           R"(, "route": {"rule_set": [{"tag": "ai", "path": "/dev/zero"}]})")
            << "/dev/zero: not a regular file";
        // The source format reads its file on a separate path from the binary one, so each is
        // checked for refusing a device.
        QTest::newRow("rule-set source is a device")
            << withInbound(
                   loopbackInbound,
                   R"(, "route": {"rule_set": [{"tag": "ai", "format": "source", "path": "/dev/zero"}]})")
            << "/dev/zero: not a regular file";
    }
    // The test makes a 17 MiB file (17 << 20 bytes), which is just past the bound named in the
    // message.
    QTest::newRow("configuration too large") << QByteArray("@large") << "larger than 16 MiB";
    // 1e400 is out of a double's range, so the JSON parser fails before any port check and its own
    // message is expected.
    QTest::newRow("port out of any range")
        << withInbound(R"({"type": "mixed", "listen": "127.0.0.1", "listen_port": 1e400})")
        << "number overflow parsing '1e400'";
    // A key the core otherwise ignores is still parsed, so an overflowing number anywhere rejects
    // the whole file.
    QTest::newRow("unknown key out of any range")
        << withInbound(loopbackInbound, R"(, "ignored": [1e999])") << "number overflow parsing '1e999'";
    QTest::newRow("idle time negative")
        << withInbound(R"({"type": "mixed", "listen_port": 0, "idle_timeout": -1})")
        << "\"idle_timeout\" must be a number of seconds from 0 (no limit) to 604800, not -1";
}

// Expects exit code 1 and a single stderr line that starts with "vesk_core: " and contains the
// row's text, with no start line on stdout.
void TestCoreCli::badConfigurations() {
    QFETCH(QByteArray, config);
    QFETCH(QString, error);
    CoreProcess core;
    int code;
    if (config.startsWith('@')) { // a path instead of a text
        QString path = QString::fromUtf8(config.mid(1));
        // The "missing" path is never created, so the core fails when it tries to read it.
        if (path == "missing") {
            path = core.folder() + "/absent.json";
        } else if (path == "large") {
            path = core.folder() + "/large.json";
            QFile large(path);
            // resize extends the new empty file with zeros to 17 MiB without writing its content.
            QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(17 << 20));
        }
        // Started directly because runToEnd writes the configuration itself, and these rows need
        // -c to name a path the test chose.
        core.startCommand(core.process(), {"run", "-c", path, "-D", core.folder()});
        code = core.waitForExit();
    } else {
        code = core.runToEnd(config);
    }
    QCOMPARE(code, 1);
    const QString err = QString::fromUtf8(core.standardError());
    QVERIFY2(err.contains(error), qPrintable(err));
    QVERIFY2(err.startsWith("vesk_core: ") && err.count('\n') == 1, qPrintable(err)); // one clear line
    QVERIFY(!err.contains("busy")); // the client would take it for a held port
    QVERIFY(!core.standardOutput().contains("started"));
}

void TestCoreCli::heldPortIsBusy_data() {
    QTest::addColumn<QString>("what"); // which port the other program holds
    QTest::newRow("inbound port") << "inbound";
    QTest::newRow("statistics port") << "statistics";
    QTest::newRow("two inbounds on one port") << "twice";
}

// A QTcpServer in this test holds a port on 127.0.0.1. The core must exit with a non-zero code and
// name the exact address:port together with "busy".
void TestCoreCli::heldPortIsBusy() {
    QFETCH(QString, what);
    QTcpServer holder;
    QVERIFY(holder.listen(QHostAddress::LocalHost, 0));
    const QByteArray held = QByteArray::number(holder.serverPort());
    QByteArray config;
    if (what == "inbound") {
        config = withInbound(inboundOnPort(holder.serverPort()));
    } else if (what == "statistics") {
        config = withInbound(loopbackInbound,
                             R"(, "experimental": {"clash_api": {"external_controller": "127.0.0.1:)" + held +
                                 "\"}}");
    } else {
        const quint16 port = holder.serverPort();
        // The clash then comes only from the core's own two inbounds; `held` still carries the
        // port number for the expected message.
        holder.close(); // free, but asked for twice
        config = withInbound(inboundOnPort(port) + "," + inboundOnPort(port));
    }
    CoreProcess core;
    const int code = core.runToEnd(config);
    // Only a non-zero code is required here, unlike the exit code 1 of the bad-configuration rows.
    QVERIFY(code > 0);
    const QString err = QString::fromUtf8(core.standardError());
    QVERIFY2(err.contains("busy") && err.contains(QString::fromLatin1("127.0.0.1:" + held)), qPrintable(err));
    QVERIFY(!core.standardOutput().contains("started"));
}

void TestCoreCli::signalsEndCleanly_data() {
    QTest::addColumn<int>("number");
    // Under Wine, SIGTERM would end the core without a word, so only SIGINT is sent there; it
    // arrives as the console's Ctrl+C.
    if (!CoreProcess::underWine())
        QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow(CoreProcess::underWine() ? "Ctrl+C" : "SIGINT") << int(SIGINT);
}

void TestCoreCli::signalsEndCleanly() {
    QFETCH(int, number);
    CoreProcess core;
    QVERIFY2(
        core.start(withInbound(loopbackInbound,
                               R"(, "experimental": {"clash_api": {"external_controller": "127.0.0.1:0"}})")),
        core.standardError().constData());
    // The start line lists the inbound first and then statistics, and ports() keeps that order, so
    // index 0 below is the mixed inbound.
    QVERIFY2(core.startLine().contains(QRegularExpression(
                 R"(^vesk_core started: mixed 127\.0\.0\.1:\d+ \(mixed-in\), statistics 127\.0\.0\.1:\d+$)")),
             qPrintable(core.startLine()));
    // A connection in the middle of its handshake does not hold the core up.
    QTcpSocket client;
    QVERIFY(connectTo(client, core.ports().at(0)));
    // The request line stops partway, so the connection is still in its handshake when the signal
    // arrives.
    QVERIFY(writeAll(client, "GET http://localhost/ HT"));
    core.signal(number);
    QCOMPARE(core.waitForExit(), 0);
    QCOMPARE(core.standardError(), QByteArray());   // no sanitizer report, no error line
    QCOMPARE(core.standardOutput().count('\n'), 1); // only the start line
}

// A stop request that comes before the core has its handlers is held back and served once it runs.
void TestCoreCli::signalsDuringStartUpEndCleanly() {
    if (CoreProcess::underWine())
        QSKIP("the moment to send it is read from Linux's signal mask");
    CoreProcess core;
    // Many rule-set files make the start long enough to catch it in the middle.
    QByteArray sets;
    // 400 entries that all point at the same file; each one is loaded while the core starts.
    for (int i = 0; i < 400; ++i)
        sets += QByteArray(i ? "," : "") + R"({"tag": "s)" + QByteArray::number(i) +
                R"(", "path": ")" VESK_RULE_SETS_DIR R"(/proxy.srs"})";
    QFile file(core.configPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(withInbound(loopbackInbound, R"(, "route": {"rule_set": [)" + sets + "]}"));
    file.close();
    // Started without start(), which waits for the start line, so the test can watch the core
    // while it is still loading.
    core.startCommand(core.process(), {"run", "-c", core.configPath(), "-D", core.folder()});
    QVERIFY(core.process().waitForStarted(hangGuardMs));
    // Wait until it holds SIGTERM back (its main thread's blocked set), then send it at once.
    const QString status = QStringLiteral("/proc/%1/status").arg(core.process().processId());
    QElapsedTimer clock;
    clock.start();
    bool holding = false;
    // The loop polls without sleeping, so the signal goes out as soon as the mask shows it;
    // hangGuardMs bounds the wait.
    while (!holding && clock.elapsed() < hangGuardMs) {
        QFile f(status);
        if (f.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : f.readAll().split('\n')) {
                if (line.startsWith("SigBlk:"))
                    holding = line.mid(7).trimmed().toULongLong(nullptr, 16) & (1ull << (SIGTERM - 1));
            }
        }
    }
    QVERIFY(holding);
    // The signal stays pending while it is blocked; exit 0 and an empty stderr show that the core
    // acted on it later, just as on a normal stop.
    core.signal(SIGTERM);
    QCOMPARE(core.waitForExit(), 0);
    QCOMPARE(core.standardError(), QByteArray());
}

void TestCoreCli::clientConfigurationStarts() {
    // The shape the client writes: the service's template with the local port filled in, the cache
    // switched off and the user's rules and rule sets (full paths) appended, one tag without a file.
    const QString srs = QStringLiteral(VESK_RULE_SETS_DIR);
    const QByteArray config = R"({
      "log": {"level": "info", "timestamp": true},
      "inbounds": [{"type": "mixed", "tag": "mixed-in-0", "listen": "127.0.0.1", "listen_port": 0}],
      "outbounds": [{"type": "socks", "tag": "select", "server": "127.0.0.1", "server_port": 1081},
                    {"type": "direct", "tag": "direct"}, {"type": "block", "tag": "block"}],
      "route": {
        "rules": [{"domain_suffix": ["invalid"], "outbound": "block"},
                  {"domain": ["my.example", "other.example"], "outbound": "select"},
                  {"rule_set": ["ai", "gfw", "unknown"], "outbound": "select"}],
        "rule_set": [{"tag": "ai", "type": "local", "format": "binary", "path": ")" +
                              srs.toUtf8() + R"(/ai.srs"},
                     {"tag": "gfw", "type": "local", "format": "binary", "path": ")" +
                              srs.toUtf8() + R"(/proxy.srs"}],
        "final": "direct"
      },
      "experimental": {"cache_file": {"enabled": false}, "clash_api": {"external_controller": "127.0.0.1:0"}}
    })";
    CoreProcess core;
    QVERIFY2(core.start(config), core.standardError().constData());
    // One port for the mixed inbound and one for the statistics listener, both chosen by the
    // system.
    QCOMPARE(core.ports().size(), 2);
    const QString err = QString::fromUtf8(core.standardError());
    // A rule that names an undefined rule set is reported on stderr, yet the core still starts.
    QVERIFY2(err.contains("rule set \"unknown\" is not defined"), qPrintable(err));
    QVERIFY(!err.contains("busy") && !err.contains("file exists"));
    // stop() sends SIGTERM, or Ctrl+C under Wine, so exit 0 means an orderly end on either system.
    core.stop();
    QCOMPARE(core.waitForExit(), 0);
}

void TestCoreCli::pathsOutsideOneCodePage() {
    // The client's support folder holds the user's name, which on Windows may lie outside the ANSI
    // code page: the configuration, -D and the rule sets (absolute and relative) are still found.
    CoreProcess core;
    const QString dir = core.folder() + QString::fromUtf8("/J\u00fcrgen \u592a\u90ce");
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(QFile::copy(QStringLiteral(VESK_RULE_SETS_DIR) + "/ai.srs", dir + "/ai.srs"));
    QFile file(dir + "/config.json");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        withInbound(loopbackInbound, R"(, "route": {"rules": [{"rule_set": ["a", "b"], "outbound": "direct"}],
        "rule_set": [{"tag": "a", "type": "local", "format": "binary", "path": ")" +
                                         (dir + "/ai.srs").toUtf8() + R"("},
                     {"tag": "b", "type": "local", "format": "binary", "path": "ai.srs"}]})"));
    file.close();
    core.startCommand(core.process(), {"run", "-c", dir + "/config.json", "-D", dir});
    // Reads from offset 0 because no start() call has consumed the start line yet.
    QVERIFY2(core.waitForOutput("vesk_core started", 0), core.standardError().constData());
    core.stop();
    QCOMPARE(core.waitForExit(), 0);
    QCOMPARE(core.standardError(), QByteArray());

    // An error line gives such a path back as it came, in UTF-8.
    QProcess run;
    // No file is created at this path; only how the error line echoes the path matters.
    core.startCommand(run, {"rule-set", "check", dir + "/none.srs"});
    QVERIFY(run.waitForFinished(hangGuardMs));
    QCOMPARE(run.exitCode(), 1);
    const QByteArray err = run.readAllStandardError();
    // The path must come back byte for byte in UTF-8, right after the prefix and followed by ": ".
    const QByteArray expected = "vesk_core: " + (dir + "/none.srs: ").toUtf8();
    QVERIFY2(err.startsWith(expected), err.constData());
}

// Compiles a source rule set, checks the result, then makes sure that a source file fails check,
// that a failed compile keeps the earlier output and that a malformed command line gives a usage
// error.
void TestCoreCli::ruleSetCommands() {
    CoreProcess core;
    const QString source = core.folder() + "/source.json";
    const QString output = core.folder() + "/out.srs";
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        R"({"version": 1, "rules": [{"domain": ["a.example"], "domain_suffix": ["b.example", "c.example"],
                                             "ip_cidr": ["10.0.0.0/8"]}]})");
    file.close();

    QProcess run;
    core.startCommand(run, {"rule-set", "compile", source, output});
    QVERIFY(run.waitForFinished(hangGuardMs));
    QCOMPARE(run.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(output + ".tmp"));

    core.startCommand(run, {"rule-set", "check", output});
    QVERIFY(run.waitForFinished(hangGuardMs));
    QCOMPARE(run.exitCode(), 0);
    // The counts follow the source: 1 entry under domain, 2 under domain_suffix, no keywords and 1
    // ip_cidr; "1 domains" is the command's fixed wording.
    QCOMPARE(
        run.readAllStandardOutput(),
        (output + ": rule set version 1: 1 domains, 2 suffixes, 0 keywords, 1 address ranges\n").toUtf8());

    core.startCommand(run, {"rule-set", "check", source});
    QVERIFY(run.waitForFinished(hangGuardMs));
    // A JSON source is not accepted by check, which reads only compiled files.
    QCOMPARE(run.exitCode(), 1);
    QVERIFY(run.readAllStandardError().contains("not a rule set"));

    // A bad source leaves an earlier output as it was.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 300 is out of range for an IPv4 octet, so this source cannot be compiled.
    file.write(R"({"version": 1, "rules": [{"ip_cidr": ["300.0.0.0/8"]}]})");
    file.close();
    core.startCommand(run, {"rule-set", "compile", source, output});
    QVERIFY(run.waitForFinished(hangGuardMs));
    QCOMPARE(run.exitCode(), 1);
    QVERIFY(run.readAllStandardError().contains("\"300.0.0.0/8\" is not an address range"));
    // The output from the first compile still passes check, so the failed compile left it
    // unchanged.
    core.startCommand(run, {"rule-set", "check", output});
    QVERIFY(run.waitForFinished(hangGuardMs));
    QCOMPARE(run.exitCode(), 0);

    // Without the "rule-set" word the command line is a usage error, with exit code 2 rather than
    // the 1 used for failures.
    core.startCommand(run, {"compile"});
    QVERIFY(run.waitForFinished(hangGuardMs));
    QCOMPARE(run.exitCode(), 2);
    QVERIFY(run.readAllStandardError().contains("usage:"));
}

// The Q_OBJECT class is declared in this .cpp file, so the generated .moc file must be included
// here.
QTEST_GUILESS_MAIN(TestCoreCli)
#include "test_core_cli.moc"
