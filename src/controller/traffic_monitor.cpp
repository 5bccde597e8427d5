#include "controller/traffic_monitor.h"

#include "common/app_config.h"
#include "common/detached.h"
#include "controller/line_log.h"
#include "platform/network_info.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QTimer>

#include <qcoro/qcoronetworkreply.h>

TrafficMonitor::TrafficMonitor(std::function<VeskCoreStatus()> status, QObject* parent)
    : QObject(parent)
    , m_status(std::move(status))
    , m_http(std::make_unique<QNetworkAccessManager>()) {
    m_http->setProxy(QNetworkProxy::NoProxy); // the stream is local; never through a proxy
}

TrafficMonitor::~TrafficMonitor() = default;

void TrafficMonitor::follow(VeskCoreStatus status) {
    if (status == VeskCoreStatus::connected)
        runDetached(load(), lcLine(), "traffic");
    else
        forget();
}

void TrafficMonitor::forget() {
    m_stream.clear();
    m_started = false;
}

QCoro::Task<> TrafficMonitor::load() {
    if (!connected() || m_started)
        co_return;
    m_started = true; // before the first await: two calls in one turn open one stream
    co_await open(0);
}

// "connected" is announced as soon as the core process starts, often before it listens on the
// statistics port: a refused stream that has delivered nothing is asked for again, a few times,
// while this connection lasts.
QCoro::Task<> TrafficMonitor::open(int attempt) {
    QPointer<TrafficMonitor> self(this);
    try {
        QNetworkReply* reply = co_await request();
        if (!self || !reply)
            co_return;
        m_stream = reply;
        auto delivered = std::make_shared<bool>(false);
        connect(reply, &QIODevice::readyRead, this, [this, reply, delivered] {
            *delivered = true;
            readChunk(reply);
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply, delivered, attempt] {
            reply->deleteLater();
            const bool current = m_stream == reply;
            if (reply->error() == QNetworkReply::ConnectionRefusedError && !*delivered && current &&
                connected() && attempt < kRetries) {
                QTimer::singleShot(kRetryMs, this, [this, attempt] {
                    if (m_started && connected() && m_stream == nullptr)
                        runDetached(open(attempt + 1), lcLine(), "traffic");
                });
                m_stream.clear();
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

void TrafficMonitor::readChunk(QNetworkReply* reply) {
    const QByteArray chunk = reply->readAll();
    if (chunk.trimmed().isEmpty())
        return;
    try {
        Q_EMIT reported(Traffic::fromReport(chunk));
    } catch (const std::exception& e) {
        qCDebug(lcLine) << "traffic report dropped:" << e.what();
    }
}

QCoro::Task<QNetworkReply*> TrafficMonitor::request() {
    qCInfo(lcLine).noquote() << "getTraffic>>>>>>>";
    const QString host = wifiIpv4Address().value_or(QStringLiteral("127.0.0.1"));
    const QString address = QStringLiteral("http://%1:%2/traffic").arg(host, AppConfig::statisticsPort());
    qCInfo(lcLine).noquote() << "traffic ip: " + address;
    QNetworkRequest request{QUrl(address)};
    request.setRawHeader("Content-Type", "application/json; charset=UTF-8");
    QNetworkReply* reply = m_http->get(request);
    co_return reply;
}
