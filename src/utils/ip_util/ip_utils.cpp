#include "utils/ip_util/ip_utils.h"

#include "common/app_config.h"
#include "generated/json/base/json_payload.h"
#include "http/single_attempt.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <qcoro/qcoronetworkreply.h>

Q_LOGGING_CATEGORY(lcGeo, "vesk.geo")

namespace {

QString joined(QString base, const QString& path) {
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + path;
}

struct Fetched {
    int status = 0;
    QByteArray body;
    QString error; // transport failure or a status outside 200..299
};

QCoro::Task<Fetched> fetch(QNetworkAccessManager* manager, QString url) {
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(IpUtils::timeoutMs);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Connect, send and receive of one second each: the request is over within three.
    // Arguments through locals: g++ 12 mishandles temporaries inside a co_await expression.
    QByteArray method("GET");
    QByteArray noBody;
    const int deadlineMs = 3 * IpUtils::timeoutMs;
    const AttemptReply attempt = co_await sendSingleAttempt(manager, std::move(request), std::move(method),
                                                            std::move(noBody), deadlineMs);
    QNetworkReply* reply = attempt.reply.get();

    Fetched out;
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool statusOk = out.status >= 200 && out.status <= 299;
    if (reply->error() != QNetworkReply::NoError && (out.status == 0 || statusOk))
        out.error = reply->errorString();
    else if (!statusOk)
        out.error = QStringLiteral("HTTP status %1").arg(out.status);
    else
        out.body = reply->readAll();
    co_return out;
}

// A public service's answer counts only with status exactly 200 and a JSON object as body.
QCoro::Task<std::optional<Json>> fetchObject(QNetworkAccessManager* manager, QString url) {
    const Fetched got = co_await fetch(manager, std::move(url));
    if (!got.error.isEmpty() || got.status != 200)
        co_return std::nullopt;
    Json body = Json::parse(got.body.constBegin(), got.body.constEnd(), nullptr, false);
    if (!body.is_object())
        co_return std::nullopt;
    co_return body;
}

// A coordinate sent as text; 0 when it is not a number.
double coordinate(const std::optional<QString>& text) {
    try {
        return vesk::json::detail::parseDouble(text.value_or(QStringLiteral("0")));
    } catch (const vesk::json::ConvertError&) {
        return 0;
    }
}

bool stillEmpty(const IpModel& model) {
    return model.ip && model.ip->isEmpty();
}

// Each answer record mapped onto the model's fields (ip, region, isp, country, countryCode, city,
// lat, lon).
IpModel fromIpApiCo(const IpApiCoData& d) {
    return IpModel{d.ip,
                   d.region,
                   d.org,
                   d.country,
                   d.country_code,
                   d.city,
                   d.latitude.value_or(0),
                   d.longitude.value_or(0)};
}

IpModel fromGeoJs(const GeoIpData& d) {
    return IpModel{d.ip,           QString(), d.organization_name,    d.country,
                   d.country_code, QString(), coordinate(d.latitude), coordinate(d.longitude)};
}

IpModel fromIpApi(const IpApiData& d) {
    return IpModel{d.query,           d.regionName,     d.isp, d.country, d.countryCode, d.city,
                   d.lat.value_or(0), d.lon.value_or(0)};
}

IpModel fromOwn(const MyGeoIpDataData& d) {
    return IpModel{
        d.ip, d.region, d.isp, d.country, d.countryCode, d.city, d.lat.value_or(0), d.lon.value_or(0)};
}

// One public-service step: the answer read as `Answer` and mapped into the model; any failure, and an
// answer without an address, leaves the model as it was, silently.
template <class Answer, class Map>
QCoro::Task<> publicStep(QNetworkAccessManager* manager, QString url, IpModel& model, Map map) {
    const std::optional<Json> body = co_await fetchObject(manager, std::move(url));
    if (!body)
        co_return;
    try {
        IpModel next = map(Answer::fromJson(*body));
        // An answer without an address counts as none, so that the next service is still asked.
        if (next.ip && !next.ip->isEmpty())
            model = std::move(next);
    } catch (const std::exception&) {
    }
}

// The service's own endpoint, in the backend's envelope; its errors are logged.
QCoro::Task<> ownStep(QNetworkAccessManager* manager, QString url, IpModel& model) {
    const Fetched got = co_await fetch(manager, std::move(url));
    try {
        if (!got.error.isEmpty())
            throw std::runtime_error(got.error.toStdString());
        if (got.status != 200)
            co_return;
        const MyGeoIpData answer =
            MyGeoIpData::fromJson(Json::parse(got.body.constBegin(), got.body.constEnd()));
        if (answer.code != 0)
            co_return;
        model = fromOwn(answer.data.value_or(MyGeoIpDataData{})); // no data: every field absent
    } catch (const std::exception& e) {
        qCInfo(lcGeo).noquote() << QString::fromUtf8(e.what());
    }
}

} // namespace

IpUtils::~IpUtils() {
    delete m_manager.data();
}

QNetworkAccessManager* IpUtils::manager() {
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(QCoreApplication::instance());
        m_manager->setAutoDeleteReplies(false);
        m_manager->setTransferTimeout(timeoutMs);
        m_manager->setProxy(QNetworkProxy::NoProxy); // the machine's own address, not a tunnel's
    }
    return m_manager;
}

QCoro::Task<IpModel> IpUtils::getIpInfo() {
    IpModel model;
    const QString ipApiCo = joined(AppConfig::ipApiCoBase(), QStringLiteral("/json/"));
    // The first service is asked twice: the richest answer, and a single miss is common.
    co_await publicStep<IpApiCoData>(manager(), ipApiCo, model, fromIpApiCo);
    if (stillEmpty(model))
        co_await publicStep<IpApiCoData>(manager(), ipApiCo, model, fromIpApiCo);
    if (stillEmpty(model))
        co_await publicStep<GeoIpData>(
            manager(), joined(AppConfig::geoJsBase(), QStringLiteral("/v1/ip/geo.json")), model, fromGeoJs);
    if (stillEmpty(model))
        co_await publicStep<IpApiData>(manager(), joined(AppConfig::ipApiBase(), QStringLiteral("/json")),
                                       model, fromIpApi);
    if (stillEmpty(model))
        co_await ownStep(manager(), joined(AppConfig::geoBase(), QStringLiteral("/v1/geoIp")), model);
    co_return model;
}
