#include "utils/ip_util/ip_utils.h"

#include "common/app_config.h"
#include "generated/json/base/json_payload.h"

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

std::unique_ptr<IpUtils>& instanceSlot() {
    static std::unique_ptr<IpUtils> instance;
    return instance;
}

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

struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};

QCoro::Task<Fetched> fetch(QNetworkAccessManager* manager, QString url) {
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(IpUtils::timeoutMs);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(manager->get(request));
    co_await reply.get();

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

void takeIpApiCo(IpModel& model, const IpApiCoData& d) {
    model.ip = d.ip;
    model.region = d.region;
    model.isp = d.org;
    model.country = d.country;
    model.countryCode = d.country_code;
    model.city = d.city;
    model.lat = d.latitude.value_or(0);
    model.lon = d.longitude.value_or(0);
}

// One public-service step: the answer read as `Answer` and mapped into the model; any failure, and an
// answer without an address, leaves the model as it was, silently.
template <class Answer, class Map>
QCoro::Task<> publicStep(QNetworkAccessManager* manager, QString url, IpModel& model, Map map) {
    const std::optional<Json> body = co_await fetchObject(manager, std::move(url));
    if (!body)
        co_return;
    try {
        IpModel next = model;
        map(next, Answer::fromJson(*body));
        // An answer without an address counts as none, so that the next service is still asked.
        if (next.ip && !next.ip->isEmpty())
            model = std::move(next);
    } catch (const std::exception&) {
    }
}

void takeGeoJs(IpModel& model, const GeoIpData& d) {
    model.ip = d.ip;
    model.region = QString();
    model.isp = d.organization_name;
    model.country = d.country;
    model.countryCode = d.country_code;
    model.city = QString();
    model.lat = coordinate(d.latitude);
    model.lon = coordinate(d.longitude);
}

void takeIpApi(IpModel& model, const IpApiData& d) {
    model.ip = d.query;
    model.region = d.regionName;
    model.isp = d.isp;
    model.country = d.country;
    model.countryCode = d.countryCode;
    model.city = d.city;
    model.lat = d.lat.value_or(0);
    model.lon = d.lon.value_or(0);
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
        const MyGeoIpDataData d = answer.data.value_or(MyGeoIpDataData{});
        model.ip = d.ip;
        model.region = d.region;
        model.isp = d.isp;
        model.country = d.country;
        model.countryCode = d.countryCode;
        model.city = d.city;
        model.lat = d.lat.value_or(0);
        model.lon = d.lon.value_or(0);
    } catch (const std::exception& e) {
        qCInfo(lcGeo).noquote() << QString::fromUtf8(e.what());
    }
}

} // namespace

IpUtils& IpUtils::getInstance() {
    auto& slot = instanceSlot();
    if (!slot)
        slot.reset(new IpUtils);
    return *slot;
}

IpUtils::IpUtils() = default;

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

void IpUtils::resetForTests() {
    instanceSlot().reset();
}

QCoro::Task<IpModel> IpUtils::getIpInfo() {
    IpModel model;
    const QString ipApiCo = joined(AppConfig::ipApiCoBase(), QStringLiteral("/json/"));
    // The first service is asked twice: the richest answer, and a single miss is common.
    co_await publicStep<IpApiCoData>(manager(), ipApiCo, model, takeIpApiCo);
    if (stillEmpty(model))
        co_await publicStep<IpApiCoData>(manager(), ipApiCo, model, takeIpApiCo);
    if (stillEmpty(model))
        co_await publicStep<GeoIpData>(
            manager(), joined(AppConfig::geoJsBase(), QStringLiteral("/v1/ip/geo.json")), model, takeGeoJs);
    if (stillEmpty(model))
        co_await publicStep<IpApiData>(manager(), joined(AppConfig::ipApiBase(), QStringLiteral("/json")),
                                       model, takeIpApi);
    if (stillEmpty(model))
        co_await ownStep(manager(), joined(AppConfig::geoBase(), QStringLiteral("/v1/geoIp")), model);
    co_return model;
}
