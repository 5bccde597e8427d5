#include "controller/line_connection.h"

#include "channel/vesk_core_client.h"
#include "common/detached.h"
#include "common/global_data.h"
#include "controller/line_log.h"
#include "controller/line_sections.h"
#include "controller/presenter.h"
#include "controller/rule_files.h"
#include "generated/l10n/l10n.h"
#include "http/app_api.h"
#include "utils/encrypt_utils.h"

#include <QPointer>

#include <algorithm>

namespace {
qint64 userLevel() {
    return GlobalData::appData().userData.level;
}
} // namespace

LineConnection::LineConnection(Presenter& presenter, AppApi& api, VeskCoreClient& core,
                               const RuleFiles& rules, QString proxyPort, QObject* parent)
    : QObject(parent)
    , m_presenter(presenter)
    , m_api(api)
    , m_core(core)
    , m_rules(rules)
    , m_proxyPort(std::move(proxyPort)) {}

void LineConnection::setStatus(VeskCoreStatus status) {
    m_status = status;
    Q_EMIT statusChanged();
}

void LineConnection::onStatus(VeskCoreStatus status) {
    setStatus(status);
    Q_EMIT coreStatus(status);
}

void LineConnection::startOrStop() {
    if (m_status == VeskCoreStatus::disconnected || m_status == VeskCoreStatus::none ||
        m_status == VeskCoreStatus::connectError) {
        if (userLevel() < 1)
            m_presenter.showVipDialog();
        else
            runDetached(start(), lcLine(), "connect");
        return;
    }
    stop();
}

QCoro::Task<> LineConnection::start() {
    QPointer<LineConnection> self(this);
    Presenter& presenter = m_presenter; // the connection may go during the request
    const AppData& app = GlobalData::appData();
    const VpnLine line = app.selectLine;
    if (line.level > 1 && userLevel() < 1) {
        presenter.showPremiumDialog();
        co_return;
    }
    // The settings page stores any digits; a core told to listen outside 1-65535 would only fail.
    if (!isListenablePort(m_proxyPort)) {
        qCWarning(lcLine).noquote() << "not connecting: proxy port out of range:" << m_proxyPort;
        presenter.showToast(S::current().invalidPortNumberpleaseCheck());
        co_return;
    }
    setStatus(VeskCoreStatus::connecting);
    try {
        Json body = Json::object();
        body["id"] = line.id;
        body["level"] = line.level;
        body["appType"] = "pc";
        body["type"] = LineSections::protocolType(app.protocol);
        const LineConfigData answer = co_await m_api.getLineConfig(body);
        if (!self)
            co_return;
        QString config = EncryptUtils::aesDecrypt(answer.configData);
        // As a number: the port is stored as typed, and "0080" in a JSON text is no number.
        config.replace(QStringLiteral("VESK_LOCAL_LISTEN_PORT"), QString::number(m_proxyPort.toUInt()));
        config = m_rules.rewrite(config);
        runDetached(
            [](VeskCoreClient& core, QString config) -> QCoro::Task<> {
                try {
                    co_await core.startVPN(config);
                } catch (const std::exception& e) {
                    qCWarning(lcLine).noquote() << "unhandled error while starting the core:" << e.what();
                }
            }(m_core, config),
            lcLine(), "core start");
    } catch (const std::exception& e) {
        // An empty text (no answer at all) still tells the user: the presenter says "Connect Fail".
        presenter.showToast(QString::fromUtf8(e.what()));
        if (self)
            self->stop();
    }
}

bool LineConnection::isPortText(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool LineConnection::isListenablePort(const QString& port) {
    if (!isPortText(port))
        return false;
    bool ok = false;
    const uint value = port.toUInt(&ok);
    return ok && value >= 1 && value <= 65535;
}

void LineConnection::stop() {
    // The status follows the stream. A stop that fails (the proxy reset refused) has ended the core
    // already but announces no end: the connection ends at `disconnected` itself, and the manager
    // stays for the next stop to try the reset again.
    runDetached(
        [](QPointer<LineConnection> self, VeskCoreClient& core) -> QCoro::Task<> {
            // Taken before the stop: a client dropped while it is out takes its stream along.
            const QPointer<VeskCoreStatusStream> stream = core.onStateChanged();
            bool failed = false;
            try {
                co_await core.stopVPN();
            } catch (const std::exception& e) {
                qCWarning(lcLine).noquote() << "disconnect failed:" << e.what();
                failed = true;
            }
            if (!failed || !stream)
                co_return;
            co_await stream->delivered(); // after `disconnecting`
            if (self)
                self->onStatus(VeskCoreStatus::disconnected);
        }(this, m_core),
        lcLine(), "status stream");
}
