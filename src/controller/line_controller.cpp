#include "controller/line_controller.h"

#include "channel/vesk_core_client.h"
#include "common/const.h"
#include "common/detached.h"
#include "common/global_data.h"
#include "common/instance_registry.h"
#include "controller/presenter.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "http/app_api.h"
#include "platform/country_table.h"
#include "platform/memory_trim.h"
#include "platform/network_info.h"
#include "utils/encrypt_utils.h"
#include "utils/tcp_ping_utils.h"

#include <QDir>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

#include <qcoro/qcoronetworkreply.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcLine, "vesk.line")


LineController::LineController(QObject* parent)
    : BaseController(parent)
    , m_proxyPort(GlobalData::appData().proxyPort)
    , m_srsList(RuleSets::table())
    , m_bypasserType(GlobalData::appData().bypasserType)
    , m_trafficHttp(std::make_unique<QNetworkAccessManager>())
{
    m_trafficHttp->setProxy(QNetworkProxy::NoProxy); // the stream is local; never through a proxy
    runDetached(initSrs(), lcLine(), "rule-set files");
    getData();
    initEvent();
    [](QPointer<LineController> self) -> QCoro::Task<> {
        const VeskCoreStatus state = co_await VeskCoreClient::currentState();
        if (self)
            self->onStatus(state);
    }(this);
}

LineController::~LineController() = default;

const VpnLine& LineController::selectLine() const
{
    return GlobalData::appData().selectLine;
}

const QList<VpnLine>& LineController::list() const
{
    return GlobalData::appData().lineList;
}

const Json& LineController::protocol() const
{
    return GlobalData::appData().protocol;
}

void LineController::setList(QList<VpnLine> lines)
{
    GlobalData::appData().lineList = std::move(lines);
    GlobalData::saveAppData();
    update();
}

void LineController::setSelectLine(const VpnLine& line)
{
    GlobalData::appData().selectLine = line;
    GlobalData::saveAppData();
    update();
}

void LineController::setProxyPort(const QString& port)
{
    m_proxyPort = port;
    GlobalData::appData().proxyPort = port;
    GlobalData::saveAppData();
    update();
}

void LineController::setProtocol(const Json& protocol)
{
    GlobalData::appData().protocol = protocol;
    GlobalData::saveAppData();
    selectLineCheck(jsonConvert().convert<qint64>(protocol.value("type", Json())).value_or(0));
    update();
}

void LineController::setBypasserType(qint64 type)
{
    m_bypasserType = type;
    GlobalData::appData().bypasserType = type;
    GlobalData::saveAppData();
    update();
}

void LineController::setVpnStatus(VeskCoreStatus status)
{
    m_vpnStatus = status;
    update();
}

void LineController::setTraffic(const Traffic& traffic)
{
    m_traffic = traffic;
    update();
}

void LineController::setSectionList(QList<VpnLineSection> sections)
{
    m_sectionList = std::move(sections);
    update();
}

qint64 LineController::userLevel()
{
    return GlobalData::appData().userData.level;
}

void LineController::getData()
{
    runDetached(refresh(), lcLine(), "line list refresh");
}

QCoro::Task<> LineController::refresh()
{
    QPointer<LineController> self(this);
    try {
        const VpnLineList answer = co_await AppApi::getLineList(Json::object());
        if (!self)
            co_return;
        QList<VpnLine> fresh = answer.list;
        bool matched = false;
        const qint64 selectedId = selectLine().id;
        const QList<VpnLine>& old = list();
        for (VpnLine& e : fresh) {
            if (e.id == selectedId) {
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
        if (m_isFirstLoad) {
            m_isFirstLoad = false;
            if (GlobalData::appData().autoConnect)
                runDetached(start(), lcLine(), "auto-connect");
        }
        initSection();
        if (m_vpnStatus != VeskCoreStatus::connected)
            ping();
    } catch (const std::exception& e) {
        qCInfo(lcLine).noquote() << "line list refresh failed:" << QString::fromUtf8(e.what());
    }
}

QString LineController::areaName(const QString& area)
{
    if (area == QLatin1String("auto"))
        return QStringLiteral("Auto Select");
    const auto name = CountryTable::name(area.toUpper(), GlobalData::appData().currentLocale);
    if (!name)
        throw std::runtime_error("No country for the area \"" + area.toStdString() + "\"");
    return *name;
}

void LineController::renameSections()
{
    QList<VpnLineSection> sections = m_sectionList;
    for (VpnLineSection& section : sections) {
        try {
            section.name = areaName(section.header.area);
        } catch (const std::runtime_error&) {
            // not grouped here (set from outside): the name stays as it was
        }
    }
    setSectionList(std::move(sections));
}

void LineController::initSection()
{
    QList<VpnLineSection> sections;
    QList<SectionSource> sources;
    const qint64 t = jsonConvert().convert<qint64>(protocol().value("type", Json())).value_or(0);
    const qint64 level = userLevel();
    const QList<VpnLine>& lines = list();
    for (int i = 0; i < lines.size(); ++i) {
        const VpnLine& line = lines[i];
        if (t == 0 || t == 1) {
            if (line.type == 1 || line.type == 2 || line.type == 4)
                continue;
        } else if (line.type == 3 || line.type == 5) {
            continue;
        }
        qsizetype group = -1;
        for (qsizetype g = 0; g < sections.size(); ++g) {
            if (sections[g].header.area.toUpper() == line.area.toUpper()) {
                group = g;
                break;
            }
        }
        if (group >= 0) {
            VpnLineSection& s = sections[group];
            SectionSource& source = sources[group];
            const bool mayHead = line.level < 3 || (line.level == 3 && level >= 2);
            if (line.pingValue < s.minPing && mayHead) {
                s.header = line;
                s.minPing = line.pingValue;
                source.header = i;
            }
            if (s.header.level == 3 && level < 2) {
                s.header = line;
                s.minPing = line.pingValue;
                source.header = i;
            }
            if (line.type != 0) {
                s.lines.push_back(line);
                source.lines.push_back(i);
            }
        } else {
            VpnLineSection s;
            s.minPing = line.pingValue;
            s.lines = {line};
            s.header = line;
            s.name = areaName(line.area);
            sections.push_back(std::move(s));
            sources.push_back({i, {i}});
        }
    }
    m_sectionSources = std::move(sources);
    setSectionList(std::move(sections));
}

void LineController::carrySweepResults() {
    const QList<VpnLine>& lines = list();
    const auto carry = [&lines](VpnLine& copy, int index) {
        if (index >= 0 && index < lines.size() && lines[index].id == copy.id)
            copy.pingValue = lines[index].pingValue;
    };
    // Sections replaced from outside with another shape keep what they hold.
    if (m_sectionSources.size() == m_sectionList.size()) {
        for (qsizetype g = 0; g < m_sectionList.size(); ++g) {
            VpnLineSection& s = m_sectionList[g];
            const SectionSource& source = m_sectionSources[g];
            carry(s.header, source.header);
            s.minPing = s.header.pingValue;
            if (source.lines.size() == s.lines.size())
                for (qsizetype k = 0; k < s.lines.size(); ++k)
                    carry(s.lines[k], source.lines[k]);
        }
    }
    // The selection is the list's entry of its id (the later one of two, as a refresh chooses).
    VpnLine& selected = GlobalData::appData().selectLine;
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (lines[i].id == selected.id) {
            selected.pingValue = lines[i].pingValue;
            break;
        }
    }
}

void LineController::selectVpnLine(const VpnLine& line)
{
    if (userLevel() < 2 && line.level == 3) {
        if (auto* user = InstanceRegistry::find<UserController>())
            user->toRecharge();
        return;
    }
    GlobalData::appData().selectLine = line;
    GlobalData::saveAppData();
    update();
    if (userLevel() < 1) {
        showVipDialog();
        return;
    }
    Presenter::instance().navigateBack();
    runDetached(start(), lcLine(), "connect");
}

bool LineController::fits(const VpnLine& line, qint64 type)
{
    if (type == 0 || type == 1)
        return line.type == 0 || line.type == 3 || line.type == 5;
    return line.type == 0 || line.type == 1 || line.type == 2 || line.type == 4;
}

void LineController::selectLineCheck(qint64 type)
{
    const VpnLine current = selectLine();
    if (fits(current, type))
        return;
    // With no list the selection did not come from one: keep it.
    if (list().isEmpty())
        return;
    QList<VpnLine> sameLevel;
    for (const VpnLine& l : list())
        if (l.level == current.level)
            sameLevel.push_back(l);
    VpnLine choice;
    if (sameLevel.isEmpty()) {
        choice = list().first();
    } else {
        QList<VpnLine> fitting;
        for (const VpnLine& l : sameLevel)
            if (fits(l, type))
                fitting.push_back(l);
        if (fitting.isEmpty()) {
            choice = sameLevel.first();
        } else {
            choice = fitting.first();
            for (const VpnLine& l : fitting) {
                if (l.area == current.area) {
                    choice = l;
                    break;
                }
            }
        }
    }
    GlobalData::appData().selectLine = choice;
    GlobalData::saveAppData();
    update();
}

void LineController::ping()
{
    const quint64 sweep = ++m_sweep;
    QList<int> tested;
    for (int i = 0; i < list().size(); ++i)
        if (!list()[i].connAddress.isEmpty())
            tested.push_back(i);
    if (tested.isEmpty())
        return;
    auto remaining = std::make_shared<int>(static_cast<int>(tested.size()));
    QPointer<LineController> self(this);
    for (int i : tested) {
        const VpnLine line = list()[i];
        [](QPointer<LineController> self, quint64 sweep, int index, VpnLine line,
           std::shared_ptr<int> remaining) -> QCoro::Task<> {
            std::optional<qint64> value;
            try {
                // Statements, not a conditional: g++ 12 would start both measurements.
                if (line.type == 3)
                    value = co_await TcpPingUtils::icmpPing(line.connAddress);
                else
                    value = co_await TcpPingUtils::ping(line.connAddress, line.connPort);
            } catch (const std::exception& e) {
                qCDebug(lcLine) << "latency test failed:" << e.what();
            }
            if (!self)
                co_return;
            // A newer list holds other line objects: results of an older sweep no longer land anywhere.
            QList<VpnLine>& lines = GlobalData::appData().lineList;
            if (value && sweep == self->m_sweep && index < lines.size() && lines[index].id == line.id)
                lines[index].pingValue = *value;
            if (--*remaining == 0) {
                if (sweep == self->m_sweep)
                    self->carrySweepResults();
                self->update();
                QTimer::singleShot(0, self, &releaseFreedMemory); // the sweep's sockets are gone
            }
        }(self, sweep, i, line, remaining);
    }
}

QString LineController::handleConfig(const QString& text) const
{
    return RuleSets::rewriteConfig(text, GlobalData::appData(), m_srsDirectory);
}

QCoro::Task<> LineController::initSrs()
{
    m_srsDirectory = VeskVPNConst::appSupportPath();
    RuleSets::copyAssets(QDir(Paths::assets()).filePath(QStringLiteral("core/srs")), m_srsDirectory);
    co_return;
}

void LineController::startOrStop()
{
    if (m_vpnStatus == VeskCoreStatus::disconnected || m_vpnStatus == VeskCoreStatus::none ||
        m_vpnStatus == VeskCoreStatus::connectError) {
        if (userLevel() < 1)
            showVipDialog();
        else
            runDetached(start(), lcLine(), "connect");
        return;
    }
    stop();
}

QCoro::Task<> LineController::start()
{
    QPointer<LineController> self(this);
    const VpnLine line = selectLine();
    if (line.level > 1 && userLevel() < 1) {
        Presenter::instance().showPremiumDialog();
        co_return;
    }
    // The settings page stores any digits; a core told to listen outside 1-65535 would only fail.
    if (!isListenablePort(m_proxyPort)) {
        qCWarning(lcLine).noquote() << "not connecting: proxy port out of range:" << m_proxyPort;
        Presenter::instance().showToast(S::current().invalidPortNumberpleaseCheck());
        co_return;
    }
    setVpnStatus(VeskCoreStatus::connecting);
    try {
        Json body = Json::object();
        body["id"] = line.id;
        body["level"] = line.level;
        body["appType"] = "pc";
        body["type"] = jsonConvert().convert<qint64>(protocol().value("type", Json())).value_or(0);
        const LineConfigData answer = co_await AppApi::getLineConfig(body);
        if (!self)
            co_return;
        QString config = EncryptUtils::aesDecrypt(answer.configData);
        // As a number: the port is stored as typed, and "0080" in a JSON text is no number.
        config.replace(QStringLiteral("VESK_LOCAL_LISTEN_PORT"), QString::number(m_proxyPort.toUInt()));
        config = handleConfig(config);
        [](QString config) -> QCoro::Task<> {
            try {
                co_await VeskCoreClient::startVPN(config);
            } catch (const std::exception& e) {
                qCWarning(lcLine).noquote() << "unhandled error while starting the core:" << e.what();
            }
        }(config);
    } catch (const std::exception& e) {
        // An empty text (no answer at all) still tells the user: the presenter says "Connect Fail".
        Presenter::instance().showToast(QString::fromUtf8(e.what()));
        if (self)
            self->stop();
    }
}

bool LineController::isPortText(const QString& text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool LineController::isListenablePort(const QString& port)
{
    if (!isPortText(port))
        return false;
    bool ok = false;
    const uint value = port.toUInt(&ok);
    return ok && value >= 1 && value <= 65535;
}

void LineController::stop()
{
    // The status follows the stream. A stop that fails (the proxy reset refused) has ended the core
    // already but announces no end: the controller ends at `disconnected` itself, and the manager
    // stays for the next stop to try the reset again.
    [](QPointer<LineController> self) -> QCoro::Task<> {
        bool failed = false;
        try {
            co_await VeskCoreClient::stopVPN();
        } catch (const std::exception& e) {
            qCWarning(lcLine).noquote() << "disconnect failed:" << e.what();
            failed = true;
        }
        if (!failed)
            co_return;
        co_await VeskCoreClient::onStateChanged()->delivered(); // after `disconnecting`
        if (self)
            self->onStatus(VeskCoreStatus::disconnected);
    }(this);
}

void LineController::initEvent()
{
    connect(VeskCoreClient::onStateChanged(), &VeskCoreStatusStream::stateChanged, this,
            &LineController::onStatus);
}

void LineController::onStatus(VeskCoreStatus status)
{
    setVpnStatus(status);
    if (status == VeskCoreStatus::connected)
        runDetached(loadTraffic(), lcLine(), "traffic");
    else
        forgetTraffic();
}

void LineController::forgetTraffic()
{
    m_trafficStream.clear();
    m_trafficStarted = false;
}

void LineController::showVipDialog()
{
    Presenter::instance().showVipDialog();
}

QCoro::Task<> LineController::loadTraffic()
{
    if (m_vpnStatus != VeskCoreStatus::connected || m_trafficStarted)
        co_return;
    m_trafficStarted = true; // before the first await: two calls in one turn open one stream
    co_await openTrafficStream(0);
}

// "connected" is announced as soon as the core process starts, often before it listens on the
// statistics port: a refused stream that has delivered nothing is asked for again, a few times,
// while this connection lasts.
QCoro::Task<> LineController::openTrafficStream(int attempt)
{
    QPointer<LineController> self(this);
    try {
        QNetworkReply* reply = co_await getTraffic();
        if (!self || !reply)
            co_return;
        m_trafficStream = reply;
        auto delivered = std::make_shared<bool>(false);
        connect(reply, &QIODevice::readyRead, this, [this, reply, delivered] {
            *delivered = true;
            readTrafficChunk(reply);
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply, delivered, attempt] {
            reply->deleteLater();
            const bool current = m_trafficStream == reply;
            if (reply->error() == QNetworkReply::ConnectionRefusedError && !*delivered && current &&
                m_vpnStatus == VeskCoreStatus::connected && attempt < kTrafficRetries) {
                QTimer::singleShot(kTrafficRetryMs, this, [this, reply, attempt] {
                    if (m_trafficStarted && m_vpnStatus == VeskCoreStatus::connected && m_trafficStream == nullptr)
                        openTrafficStream(attempt + 1);
                });
                m_trafficStream.clear();
                return;
            }
            if (reply->error() != QNetworkReply::NoError)
                qCWarning(lcLine).noquote() << "get traffic err: " + reply->errorString();
            else
                qCInfo(lcLine).noquote() << "get traffic Donw";
        });
    } catch (const std::exception&) {
        // Nothing answers on the port: the figures stay.
    }
}

void LineController::readTrafficChunk(QNetworkReply* reply)
{
    const QByteArray chunk = reply->readAll();
    if (chunk.trimmed().isEmpty())
        return;
    try {
        setTraffic(Traffic::fromReport(chunk));
    } catch (const std::exception& e) {
        qCDebug(lcLine) << "traffic report dropped:" << e.what();
    }
}

QCoro::Task<QNetworkReply*> LineController::getTraffic()
{
    qCInfo(lcLine).noquote() << "getTraffic>>>>>>>";
    const QString host = wifiIpv4Address().value_or(QStringLiteral("127.0.0.1"));
    const QString address = QStringLiteral("http://%1:9090/traffic").arg(host);
    qCInfo(lcLine).noquote() << "traffic ip: " + address;
    QNetworkRequest request{QUrl(address)};
    request.setRawHeader("Content-Type", "application/json; charset=UTF-8");
    QNetworkReply* reply = m_trafficHttp->get(request);
    co_return reply;
}
