/*
 * Acts as the pages' single front over the line list and selection, the connection, the latency
 * sweep and the traffic monitor. The constructor routes the parts' signals into update, starts
 * loading the rule files and a first list refresh, and reads the core's current state. refresh
 * replaces the list, carries latencies and the selection over by id, and auto-connects once, on
 * the first load. Persisted values live in the global AppData, and each persisted setter saves the
 * whole record before notifying.
 */
#include "controller/line_controller.h"

#include "channel/vesk_core_client.h"
#include "common/detached.h"
#include "common/global_data.h"
#include "controller/latency_sweep.h"
#include "controller/line_log.h"
#include "controller/presenter.h"
#include "controller/traffic_monitor.h"
#include "http/app_api.h"

#include <QPointer>

Q_LOGGING_CATEGORY(lcLine, "vesk.line")

LineController::LineController(Presenter& presenter, AppApi& api, VeskCoreClient& core, QObject* parent)
    : BaseController(parent)
    , m_presenter(presenter)
    , m_api(api)
    , m_connection(new LineConnection(presenter, api, core, m_rules, GlobalData::appData().proxyPort, this))
    , m_trafficMonitor(new TrafficMonitor([this] { return vpnStatus(); }, this))
    , m_sweep(new LatencySweep(this))
    , m_bypasserType(GlobalData::appData().bypasserType) {
    // Every status change notifies the views, and states reported by the core also drive the
    // traffic monitor.
    connect(m_connection, &LineConnection::statusChanged, this, &BaseController::update);
    connect(m_connection, &LineConnection::coreStatus, m_trafficMonitor, &TrafficMonitor::follow);
    connect(m_trafficMonitor, &TrafficMonitor::reported, this, &LineController::setTraffic);
    // Only a run with no later one carries its results into the sections; the views are notified
    // either way.
    connect(m_sweep, &LatencySweep::ended, this, [this](bool current) {
        if (current)
            m_sections.carrySweepResults(list(), GlobalData::appData().selectLine);
        update();
    });
    // The rule files load in the background. m_rules is declared before m_connection, so it is
    // already constructed when the connection is given a reference to it.
    runDetached(m_rules.init(), lcLine(), "rule-set files");
    getData();
    // Connected before the current state is asked for, so a change reported while that question is
    // out still reaches the connection.
    connect(core.onStateChanged(), &VeskCoreStatusStream::stateChanged, m_connection,
            &LineConnection::onStatus);
    runDetached(
        [](QPointer<LineConnection> connection, const VeskCoreClient& core) -> QCoro::Task<> {
            const VeskCoreStatus state = co_await core.currentState();
            if (connection)
                connection->onStatus(state);
        }(m_connection, core),
        lcLine(), "core state");
}

LineController::~LineController() = default;

QNetworkReply* LineController::trafficStream() const {
    return m_trafficMonitor->stream();
}

bool LineController::trafficStarted() const {
    return m_trafficMonitor->started();
}

const VpnLine& LineController::selectLine() const {
    return GlobalData::appData().selectLine;
}

const QList<VpnLine>& LineController::list() const {
    return GlobalData::appData().lineList;
}

const Json& LineController::protocol() const {
    return GlobalData::appData().protocol;
}

void LineController::setList(QList<VpnLine> lines) {
    GlobalData::appData().lineList = std::move(lines);
    GlobalData::saveAppData();
    update();
}

void LineController::setSelectLine(const VpnLine& line) {
    GlobalData::appData().selectLine = line;
    GlobalData::saveAppData();
    update();
}

void LineController::setProxyPort(const QString& port) {
    m_connection->setProxyPort(port);
    GlobalData::appData().proxyPort = port;
    GlobalData::saveAppData();
    update();
}

void LineController::setProtocol(const Json& protocol) {
    GlobalData::appData().protocol = protocol;
    GlobalData::saveAppData();
    // The new protocol may not suit the chosen line, so a replacement is chosen when LineSections
    // offers one.
    selectLineCheck(LineSections::protocolType(protocol));
    update();
}

void LineController::setBypasserType(qint64 type) {
    m_bypasserType = type;
    GlobalData::appData().bypasserType = type;
    GlobalData::saveAppData();
    update();
}

void LineController::setVpnStatus(VeskCoreStatus status) {
    m_connection->setStatus(status); // notifies
}

void LineController::setTraffic(const Traffic& traffic) {
    m_traffic = traffic;
    update();
}

void LineController::setSectionList(QList<VpnLineSection> sections) {
    m_sections.set(std::move(sections));
    update();
}

qint64 LineController::userLevel() {
    return GlobalData::appData().userData.level;
}

// Returns at once; refresh logs its own failures, and the caller gets no result.
void LineController::getData() {
    runDetached(refresh(), lcLine(), "line list refresh");
}

QCoro::Task<> LineController::refresh() {
    QPointer<LineController> self(this);
    try {
        const VpnLineList answer = co_await m_api.getLineList(Json::object());
        if (!self)
            co_return;
        QList<VpnLine> fresh = answer.list;
        bool matched = false;
        const qint64 selectedId = selectLine().id;
        const QList<VpnLine>& old = list();
        for (VpnLine& e : fresh) {
            if (e.id == selectedId) {
                // At this point e does not yet have the carried latency.
                setSelectLine(e);
                matched = true;
            }
            for (const VpnLine& o : old) {
                if (o.id == e.id) {
                    e.pingValue = o.pingValue;
                    break;
                }
            }
        }
        // The selection takes over the carried latency too.
        for (const VpnLine& e : fresh)
            if (matched && e.id == selectedId)
                GlobalData::appData().selectLine = e;
        if (!matched && !fresh.isEmpty())
            setSelectLine(fresh.first());
        setList(std::move(fresh));
        // Auto-connect is tried only after the first successful refresh, never after later ones.
        if (m_isFirstLoad) {
            m_isFirstLoad = false;
            if (GlobalData::appData().autoConnect)
                runDetached(start(), lcLine(), "auto-connect");
        }
        initSection();
        if (vpnStatus() != VeskCoreStatus::connected)
            ping();
    } catch (const std::exception& e) {
        qCInfo(lcLine).noquote() << "line list refresh failed:" << QString::fromUtf8(e.what());
    }
}

void LineController::renameSections() {
    setSectionList(m_sections.renamed());
}

void LineController::initSection() {
    m_sections.rebuild(list(), LineSections::protocolType(protocol()), userLevel());
    update();
}

void LineController::selectVpnLine(const VpnLine& line) {
    // A level-3 line needs user level 2 or more; below that, the purchase is offered and the
    // selection is left unchanged.
    if (userLevel() < 2 && line.level == 3) {
        Q_EMIT rechargeRequested();
        return;
    }
    // The choice is stored before the next level check, so a user below level 1 still has it
    // selected when the VIP dialog appears.
    GlobalData::appData().selectLine = line;
    GlobalData::saveAppData();
    update();
    if (userLevel() < 1) {
        m_presenter.showVipDialog();
        return;
    }
    // Leaves the current page, then connects without waiting for the result.
    m_presenter.navigateBack();
    runDetached(start(), lcLine(), "connect");
}

void LineController::selectLineCheck(qint64 type) {
    const std::optional<VpnLine> choice = LineSections::replacementFor(selectLine(), list(), type);
    // With no replacement, the current line stays selected.
    if (!choice)
        return;
    GlobalData::appData().selectLine = *choice;
    GlobalData::saveAppData();
    update();
}

void LineController::ping() {
    m_sweep->run();
}

void LineController::startOrStop() {
    m_connection->startOrStop();
}

QCoro::Task<> LineController::start() {
    return m_connection->start();
}

void LineController::stop() {
    m_connection->stop();
}
