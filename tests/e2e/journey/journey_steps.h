#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

class AppContext;
class LineController;
class UserController;

// The journey, step by step, on the running client.
class Journey : public QObject {
    Q_OBJECT
public:
    // The journey of the client that context belongs to.
    explicit Journey(AppContext& context)
        : m_context(context) {}

    // Runs every step; the last one ends the process through the tray.
    QCoro::Task<> run();

private:
    using Step = QCoro::Task<> (Journey::*)();
    QCoro::Task<> step(QString name, Step body);

    QCoro::Task<> firstWindow();
    QCoro::Task<> guestSignIn();
    QCoro::Task<> measuredLines();
    QCoro::Task<> connectByLine();
    QCoro::Task<> fetchThroughTunnel();
    QCoro::Task<> ratesShown();
    QCoro::Task<> disconnect();
    QCoro::Task<> signUpByEmail();
    QCoro::Task<> accountShown();
    QCoro::Task<> devicesListed();
    QCoro::Task<> messagesAndShare();
    QCoro::Task<> addBypassWebsite();
    QCoro::Task<> reconnectWithBypass();
    QCoro::Task<> switchToArabic();
    QCoro::Task<> exitThroughTray();

    LineController* line() const;
    UserController* user() const;
    QCoro::Task<> waitConnected();
    QCoro::Task<> waitDisconnected();
    QCoro::Task<> openMenuEntry(int index, QString page);
    // Taps the back control of page `from`, then waits for page `to`.
    QCoro::Task<> back(QString from, QString to);
    // Fetches `url` through the client's local proxy until its page arrives; fails with `why`.
    QCoro::Task<> pageThroughProxy(QUrl url, QString why);

    AppContext& m_context;
    quint16 m_pagePort = 0;
    QString m_lastToken;
    QString m_email;
};
