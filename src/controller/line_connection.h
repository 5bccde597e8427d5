#pragma once

#include "channel/vesk_core_status.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

class AppApi;
class Presenter;
class RuleFiles;
class VeskCoreClient;

// Connecting to the chosen line and disconnecting: the line's configuration from the backend,
// rewritten for the local port and the rule files, handed to the core; the state follows the core.
class LineConnection : public QObject {
    Q_OBJECT
public:
    LineConnection(Presenter& presenter, AppApi& api, VeskCoreClient& core, const RuleFiles& rules,
                   QString proxyPort, QObject* parent = nullptr);

    VeskCoreStatus status() const { return m_status; }
    void setStatus(VeskCoreStatus status);
    const QString& proxyPort() const { return m_proxyPort; }
    void setProxyPort(const QString& port) { m_proxyPort = port; }

    void startOrStop();
    QCoro::Task<> start();
    void stop();
    // A state the core reported (or the end a failed stop implies).
    void onStatus(VeskCoreStatus status);

    // One or more ASCII digits and nothing else, any length (the settings page takes such a text as typed).
    static bool isPortText(const QString& text);
    // A port the core can listen on: decimal digits for 1 to 65535 (leading zeros allowed).
    static bool isListenablePort(const QString& port);

Q_SIGNALS:
    void statusChanged();
    // After statusChanged, for a state that came from the core.
    void coreStatus(VeskCoreStatus status);

private:
    Presenter& m_presenter;
    AppApi& m_api;
    VeskCoreClient& m_core;
    const RuleFiles& m_rules;
    QString m_proxyPort;
    VeskCoreStatus m_status = VeskCoreStatus::none;
};
