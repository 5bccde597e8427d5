#pragma once

#include "bean/traffic.h"
#include "channel/vesk_core_status.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class QNetworkAccessManager;

// The core's traffic report while connected: one stream from the statistics port, each chunk a
// figure for the rates.
class TrafficMonitor : public QObject {
    Q_OBJECT
public:
    // `status` is the connection's state of the moment; the stream is only kept while connected.
    explicit TrafficMonitor(std::function<VeskCoreStatus()> status, QObject* parent = nullptr);
    ~TrafficMonitor() override;

    QNetworkReply* stream() const { return m_stream; }
    bool started() const { return m_started; }

    // Opens the stream on `connected` and forgets it on any other state.
    void follow(VeskCoreStatus status);
    QCoro::Task<> load();
    QCoro::Task<QNetworkReply*> request();

Q_SIGNALS:
    void reported(const Traffic& traffic);

private:
    bool connected() const { return m_status() == VeskCoreStatus::connected; }
    void forget();
    void readChunk(QNetworkReply* reply);
    QCoro::Task<> open(int attempt);
    static constexpr int kRetries = 20;
    static constexpr int kRetryMs = 250;

    std::function<VeskCoreStatus()> m_status;
    QPointer<QNetworkReply> m_stream;
    bool m_started = false;
    std::unique_ptr<QNetworkAccessManager> m_http;
};
