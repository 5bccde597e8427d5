#include "http/app_http.h"

#include "common/app_config.h"
#include "common/detached.h"
#include "common/global_data.h"
#include "common/wait_gate.h"
#include "http/single_attempt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <qcoro/qcoronetworkreply.h>
#include <qcoro/qcorotimer.h>

#include <chrono>

Q_LOGGING_CATEGORY(lcHttp, "vesk.http")

struct AppHttp::State {
    std::function<QCoro::Task<>()> guestSignIn;
    bool guestRunning = false;
    int signInsInFlight = 0;        // sign-in requests of any kind not yet answered
    WaitGate signInsAnswered{true}; // open while signInsInFlight is 0
    AppHttpTimes times;
    bool clientGone = false; // its owner dropped the client while calls were out
};

namespace {

// A call whose client went while it waited ends as one that got no answer.
void endIfGone(const AppHttp::State& state) {
    if (state.clientGone)
        throw AppHttpError(QString());
}

// What one request came back with.
struct Outcome {
    int status = 0; // 0: no answer
    Json body;      // decoded body (null when empty)
    bool transportError = false;
    bool formatError = false; // declared JSON that does not parse
    QString errorText;

    bool answered() const { return status > 0; }
    bool ok() const { return !transportError && !formatError && status >= 200 && status <= 299; }
};

bool declaresJson(const QByteArray& contentType) {
    const QByteArray mime = contentType.split(';').first().trimmed().toLower();
    return mime == "application/json" || mime.endsWith("+json") || mime == "text/json";
}

Json decodeBody(const QByteArray& bytes, const QByteArray& contentType, bool* formatError) {
    *formatError = false;
    if (bytes.trimmed().isEmpty())
        return nullptr;
    Json parsed = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (!parsed.is_discarded())
        return parsed;
    if (declaresJson(contentType)) {
        *formatError = true;
        return nullptr;
    }
    return QString::fromUtf8(bytes).toStdString(); // a plain text answer: no envelope
}

QString messageOf(const Json& body) {
    if (body.is_object()) {
        auto it = body.find("msg");
        if (it != body.end() && it->is_string())
            return QString::fromStdString(it->get<std::string>());
    }
    return QString();
}

QCoro::Task<Outcome> sendOnce(QNetworkAccessManager* manager, QByteArray method, QUrl url,
                              AppHttp::Headers headers, QByteArray payload, int deadlineMs) {
    QNetworkRequest request(url);
    // Silence ends a transfer early; the attempt as a whole ends at the same time-out regardless.
    request.setTransferTimeout(deadlineMs);
    // No cookie jar of ours: the backend identifies us by the headers only.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);

    AttemptReply attempt = co_await sendSingleAttempt(manager, std::move(request), std::move(method),
                                                      std::move(payload), deadlineMs);
    QNetworkReply* reply = attempt.reply.get();
    const bool timedOut = attempt.timedOut;

    Outcome out;
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool statusOk = out.status >= 200 && out.status <= 299;
    if (timedOut || !out.answered() || (statusOk && reply->error() != QNetworkReply::NoError)) {
        out.transportError = true;
        out.status = timedOut ? 0 : out.status;
        out.errorText = timedOut ? QStringLiteral("no complete answer within %1 ms").arg(deadlineMs)
                                 : reply->errorString();
        co_return out;
    }
    out.body = decodeBody(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(),
                          &out.formatError);
    if (out.formatError)
        out.errorText = QStringLiteral("the answer is not valid JSON");
    else if (!statusOk)
        out.errorText = QStringLiteral("HTTP status %1").arg(out.status);
    co_return out;
}

// A coarse timer may fire up to 5 % early: wait again for what is left until the full time has passed.
QCoro::Task<> waitAtLeast(qint64 ms) {
    QElapsedTimer clock;
    clock.start();
    for (qint64 left = ms; left > 0; left = ms - clock.elapsed()) {
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        timer.start(std::chrono::milliseconds(left));
        co_await timer;
    }
}

bool worthRetry(const Outcome& outcome) {
    if (outcome.formatError)
        return false;
    if (outcome.transportError)
        return true;
    return AppHttp::isRetryStatus(outcome.status);
}

// Detached: nobody awaits it, so it catches its own errors.
QCoro::Task<> runGuestSignIn(std::shared_ptr<AppHttp::State> s) {
    const std::function<QCoro::Task<>()> signIn = s->guestSignIn;
    try {
        co_await signIn();
    } catch (const std::exception& e) {
        qCWarning(lcHttp).noquote() << QStringLiteral("guest sign-in after HTTP 401 failed: ") +
                                           QString::fromUtf8(e.what());
    }
    s->guestRunning = false;
}

} // namespace

AppHttp::AppHttp()
    : AppHttp(AppHttpTimes{}) {}

AppHttp::AppHttp(AppHttpTimes times)
    : m_state(std::make_shared<State>()) {
    m_state->times = times;
}

AppHttp::~AppHttp() {
    m_state->clientGone = true;
    delete m_manager.data(); // null when the application already took it down
}

void AppHttp::ready() {
    if (m_base)
        return;
    QString base = AppConfig::apiBase();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    m_base = base;
    qCInfo(lcHttp).noquote() << QStringLiteral("AppHttp client ready, base address ") + base;
}

QNetworkAccessManager* AppHttp::manager() {
    if (!m_manager) {
        // A child of the application, so it never outlives the event loop's owner.
        m_manager = new QNetworkAccessManager(QCoreApplication::instance());
        m_manager->setAutoDeleteReplies(false);
        m_manager->setTransferTimeout(timeoutMs);
        // Backend calls go straight out, never through the local proxy that a connection installs.
        m_manager->setProxy(QNetworkProxy::NoProxy);
    }
    return m_manager;
}

AppHttp::Headers AppHttp::buildHeaders() {
    Headers headers;
    const AppData& data = GlobalData::appData();
    if (data.token)
        headers.append(
            {QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + data.token->toUtf8()});
    if (data.userDevice.uuid) {
        const std::string device =
            data.userDevice.toJson().dump(-1, ' ', false, Json::error_handler_t::replace);
        headers.append({QByteArrayLiteral("device"), QByteArray::fromStdString(device).toBase64()});
    }
    return headers;
}

bool AppHttp::isRetryStatus(int status) {
    switch (status) {
    case 408:
    case 429:
    case 440:
    case 460:
    case 499:
    case 500:
    case 502:
    case 503:
    case 504:
    case 520:
    case 521:
    case 522:
    case 523:
    case 524:
    case 525:
    case 527:
    case 598:
    case 599:
        return true;
    default:
        return false;
    }
}

QCoro::Task<Json> AppHttp::send(QByteArray method, QString path, std::optional<Json> body) {
    ready();
    const std::shared_ptr<State> held = m_state;
    State& state = *held;
    // Start-up reads the stored token after the window is shown; no request goes out without it.
    co_await GlobalData::tokenReady();
    endIfGone(state);
    const bool signIn = path == QLatin1String(kSignInPath);
    const bool guestSignIn = signIn && body && body->is_object() && body->value("loginType", "") == "guest";
    // Without a session a request would only be refused; while a sign-in is out (the first start's
    // guest sign-in, or one after a 401) it waits for that answer and goes with the session it brings.
    while (!signIn && GlobalData::appData().token.value_or(QString()).isEmpty() && state.signInsInFlight > 0)
        co_await state.signInsAnswered.wait();
    endIfGone(state);
    const std::optional<QString> sentToken = GlobalData::appData().token;
    // Counted for the whole call, retries included; a sign-in's own 401 below does not count itself.
    struct InFlight {
        State& state;
        bool active;
        InFlight(State& s, bool a)
            : state(s)
            , active(a) {
            if (active && state.signInsInFlight++ == 0)
                state.signInsAnswered.close();
        }
        ~InFlight() {
            if (active && --state.signInsInFlight == 0)
                state.signInsAnswered.open();
        }
    } inFlight(state, signIn);
    Headers headers = buildHeaders(); // fixed for every attempt of this call
    headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    const QUrl url(*m_base + path);
    const QByteArray payload =
        body ? QByteArray::fromStdString(body->dump(-1, ' ', false, Json::error_handler_t::replace))
             : QByteArray();

    Outcome outcome;
    for (int retry = 0;;) {
        outcome = co_await sendOnce(manager(), method, url, headers, payload, state.times.attemptTimeoutMs);
        endIfGone(state);
        if (outcome.ok() || !worthRetry(outcome) || retry == maxRetries)
            break;
        ++retry;
        const int waitMs = retry * 1000;
        qCInfo(lcHttp).noquote() << QStringLiteral("[") + path +
                                        QStringLiteral(
                                            "] An error occurred during request, trying again (attempt: ") +
                                        QString::number(retry) + QLatin1Char('/') +
                                        QString::number(maxRetries) + QStringLiteral(", wait ") +
                                        QString::number(waitMs) + QStringLiteral(" ms, error: ") +
                                        outcome.errorText + QLatin1Char(')');
        co_await waitAtLeast(qRound64(waitMs * state.times.waitScale));
        endIfGone(state);
    }
    if (outcome.ok())
        co_return std::move(outcome.body);

    // A 401 speaks only of the token it was sent with. When a sign-in has stored another one since
    // (also in place of none), or one is still under way, the session is being or has been renewed:
    // another sign-in would only turn that new session invalid.
    if (outcome.status == 401 && GlobalData::appData().token == sentToken &&
        state.signInsInFlight - int(signIn) == 0) {
        GlobalData::appData().token = std::nullopt; // in memory; the next save carries it
        // Any other refused sign-in (e-mail, QR, sign-out, ...) leaves no session: a guest one follows.
        // A refused guest sign-in is the one that is out, and does not start itself again.
        if (!guestSignIn)
            startGuestSignIn();
    }
    throw AppHttpError(outcome.formatError ? QString() : messageOf(outcome.body));
}

void AppHttp::setTimes(AppHttpTimes times) {
    m_state->times = times;
}

void AppHttp::setGuestSignIn(std::function<QCoro::Task<>()> signIn) {
    m_state->guestSignIn = std::move(signIn);
}

bool AppHttp::guestSignInRunning() const {
    return m_state->guestRunning;
}

void AppHttp::startGuestSignIn() {
    const std::shared_ptr<State>& s = m_state;
    if (!s->guestSignIn || s->guestRunning)
        return; // one at a time: a 401 to the guest sign-in itself starts nothing new
    s->guestRunning = true;
    runDetached(runGuestSignIn(s), lcHttp(), "guest sign-in");
}

int AppHttp::attemptTimeoutMs() const {
    return m_state->times.attemptTimeoutMs;
}
