#pragma once

#include "bean/traffic.h"
#include "bean/vpn_line_section.h"
#include "channel/vesk_core_status.h"
#include "controller/base_controller.h"
#include "controller/line_connection.h"
#include "controller/line_sections.h"
#include "controller/rule_files.h"
#include "generated/json/base/json_convert_content.h"
#include "model/vpn_line_list.h"

#include <QNetworkReply>

#include <qcoro/qcorotask.h>

class AppApi;
class LatencySweep;
class Presenter;
class TrafficMonitor;
class VeskCoreClient;

// The connection engine the pages see: the line list and its grouping, the chosen line, latency
// tests, connecting and disconnecting, and the traffic rates. Each of those is a part of its own;
// this class owns them, keeps the persisted settings and notifies the views. The backend API and the
// core client are handed in and outlive it.
class LineController : public BaseController {
    Q_OBJECT
public:
    LineController(Presenter& presenter, AppApi& api, VeskCoreClient& core, QObject* parent = nullptr);
    ~LineController() override;

    // Fields. The chosen line, the line list and the protocol are AppData's own objects.
    const QList<VpnLineSection>& sectionList() const { return m_sections.list(); }
    bool isFirstLoad() const { return m_isFirstLoad; }
    const QString& proxyPort() const { return m_connection->proxyPort(); }
    const Traffic& traffic() const { return m_traffic; }
    QNetworkReply* trafficStream() const;
    const VpnLine& selectLine() const;
    const QList<VpnLine>& list() const;
    VeskCoreStatus vpnStatus() const { return m_connection->status(); }
    bool trafficStarted() const;
    const Json& protocol() const;
    const QList<SrsRow>& srsList() const { return m_rules.rows(); }
    qint64 bypasserType() const { return m_bypasserType; }
    QString srsDirectory() const { return m_rules.directory(); }

    // Setters: persisted ones store into AppData and save the whole record, then notify.
    void setList(QList<VpnLine> lines);
    void setSelectLine(const VpnLine& line);
    void setProxyPort(const QString& port);
    void setProtocol(const Json& protocol);
    void setBypasserType(qint64 type);
    void setVpnStatus(VeskCoreStatus status);
    void setTraffic(const Traffic& traffic);
    void setSectionList(QList<VpnLineSection> sections);

    // Starts a line-list refresh and returns at once.
    void getData();
    QCoro::Task<> refresh();
    // Rebuilds the sections; throws std::runtime_error for an area with no country.
    void initSection();
    // Names the sections again in the current language; their lines and open sections stay.
    void renameSections();
    void selectVpnLine(const VpnLine& line);
    void selectLineCheck(qint64 type);

    // Latency sweep: starts every test at once and notifies once when all have ended.
    void ping();

    void startOrStop();
    QCoro::Task<> start();
    void stop();

    // One or more ASCII digits and nothing else, any length (the settings page takes such a text as typed).
    static bool isPortText(const QString& text) { return LineConnection::isPortText(text); }
    // A port the core can listen on: decimal digits for 1 to 65535 (leading zeros allowed).
    static bool isListenablePort(const QString& port) { return LineConnection::isListenablePort(port); }

    // The display name of an area ("Auto Select" for "auto").
    static QString areaName(const QString& area) { return LineSections::areaName(area); }

Q_SIGNALS:
    // A line above the account's level was chosen: the purchase is offered instead.
    void rechargeRequested();

private:
    static qint64 userLevel();

    Presenter& m_presenter;
    AppApi& m_api;
    RuleFiles m_rules;
    LineSections m_sections;
    LineConnection* m_connection;
    TrafficMonitor* m_trafficMonitor;
    LatencySweep* m_sweep;
    bool m_isFirstLoad = true;
    Traffic m_traffic;
    qint64 m_bypasserType = 0;
};
