#pragma once

#include "generated/json/base/json_convert_content.h"
#include "model/user_data.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class AppApi;
class Presenter;

// Every road into and out of an account the user takes: e-mail sign-in and sign-up, the provider and
// QR-code sign-ins, sign-out and deletion. Each answer is a new token, announced by signedIn.
class SignInRoads : public QObject {
    Q_OBJECT
public:
    SignInRoads(Presenter& presenter, AppApi& api, QObject* parent = nullptr)
        : QObject(parent)
        , m_presenter(presenter)
        , m_api(api) {}

    // clearInputs empties the three text fields after a successful sign-in.
    QCoro::Task<> loginUsername(QString email, QString password, bool signIn,
                                std::function<void()> clearInputs = {});
    QCoro::Task<> loginGoogleOrApple(QString account, QString password, QString email, bool google);
    QCoro::Task<> loginQrCode(QString checkToken);
    QCoro::Task<> logout();
    QCoro::Task<> loginDelete();

    // The sign-in body of a road, keys in wire order; null account when there is no uuid.
    static Json loginBody(const QString& loginType, const std::optional<QString>& account,
                          const std::optional<QString>& password = std::nullopt,
                          const std::optional<QString>& email = std::nullopt);

Q_SIGNALS:
    // The backend answered a road with a session; it is taken in before the road goes on.
    void signedIn(const UserData& answer);
    // The road ends on the home tab: after a sign-in, and after a sign-out whether or not it was answered.
    void homeRequested();

private:
    QCoro::Task<> signIn(Json body);

    // Outlives the roads: a road takes it before its first wait, as the roads may go meanwhile.
    Presenter& m_presenter;
    AppApi& m_api;
};
