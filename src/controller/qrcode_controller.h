#pragma once

#include "controller/base_controller.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class AppApi;
class QTimer;
class UserController;

// The QR sign-in: a login code from the backend, shown by the QR page, polled every two seconds until
// the phone has confirmed it; then the account controller signs in with the code's check token.
// Each QR page makes, owns and registers its own; its destruction stops the polling.
class QrCodeController : public BaseController {
    Q_OBJECT
public:
    static constexpr int kPollPeriodMs = 2000;
    // The value of url() after a failed code request.
    static inline const QString kError = QStringLiteral("error");

    // api: the backend the code comes from; user: the account that signs in once it is confirmed.
    QrCodeController(AppApi& api, UserController* user, QObject* parent = nullptr);
    ~QrCodeController() override;

    const QString& checkToken() const { return m_checkToken; }
    // Empty while a code is fetched, "error" after a failed request, else the address to show.
    const QString& url() const { return m_url; }
    bool isPolling() const;

    void setCheckToken(const QString& token);
    void setUrl(const QString& url);
    // Only notifies: an expired code stays on screen and is polled on.
    void setIsExpired(bool expired);

    // A new login code; polling starts once it has come.
    QCoro::Task<> getData();
    // (Re)starts polling with the current check token; the first poll comes one period later.
    void getCheckToken();
    // Stops polling.
    void onClose();

Q_SIGNALS:
    // The code was confirmed: the page that registered this controller closes.
    void closePage();

private:
    QCoro::Task<> poll();

    AppApi& m_api;
    QPointer<UserController> m_user;
    QString m_checkToken;
    QString m_url;
    std::unique_ptr<QTimer> m_pollTimer;
};
