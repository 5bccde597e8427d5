#pragma once

#include "bean/traffic.h"
#include "bean/vpn_line_section.h"
#include "channel/vesk_core_status.h"
#include "controller/base_controller.h"
#include "controller/rule_sets.h"
#include "generated/json/base/json_convert_content.h"
#include "model/vpn_line_list.h"

#include <QNetworkReply>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <memory>

class QNetworkAccessManager;

// The connection engine's state: the line list and its grouping, the chosen line, latency tests,
// connecting and disconnecting, and the traffic rates.
class LineController : public BaseController {
    Q_OBJECT
public:
    explicit LineController(QObject* parent = nullptr);
    ~LineController() override;

    // Fields. The chosen line, the line list and the protocol are AppData's own objects.
    const QList<VpnLineSection>& sectionList() const { return m_sectionList; }
    bool isFirstLoad() const { return m_isFirstLoad; }
    const QString& proxyPort() const { return m_proxyPort; }
    const Traffic& traffic() const { return m_traffic; }
    QNetworkReply* trafficStream() const { return m_trafficStream; }
    const VpnLine& selectLine() const;
    const QList<VpnLine>& list() const;
    VeskCoreStatus vpnStatus() const { return m_vpnStatus; }
    bool trafficStarted() const { return m_trafficStarted; }
    const Json& protocol() const;
    const QList<SrsRow>& srsList() const { return m_srsList; }
    qint64 bypasserType() const { return m_bypasserType; }
    QString srsDirectory() const { return m_srsDirectory; }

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

    // The core configuration rewritten for the user's split-tunnelling choices.
    QString handleConfig(const QString& text) const;
    QCoro::Task<> initSrs();

    void startOrStop();
    QCoro::Task<> start();
    void stop();
    void initEvent();
    void showVipDialog();

    QCoro::Task<> loadTraffic();
    QCoro::Task<QNetworkReply*> getTraffic();

    // One or more ASCII digits and nothing else, any length (the settings page takes such a text as typed).
    static bool isPortText(const QString& text);
    // A port the core can listen on: decimal digits for 1 to 65535 (leading zeros allowed).
    static bool isListenablePort(const QString& port);

    // The display name of an area ("Auto Select" for "auto").
    static QString areaName(const QString& area);

private:
    static qint64 userLevel();
    static bool fits(const VpnLine& line, qint64 type);
    void forgetTraffic();
    void onStatus(VeskCoreStatus status);
    void readTrafficChunk(QNetworkReply* reply);
    // The sections and the selection hold copies of the list's lines: a finished sweep brings the
    // measured latencies into them, so rows, headers and the current server show this sweep.
    void carrySweepResults();
    QCoro::Task<> openTrafficStream(int attempt);
    static constexpr int kTrafficRetries = 20;
    static constexpr int kTrafficRetryMs = 250;

    QList<VpnLineSection> m_sectionList;
    bool m_isFirstLoad = true;
    QString m_proxyPort;
    Traffic m_traffic;
    QPointer<QNetworkReply> m_trafficStream;
    VeskCoreStatus m_vpnStatus = VeskCoreStatus::none;
    bool m_trafficStarted = false;
    QString m_srsDirectory;
    QList<SrsRow> m_srsList;
    qint64 m_bypasserType = 0;

    quint64 m_sweep = 0; // a newer list makes the results of older sweeps stale
    // For each section, the list indices its header and its lines were copied from.
    struct SectionSource {
        int header = -1;
        QList<int> lines;
    };
    QList<SectionSource> m_sectionSources;
    std::unique_ptr<QNetworkAccessManager> m_trafficHttp;
};
