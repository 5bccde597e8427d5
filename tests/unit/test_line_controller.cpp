/*
 * Exercises LineController against a scripted HTTP server and a controller fixture. It covers
 * grouping lines into area sections by user level and protocol, refreshing the list from the
 * backend, and choosing lines and pressing connect at each membership level. It also covers failed
 * configuration requests, proxy port checks and the latency sweep. init builds a fresh controller
 * for each test, waits for its first status and for the refresh its constructor sends, then clears
 * recorded presenter calls and requests so each test counts from zero. The sweep tests swap in a
 * local ping tool through TcpPingUtils and hand the fixture's tool back afterwards.
 */
#include "channel/vesk_core_client.h"
#include "controller/line_controller.h"
#include "controller_fixture.h"
#include "utils/tcp_ping_utils.h"

#include "controller/common_controller.h"
#include "http/app_http.h"
#include "platform/ping_tool.h"

#include <QSignalSpy>
#include <QtTest>

// Lets VpnLine travel as a QTest data column and through QFETCH.
Q_DECLARE_METATYPE(VpnLine)

namespace {
// Lines without an address are never measured, so latencies stay as set.
VpnLine line(qint64 id, const char* area, qint64 level, qint64 type, qint64 ping = 10000,
             const char* addr = "") {
    // The ping default of 10000 is the value the sweep tests treat as unmeasured; a refused line
    // keeps it.
    VpnLine l;
    l.id = id;
    l.name = QStringLiteral("line %1").arg(id);
    l.area = QString::fromLatin1(area);
    l.level = level;
    l.type = type;
    l.pingValue = ping;
    l.connAddress = QString::fromLatin1(addr);
    return l;
}

// Answers 31.7 ms at once and counts the hosts it was asked about.
class CountingPing final : public PingTool {
public:
    // Ignores the host, bumps the shared counter and returns 31.7; the controller stores this as
    // 31, so latencies are kept as whole milliseconds.
    QCoro::Task<std::optional<double>> firstReply(QString) override {
        ++*asked;
        co_return 31.7;
    }
    // Held through a shared pointer so a test can keep its own handle on the count.
    std::shared_ptr<int> asked = std::make_shared<int>(0);
};

// "area:header[lines]" per section
QString describe(const QList<VpnLineSection>& sections) {
    QStringList out;
    for (const auto& s : sections) {
        QStringList ids;
        for (const auto& l : s.lines)
            ids << QString::number(l.id);
        out << QStringLiteral("%1:%2[%3]").arg(s.header.area).arg(s.header.id).arg(ids.join(','));
    }
    return out.join(' ');
}

// A loopback listener that counts the connections it accepts.
struct CountingListener {
    CountingListener() {
        // No port is given, so the system picks a free loopback port; tests read it from
        // serverPort().
        server.listen(QHostAddress::LocalHost);
        // Drains every pending connection on each signal, since several may queue before the slot
        // runs; sockets are freed later, not at once.
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            while (QTcpSocket* c = server.nextPendingConnection()) {
                ++accepted;
                c->deleteLater();
            }
        });
    }
    QTcpServer server;
    int accepted = 0;
};

// Wraps the lines in the backend's envelope with code 0 and an empty message, the shape refresh
// accepts as a list.
QByteArray listAnswer(const QList<VpnLine>& lines) {
    VpnLineList l;
    l.list = lines;
    return QByteArray::fromStdString(Json{{"code", 0}, {"msg", ""}, {"data", l.toJson()}}.dump());
}
} // namespace

class TestLineController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void grouping_data();
    void grouping();
    void unknownAreaKeepsSections();
    void languageChangeRenamesSections();
    void refresh_data();
    void refresh();
    void chooseLine_data();
    void chooseLine();
    void protocolCheck_data();
    void protocolCheck();
    void connectButton_data();
    void connectButton();
    void failedConfigurationToastsAndDisconnects_data();
    void failedConfigurationToastsAndDisconnects();
    void premiumLineForExpiredUserSendsNothing();
    void portOutsideRangeStartsNothing_data();
    void portOutsideRangeStartsNothing();
    void sweepSkipsEmptyAddressesAndNotifiesOnce();
    void sweepStartsOneTestOfTheRightKind();
    void sweepReachesSectionsAndSelection();

private:
    std::unique_ptr<ScriptedHttpServer> server;
    ControllerFixture fixture;
    // Made by the fixture in each init and dropped in cleanup.
    LineController* controller = nullptr;
};

// One server for the whole run: the backend client keeps its base address for the process.
void TestLineController::initTestCase() {
    server = std::make_unique<ScriptedHttpServer>();
}

void TestLineController::init() {
    server->requests.clear();
    fixture.start(server->base());
    // Any request nothing was pushed for gets code 1, so the constructor's refresh and stray calls
    // get an error answer.
    server->setFallback(ScriptedResponse::json(200, R"({"code":1,"msg":"not now"})"));
    fixture.useHttp(ControllerFixture::kQuickRetries);
    controller = fixture.makeLine();
    QTRY_COMPARE(controller->vpnStatus(), VeskCoreStatus::disconnected); // the start value
    QTRY_COMPARE(server->requests.size(), 1);                            // the constructor's refresh
    // Cleared after the refresh is seen, so no later check counts what the constructor did.
    fixture.presenter->calls.clear();
    server->requests.clear();
}

void TestLineController::cleanup() {
    fixture.dropControllers();
    fixture.core.reset(); // kills every core the test started
}

// user level, protocol type, lines (id:area:level:type:ping), expected sections
void TestLineController::grouping_data() {
    QTest::addColumn<qint64>("userLevel");
    QTest::addColumn<qint64>("protocol");
    QTest::addColumn<QList<VpnLine>>("lines");
    QTest::addColumn<QString>("expected");

    QTest::newRow("auto hides types 1, 2, 4; later type-0 lines stay out")
        << qint64(1) << qint64(0)
        << QList<VpnLine>{line(1, "us", 1, 0, 50), line(2, "us", 1, 1), line(3, "us", 1, 3, 40),
                          line(4, "us", 1, 0, 30), line(5, "auto", 0, 0)}
        << "us:4[1,3] auto:5[5]";
    QTest::newRow("tcp hides types 3 and 5")
        << qint64(1) << qint64(2)
        << QList<VpnLine>{line(1, "de", 1, 3), line(2, "de", 1, 1, 20), line(3, "de", 1, 5)} << "de:2[2]";
    QTest::newRow("level-3 area for a level-1 user: the last line heads")
        << qint64(1) << qint64(0)
        << QList<VpnLine>{line(1, "jp", 3, 3, 90), line(2, "jp", 3, 3, 10), line(3, "jp", 3, 3, 99)}
        << "jp:3[1,2,3]";
    QTest::newRow("a lower-level line after a level-3 header keeps the header")
        << qint64(1) << qint64(0)
        << QList<VpnLine>{line(1, "sg", 3, 3, 90), line(2, "sg", 1, 3, 80), line(3, "sg", 3, 3, 10)}
        << "sg:2[1,2,3]";
    QTest::newRow("level-2 user: the fastest line heads")
        << qint64(2) << qint64(0) << QList<VpnLine>{line(1, "jp", 1, 3, 90), line(2, "JP", 3, 3, 10)}
        << "JP:2[1,2]";
}

void TestLineController::grouping() {
    QFETCH(qint64, userLevel);
    QFETCH(qint64, protocol);
    QFETCH(QList<VpnLine>, lines);
    QFETCH(QString, expected);
    // Grouping reads the user level and protocol type from GlobalData, so they are set before
    // setList and initSection.
    GlobalData::appData().userData.level = userLevel;
    GlobalData::appData().protocol["type"] = protocol;
    controller->setList(lines);
    controller->initSection();
    QCOMPARE(describe(controller->sectionList()), expected);
    // The last section always carries a name, checked even when there is no auto section.
    QCOMPARE(controller->sectionList().constLast().name.isEmpty(), false);
    if (expected.contains("auto:"))
        QCOMPARE(controller->sectionList().constLast().name, QStringLiteral("Auto Select"));
}

void TestLineController::unknownAreaKeepsSections() {
    controller->setList({line(1, "us", 0, 0)});
    controller->initSection();
    QCOMPARE(controller->sectionList().first().name, QStringLiteral("United States"));
    controller->setList({line(2, "xx", 0, 0)});
    // An area the country table does not know makes initSection throw.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, controller->initSection());
    // The old sections survive the failure: they are replaced only when grouping succeeds.
    QCOMPARE(describe(controller->sectionList()), QStringLiteral("us:1[1]"));
}

// The sections keep their lines and open state; their names follow the new language.
void TestLineController::languageChangeRenamesSections() {
    // English first, so the switch to Hindi below is a real change.
    GlobalData::appData().currentLocale = QStringLiteral("en");
    controller->setList({line(1, "de", 0, 0), line(2, "de", 0, 0), line(3, "auto", 0, 0)});
    controller->initSection();
    QList<VpnLineSection> sections = controller->sectionList();
    sections[0].expand = true;
    // The expand flag is set on a copy and written back, then checked after the rename.
    controller->setSectionList(sections);
    auto* common = fixture.makeCommon();
    QSignalSpy updates(controller, &BaseController::updated);
    // The locale change reaches this controller through the common controller; initSection is not
    // called again here.
    common->setLocale(QStringLiteral("hi"));
    QCOMPARE(controller->sectionList().at(0).name, QStringLiteral("जर्मनी"));
    QVERIFY(controller->sectionList().at(0).expand);
    QCOMPARE(controller->sectionList().at(1).name, QStringLiteral("Auto Select"));
    // Same areas, headers and lines, in the same order as before.
    QCOMPARE(describe(controller->sectionList()), describe(sections));
    QVERIFY(!updates.isEmpty());
    common->setLocale(QStringLiteral("en"));
    QCOMPARE(controller->sectionList().at(0).name, QStringLiteral("Germany"));
}

void TestLineController::refresh_data() {
    QTest::addColumn<QList<VpnLine>>("before");
    QTest::addColumn<qint64>("selected");
    QTest::addColumn<QList<VpnLine>>("answer");
    QTest::addColumn<qint64>("expectedSelection");
    QTest::addColumn<qint64>("expectedSelectionPing");

    // Selection -1 matches nothing, so the placeholder line is selected first; refresh then takes
    // id 7, the first answer entry, with its default 10000.
    QTest::newRow("first run picks the first entry")
        << QList<VpnLine>{} << qint64(-1) << QList<VpnLine>{line(7, "us", 1, 0), line(8, "de", 1, 0)}
        << qint64(7) << qint64(10000);
    QTest::newRow("the selection carries over with its latency")
        << QList<VpnLine>{line(8, "de", 1, 0, 42)} << qint64(8)
        << QList<VpnLine>{line(7, "us", 1, 0), line(8, "gb", 2, 0)} << qint64(8) << qint64(42);
    QTest::newRow("an empty answer keeps the selection")
        << QList<VpnLine>{line(8, "de", 1, 0)} << qint64(8) << QList<VpnLine>{} << qint64(8) << qint64(10000);
}

void TestLineController::refresh() {
    QFETCH(QList<VpnLine>, before);
    QFETCH(qint64, selected);
    QFETCH(QList<VpnLine>, answer);
    QFETCH(qint64, expectedSelection);
    QFETCH(qint64, expectedSelectionPing);
    controller->setList(before);
    // Starts from the placeholder and switches to the listed line with the chosen id, if there is
    // one.
    VpnLine sel = AppData::placeholderLine();
    for (const auto& l : before)
        if (l.id == selected)
            sel = l;
    controller->setSelectLine(sel);
    // One scripted answer for the single list request refresh sends.
    server->push(ScriptedResponse::json(200, listAnswer(answer)));
    QCoro::waitFor(controller->refresh());
    QCOMPARE(controller->selectLine().id, expectedSelection);
    QCOMPARE(controller->selectLine().pingValue, expectedSelectionPing);
    QCOMPARE(controller->list().size(), answer.size());
    // Each answer line has its own area, so each line gives one section.
    QCOMPARE(controller->sectionList().size(), answer.isEmpty() ? 0 : answer.size());
    if (answer.size() == 2 && expectedSelection == 8)
        QCOMPARE(controller->selectLine().area, QStringLiteral("gb")); // the new entry, not the old one
}

// user level, line level: what a tap on the line does
void TestLineController::chooseLine_data() {
    QTest::addColumn<qint64>("userLevel");
    QTest::addColumn<qint64>("lineLevel");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("requested");
    // A level-1 user cannot pick a level-3 line: nothing is selected, no presenter call is made
    // and nothing is asked for.
    QTest::newRow("free user, level-3 line: purchase page only")
        << qint64(1) << qint64(3) << false << "" << false;
    // Level 0 selects the line but only opens the membership dialog.
    QTest::newRow("expired user: membership dialog")
        << qint64(0) << qint64(1) << true << "vipDialog" << false;
    QTest::newRow("member: back and connect") << qint64(1) << qint64(2) << true << "back" << true;
    // A level-2 user reaches level-3 lines.
    QTest::newRow("level-2 user, level-3 line") << qint64(2) << qint64(3) << true << "back" << true;
}

void TestLineController::chooseLine() {
    QFETCH(qint64, userLevel);
    QFETCH(qint64, lineLevel);
    QFETCH(bool, selected);
    QFETCH(QString, shown);
    QFETCH(bool, requested);
    GlobalData::appData().userData.level = userLevel;
    const VpnLine tapped = line(11, "jp", lineLevel, 0);
    controller->selectVpnLine(tapped);
    QCOMPARE(controller->selectLine().id == 11, selected);
    // value(0) reads an empty string when the presenter got no call, matching the empty
    // expectation.
    QCOMPARE(fixture.presenter->calls.value(0), shown);
    if (requested) {
        QCOMPARE(controller->vpnStatus(), VeskCoreStatus::connecting);
        QTRY_COMPARE(server->requests.size(), 1);
        // The configuration request goes to /vpn/line/config/v3 with the line's id and level, the
        // pc app type and type 0.
        QCOMPARE(server->requests.first().path, QByteArray("/vpn/line/config/v3"));
        QCOMPARE(server->requests.first().body, QByteArray(R"({"id":11,"level":)") +
                                                    QByteArray::number(lineLevel) +
                                                    R"(,"appType":"pc","type":0})");
    } else {
        QTest::qWait(20); // quiet period: no configuration is asked for
        QVERIFY(server->requests.isEmpty());
    }
}

void TestLineController::protocolCheck_data() {
    QTest::addColumn<qint64>("type");
    QTest::addColumn<VpnLine>("current");
    QTest::addColumn<QList<VpnLine>>("lines");
    QTest::addColumn<qint64>("expected");
    const QList<VpnLine> lines{line(1, "us", 1, 3), line(2, "de", 1, 1), line(3, "us", 1, 2),
                               line(4, "us", 2, 3)};
    QTest::newRow("fits: unchanged") << qint64(0) << line(1, "us", 1, 3) << lines << qint64(1);
    QTest::newRow("tcp: same level and area") << qint64(2) << line(1, "us", 1, 3) << lines << qint64(3);
    QTest::newRow("tcp: no fitting line of that level")
        << qint64(2) << line(4, "us", 2, 3) << lines << qint64(4);
    // No level-3 line exists, so the first listed line, id 1, is taken.
    QTest::newRow("no line of that level: the first")
        << qint64(2) << line(9, "us", 3, 3) << lines << qint64(1);
    QTest::newRow("empty list keeps the selection")
        << qint64(2) << line(9, "us", 3, 3) << QList<VpnLine>{} << qint64(9);
}

void TestLineController::protocolCheck() {
    QFETCH(qint64, type);
    QFETCH(VpnLine, current);
    QFETCH(QList<VpnLine>, lines);
    QFETCH(qint64, expected);
    controller->setList(lines);
    controller->setSelectLine(current);
    // The protocol arrives as JSON with a type and a title; only the type drives the choice of
    // line.
    controller->setProtocol(Json{{"type", type}, {"title", "x"}});
    QCOMPARE(controller->selectLine().id, expected);
    // The choice is written to GlobalData as well as held by the controller.
    QCOMPARE(GlobalData::appData().selectLine.id, expected);
    QCOMPARE(GlobalData::appData().protocol["type"], Json(type));
}

void TestLineController::connectButton_data() {
    QTest::addColumn<qint64>("userLevel");
    QTest::addColumn<qint64>("lineLevel");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("requested");
    // Level 0 gets the dialog even for a level-0 line, and nothing is sent.
    QTest::newRow("level 0: membership dialog, no request") << qint64(0) << qint64(0) << "vipDialog" << false;
    QTest::newRow("member: configuration request") << qint64(1) << qint64(2) << "" << true;
}

void TestLineController::connectButton() {
    QFETCH(qint64, userLevel);
    QFETCH(qint64, lineLevel);
    QFETCH(QString, shown);
    QFETCH(bool, requested);
    GlobalData::appData().userData.level = userLevel;
    controller->setSelectLine(line(3, "us", lineLevel, 0));
    server->push(ScriptedResponse::silent()); // the answer is still out when the button is pressed again
    controller->startOrStop();
    QCOMPARE(fixture.presenter->calls.value(0), shown);
    QTRY_COMPARE(server->requests.size(), requested ? 1 : 0);
    if (requested) {
        // Pressed again while connecting: the disconnect road.
        QCOMPARE(controller->vpnStatus(), VeskCoreStatus::connecting);
        // The second press takes the disconnect road without waiting for the silent answer.
        controller->startOrStop();
        QTRY_COMPARE(controller->vpnStatus(), VeskCoreStatus::disconnected);
    }
}

// the configuration request's answers (every attempt), the toast
void TestLineController::failedConfigurationToastsAndDisconnects_data() {
    QTest::addColumn<QList<ScriptedResponse>>("answers");
    QTest::addColumn<QString>("toast");
    // A non-zero code with a message toasts the server's text.
    QTest::newRow("the server's message")
        << QList<ScriptedResponse>{ScriptedResponse::json(200, R"({"code":7,"msg":"Line not found"})")}
        << "toast:Line not found";
    // With no message, the fixed "Connect Fail" text is toasted.
    QTest::newRow("an error without a message")
        << QList<ScriptedResponse>{ScriptedResponse::json(200, R"({"code":7})")} << "toast:Connect Fail";
    // Four closed connections, one per attempt.
    QTest::newRow("no answer, after the retries")
        << QList<ScriptedResponse>(4, ScriptedResponse::closed()) << "toast:Connect Fail";
}

void TestLineController::failedConfigurationToastsAndDisconnects() {
    QFETCH(QList<ScriptedResponse>, answers);
    QFETCH(QString, toast);
    GlobalData::appData().userData.level = 1;
    controller->setSelectLine(line(3, "us", 1, 0));
    QList<VeskCoreStatus> seen;
    connect(controller, &BaseController::updated, this, [&] {
        // Records each status once per change, so repeated notices of the same state collapse.
        if (seen.isEmpty() || seen.last() != controller->vpnStatus())
            seen << controller->vpnStatus();
    });
    server->push(answers);
    // start is awaited to its end, so the toast is there before the checks run.
    QCoro::waitFor(controller->start());
    QCOMPARE(fixture.presenter->calls, QStringList{toast});
    QTRY_COMPARE(controller->vpnStatus(), VeskCoreStatus::disconnected);
    // Connecting, then disconnecting, then disconnected: even a failed configuration goes through
    // disconnecting.
    QCOMPARE(seen, (QList<VeskCoreStatus>{VeskCoreStatus::connecting, VeskCoreStatus::disconnecting,
                                          VeskCoreStatus::disconnected}));
}

// A premium line for an expired user (the auto-connect road): the premium dialog, nothing sent.
void TestLineController::premiumLineForExpiredUserSendsNothing() {
    GlobalData::appData().userData.level = 0;
    // A level-2 line for a level-0 user leads to premiumDialog, while a level-1 line in chooseLine
    // leads to vipDialog.
    controller->setSelectLine(line(4, "us", 2, 0));
    // Cleared right before start, so only requests that start sends are counted.
    server->requests.clear();
    QCoro::waitFor(controller->start());
    // last(), so any presenter calls made before the dialog do not matter.
    QCOMPARE(fixture.presenter->calls.last(), QStringLiteral("premiumDialog"));
    QVERIFY(server->requests.isEmpty());
}

// Any digits are stored; connecting checks the range, so a port the core cannot listen on toasts
// and leaves the connection alone.
void TestLineController::portOutsideRangeStartsNothing_data() {
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("requested");
    QTest::newRow("99999") << "99999" << false;
    QTest::newRow("65536") << "65536" << false;
    // Zero is outside 1 to 65535.
    QTest::newRow("0") << "0" << false;
    // Too large for any integer type; rejected, not wrapped.
    QTest::newRow("digits beyond any integer") << "123456789012345678901" << false;
    // A leading space is not a digit, so the port is rejected.
    QTest::newRow("not digits") << " 1080" << false;
    QTest::newRow("65535") << "65535" << true;
    // Leading zeros read as 80, inside the range.
    QTest::newRow("leading zeros") << "0080" << true;
}

void TestLineController::portOutsideRangeStartsNothing() {
    QFETCH(QString, port);
    QFETCH(bool, requested);
    GlobalData::appData().userData.level = 1;
    controller->setSelectLine(line(3, "us", 1, 0));
    // Stored verbatim, valid or not, as the next check shows.
    controller->setProxyPort(port);
    QCOMPARE(GlobalData::appData().proxyPort, port);
    QList<VeskCoreStatus> seen;
    // Every notice's status is kept, so even a brief connecting state would be seen.
    connect(controller, &BaseController::updated, this, [&] { seen << controller->vpnStatus(); });
    server->requests.clear();
    QCoro::waitFor(controller->start());
    QCOMPARE(server->requests.size(), requested ? 1 : 0);
    const QString toast = QStringLiteral("toast:Invalid Port Number,please check");
    QCOMPARE(fixture.presenter->calls.contains(toast), !requested);
    if (!requested)
        QVERIFY(!seen.contains(VeskCoreStatus::connecting));
}

void TestLineController::sweepSkipsEmptyAddressesAndNotifiesOnce() {
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost));
    VpnLine reachable = line(1, "us", 1, 0, 10000, "127.0.0.1");
    reachable.connPort = listener.serverPort();
    VpnLine refused = line(2, "us", 1, 0, 10000, "127.0.0.1");
    refused.connPort = ScriptedHttpServer::closedPort();
    // No address means no test, so the 77 set here stays.
    const VpnLine untested = line(3, "us", 1, 0, 77, "");
    // A type-3 line is measured through the ping tool, not over TCP.
    const VpnLine icmp = line(4, "us", 1, 3, 10000, "127.0.0.1");
    CountingPing tool;
    const auto asked = tool.asked;
    TcpPingUtils::usePingTool(&tool);
    controller->setList({reachable, refused, untested, icmp});
    QSignalSpy updates(controller, &BaseController::updated);
    controller->ping();
    // One notice once the whole sweep is done, not one per line.
    QTRY_COMPARE(updates.size(), 1);
    QTest::qWait(50); // quiet period: no second notice
    QCOMPARE(updates.size(), 1);
    QVERIFY(controller->list()[0].pingValue < 10000);
    QCOMPARE(controller->list()[1].pingValue, 10000);
    QCOMPARE(controller->list()[2].pingValue, 77);
    // 31.7 from the ping tool, stored as 31.
    QCOMPARE(controller->list()[3].pingValue, 31);
    QCOMPARE(*asked, 1); // the ping tool for the type-3 line only
    // The local tool is destroyed when this function returns, so the fixture's tool is put back.
    TcpPingUtils::usePingTool(fixture.platform.ping.get());
}

void TestLineController::sweepStartsOneTestOfTheRightKind() {
    CountingListener tcp;
    CountingPing ping;
    const auto asked = ping.asked;
    TcpPingUtils::usePingTool(&ping);
    // Every line points at the listener, so a TCP test started for a type-3 line is counted too.
    QList<VpnLine> lines;
    for (qint64 id = 1; id <= 6; ++id) {
        // Odd ids are type 0 (TCP) and even ids type 3 (ping tool): three of each.
        VpnLine l = line(id, "us", 1, id % 2 ? 0 : 3, 10000, "127.0.0.1");
        l.connPort = tcp.server.serverPort();
        lines << l;
    }
    controller->setList(lines);
    QSignalSpy updates(controller, &BaseController::updated);
    controller->ping();
    QTRY_COMPARE(updates.size(), 1);
    // Three accepted connections: only the type-0 lines got a TCP test.
    QTRY_COMPARE(tcp.accepted, 3); // the listener takes the connections in on its own turns
    QTest::qWait(100);             // quiet period: no stray test
    // Restored before the checks, so a failing check cannot leave the sweep pointing at this local
    // tool.
    TcpPingUtils::usePingTool(fixture.platform.ping.get());
    // Three ping-tool calls: only the type-3 lines used the tool.
    QCOMPARE(*asked, 3);
    QCOMPARE(tcp.accepted, 3);
    for (const VpnLine& l : controller->list()) {
        if (l.type == 3)
            QCOMPARE(l.pingValue, 31);
        else
            QVERIFY(l.pingValue < 10000);
    }
}

void TestLineController::sweepReachesSectionsAndSelection() {
    CountingPing ping;
    TcpPingUtils::usePingTool(&ping);
    GlobalData::appData().userData.level = 1;
    const QList<VpnLine> lines{line(1, "us", 1, 3, 10000, "127.0.0.1"),
                               line(2, "us", 1, 3, 10000, "127.0.0.1"),
                               line(3, "jp", 1, 3, 10000, "127.0.0.1")};
    controller->setList(lines);
    controller->setSelectLine(lines[1]);
    controller->initSection();
    // Before the sweep, the section minimum is still the default 10000.
    QCOMPARE(controller->sectionList().first().minPing, 10000);
    QSignalSpy updates(controller, &BaseController::updated);
    controller->ping();
    QTRY_COMPARE(updates.size(), 1);
    TcpPingUtils::usePingTool(fixture.platform.ping.get());
    for (const VpnLineSection& s : controller->sectionList()) {
        // The sweep writes its results into section headers, their minimums and their lines, not
        // just into list().
        QCOMPARE(s.header.pingValue, 31);
        QCOMPARE(s.minPing, 31);
        for (const VpnLine& l : s.lines)
            QCOMPARE(l.pingValue, 31);
    }
    QCOMPARE(controller->selectLine().pingValue, 31);
}

QTEST_GUILESS_MAIN(TestLineController)
#include "test_line_controller.moc"
