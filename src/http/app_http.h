#pragma once

#include "model/base_resp.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QPair>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcHttp)

class QNetworkAccessManager;

// The one failure of a backend call: the server's "msg", the empty text, or a conversion error text.
class AppHttpError : public std::exception {
public:
    explicit AppHttpError(QString text)
        : m_text(std::move(text))
        , m_utf8(m_text.toUtf8()) {}
    const QString& text() const { return m_text; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QByteArray m_utf8;
};

// How patient the backend client is; the defaults are the client's, a test shortens them.
struct AppHttpTimes {
    int attemptTimeoutMs = 10000; // one attempt, AppHttp::timeoutMs
    double waitScale = 1.0;       // multiplies the retry waits (the log lines keep the nominal waits)
};

// The backend client: base address from AppConfig, 10-second time-outs, the bearer token and the
// device description on every request, up to three retries, the {"code","msg","data"} envelope.
// Its owner (the application context; a test for itself) makes it and hands it to the backend API.
class AppHttp {
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    // The base address is read, and "client ready" logged, at the first use.
    AppHttp();
    explicit AppHttp(AppHttpTimes times);
    ~AppHttp();
    AppHttp(const AppHttp&) = delete;
    AppHttp& operator=(const AppHttp&) = delete;

    // The patience of the calls that start from now on.
    void setTimes(AppHttpTimes times);

    // T is a registered model, or Json for the untyped payload (null when absent).
    template <class T> QCoro::Task<T> post(QString path, std::optional<Json> data = std::nullopt) {
        // Arguments go through locals: g++ 12 mishandles temporaries inside a co_await expression.
        std::optional<Json> body = data ? std::move(data) : std::optional<Json>(Json::object());
        QByteArray method("POST");
        const Json answer = co_await send(std::move(method), std::move(path), std::move(body));
        co_return unwrap<T>(answer);
    }

    template <class T> QCoro::Task<T> get(QString path) {
        std::optional<Json> body;
        QByteArray method("GET");
        const Json answer = co_await send(std::move(method), std::move(path), std::move(body));
        co_return unwrap<T>(answer);
    }

    // The headers a call starting now sends, in order (also what tests compare).
    static Headers buildHeaders();

    // Installed by the account controller: signs in as a guest when no token is held. Started
    // without waiting after an HTTP 401; at most one runs at a time.
    void setGuestSignIn(std::function<QCoro::Task<>()> signIn);
    bool guestSignInRunning() const;

    static constexpr int maxRetries = 3;
    static constexpr const char* kSignInPath = "/v1/user/login";
    static constexpr int timeoutMs = 10000;
    // Statuses outside 200..299 that are worth another attempt.
    static bool isRetryStatus(int status);

    // The time-out of one attempt (timeoutMs unless the owner chose another).
    int attemptTimeoutMs() const;

    struct State;

private:
    void ready();

    // Sends with retries; returns the decoded body of a 2xx answer or throws AppHttpError.
    QCoro::Task<Json> send(QByteArray method, QString path, std::optional<Json> body);
    QNetworkAccessManager* manager();
    void startGuestSignIn();

    template <class T> static T unwrap(const Json& body) {
        BaseResp<T> resp;
        try {
            resp = BaseResp<T>::fromJson(body);
        } catch (const vesk::json::ConvertError& e) {
            throw AppHttpError(QString::fromUtf8(e.what()));
        }
        if (resp.code != 0)
            throw AppHttpError(resp.msg.value_or(QString()));
        if constexpr (std::is_same_v<T, Json>) {
            return resp.data ? std::move(*resp.data) : Json(nullptr);
        } else {
            if (!resp.data)
                throw AppHttpError(QStringLiteral("type 'Null' is not a subtype of type '%1'")
                                       .arg(vesk::json::kindName<T>()));
            return std::move(*resp.data);
        }
    }

    std::optional<QString> m_base;
    QPointer<QNetworkAccessManager> m_manager;
    // Shared with a guest sign-in still out when this client goes.
    std::shared_ptr<State> m_state;
};
