/*
 * Tests the JSON layer of the generated models and the date texts built on it. Scalar conversion
 * goes through jsonConvert().convert<T>, which returns an empty optional when a value cannot be
 * read and, for some kinds, writes a debug line; DebugLines captures those lines from the
 * vesk.json category so the rows can count them. The model tests cover fromJson and toJson on each
 * generated type, how null, missing and wrong-typed fields fall back to defaults or throw
 * ConvertError, and how JsonConvert::fromJsonAsT reads whole payloads. The date tests check padded
 * login dates and expiry texts in several locales through formatSkeleton.
 */
#include "generated/intl/intl_default_locale.h"
#include "generated/json/base/json_payload.h"
#include "utils/date_format.h"
#include "utils/expire_time_text.h"

#include <QtTest>

#include <ctime>

// Captures the json category's debug lines.
class DebugLines {
public:
    // Clears the lines left by an earlier capture, turns on debug output for vesk.json, and keeps
    // the previous handler so it can be put back.
    DebugLines() {
        s_lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("vesk.json.debug=true"));
        m_prev = qInstallMessageHandler(handler);
    }
    // Putting the previous handler back stops the capture; the collected lines stay readable until
    // the next DebugLines clears them.
    ~DebugLines() { qInstallMessageHandler(m_prev); }
    static QStringList lines() { return s_lines; }

private:
    // Lines from every other category are dropped, so only conversion messages are counted.
    static void handler(QtMsgType, const QMessageLogContext& ctx, const QString& msg) {
        if (QByteArray(ctx.category) == "vesk.json")
            s_lines << msg;
    }
    // The list is static because a message handler is a plain function with no object to reach.
    static inline QStringList s_lines;
    QtMessageHandler m_prev;
};

class TestJsonConvert : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scalarConversion_data();
    void scalarConversion();
    void nullAndMissingKeepDefaults();
    void listErrors();
    void payloads();
    void roundTripEveryModel();
    void userDeviceFromEmptyObject();
    void listDefaults();
    void freeTimeWithoutTime();
    void loginTimePadding_data();
    void loginTimePadding();
    void expireTime();
    void expireTimeInTheTextLanguage_data();
    void expireTimeInTheTextLanguage();
    void skeletonsInTurn();
};

// kind, JSON input, expected (as JSON; null = absent), expected number of debug lines
void TestJsonConvert::scalarConversion_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("debugLines");

    QTest::newRow("int from 42") << "int"
                                 << "42"
                                 << "42" << 0;
    QTest::newRow("int from '42'") << "int"
                                   << "\"42\""
                                   << "42" << 0;
    // Numbers and numeric texts are cut toward zero: 42.7 gives 42 and "-12.9" gives -12.
    QTest::newRow("int from 42.7") << "int"
                                   << "42.7"
                                   << "42" << 0;
    QTest::newRow("int from '42.7'") << "int"
                                     << "\"42.7\""
                                     << "42" << 0;
    QTest::newRow("int from '-12.9'") << "int"
                                      << "\"-12.9\""
                                      << "-12" << 0;
    // Texts and booleans that are not numbers give no value, and int writes no debug line for
    // them.
    QTest::newRow("int from abc") << "int"
                                  << "\"abc\""
                                  << "null" << 0;
    QTest::newRow("int from true") << "int"
                                   << "true"
                                   << "null" << 0;
    QTest::newRow("int from the largest signed") << "int"
                                                 << "9223372036854775807"
                                                 << "9223372036854775807" << 0;
    // One past the largest qint64, whether as a number or as text, gives no value rather than
    // wrapping.
    QTest::newRow("int from an unsigned beyond it") << "int"
                                                    << "9223372036854775808"
                                                    << "null" << 0;
    QTest::newRow("int from the largest unsigned") << "int"
                                                   << "18446744073709551615"
                                                   << "null" << 0;
    QTest::newRow("int from '9223372036854775808'") << "int"
                                                    << "\"9223372036854775808\""
                                                    << "null" << 0;
    // Hex prefixes are not read, whether signed or not.
    QTest::newRow("int from '0x10'") << "int"
                                     << "\"0x10\""
                                     << "null" << 0;
    QTest::newRow("int from '-0x10'") << "int"
                                      << "\"-0x10\""
                                      << "null" << 0;
    QTest::newRow("double from 3") << "double"
                                   << "3"
                                   << "3.0" << 0;
    QTest::newRow("double from '3.5'") << "double"
                                       << "\"3.5\""
                                       << "3.5" << 0;
    // Unlike int, a failed double conversion logs one line.
    QTest::newRow("double from abc") << "double"
                                     << "\"abc\""
                                     << "null" << 1;
    QTest::newRow("bool from 1") << "bool"
                                 << "1"
                                 << "true" << 0;
    QTest::newRow("bool from '1'") << "bool"
                                   << "\"1\""
                                   << "true" << 0;
    QTest::newRow("bool from 'true'") << "bool"
                                      << "\"true\""
                                      << "true" << 0;
    QTest::newRow("bool from 0") << "bool"
                                 << "0"
                                 << "false" << 0;
    QTest::newRow("bool from '0'") << "bool"
                                   << "\"0\""
                                   << "false" << 0;
    QTest::newRow("bool from 'false'") << "bool"
                                       << "\"false\""
                                       << "false" << 0;
    // Only "1", "true" and their number forms read as true; other texts, even "True", give false
    // rather than no value.
    QTest::newRow("bool from 'True'") << "bool"
                                      << "\"True\""
                                      << "false" << 0;
    QTest::newRow("bool from 'yes'") << "bool"
                                     << "\"yes\""
                                     << "false" << 0;
    // Numbers and booleans convert to their JSON text.
    QTest::newRow("string from 7") << "String"
                                   << "7"
                                   << "\"7\"" << 0;
    QTest::newRow("string from 2.5") << "String"
                                     << "2.5"
                                     << "\"2.5\"" << 0;
    QTest::newRow("string from true") << "String"
                                      << "true"
                                      << "\"true\"" << 0;
    QTest::newRow("map from object") << "Map"
                                     << "{\"a\":1}"
                                     << "{\"a\":1}" << 0;
    // A list is not a Map, so it gives no value and one line; a text read as a model gives the
    // same.
    QTest::newRow("map from list") << "Map"
                                   << "[1]"
                                   << "null" << 1;
    QTest::newRow("model from text") << "VpnLine"
                                     << "\"x\""
                                     << "null" << 1;
    // Dates come back with milliseconds added, still in UTC.
    QTest::newRow("datetime from text") << "DateTime"
                                        << "\"2025-03-07T14:05:00Z\""
                                        << "\"2025-03-07T14:05:00.000Z\"" << 0;
    QTest::newRow("datetime from abc") << "DateTime"
                                       << "\"abc\""
                                       << "null" << 1;
    // A null input gives no value and no debug line.
    QTest::newRow("null to int") << "int"
                                 << "null"
                                 << "null" << 0;
}

void TestJsonConvert::scalarConversion() {
    QFETCH(QString, kind);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(int, debugLines);
    const Json in = Json::parse(input.toStdString());
    DebugLines capture;
    Json got;
    const auto& c = jsonConvert();
    // kind picks the convert<T> instantiation; put writes the value back with writeValue, or null
    // when the optional is empty, so every row compares one JSON dump.
    auto put = [&](auto opt) { got = opt ? vesk::json::detail::writeValue(*opt) : Json(nullptr); };
    if (kind == "int")
        put(c.convert<qint64>(in));
    else if (kind == "double")
        put(c.convert<double>(in));
    else if (kind == "bool")
        put(c.convert<bool>(in));
    else if (kind == "String")
        put(c.convert<QString>(in));
    else if (kind == "Map")
        put(c.convert<Json>(in));
    else if (kind == "DateTime")
        put(c.convert<QDateTime>(in));
    else if (kind == "VpnLine") {
        // A model is written back with its own toJson rather than writeValue.
        auto v = c.convert<VpnLine>(in);
        got = v ? v->toJson() : Json(nullptr);
    }
    QCOMPARE(QString::fromStdString(got.dump()), expected);
    QCOMPARE(DebugLines::lines().size(), debugLines);
    if (debugLines) {
        QVERIFY2(DebugLines::lines().first().startsWith(QStringLiteral("asT<")),
                 qPrintable(DebugLines::lines().first()));
    }
}

void TestJsonConvert::nullAndMissingKeepDefaults() {
    // A null id keeps the default 0, the text "2" converts for level, and the absent pingValue
    // keeps its default of 10000.
    const VpnLine line = VpnLine::fromJson(Json::parse(R"({"id":null,"name":"n","level":"2"})"));
    QCOMPARE(line.id, 0);
    QCOMPARE(line.name, QStringLiteral("n"));
    QCOMPARE(line.level, 2);
    QCOMPARE(line.pingValue, 10000);
    // A default UserData writes the absent token as null, level as 0 and earn as the double 0.0.
    const Json out = UserData().toJson();
    QVERIFY(out["token"].is_null());
    QCOMPARE(out["level"], Json(0));
    QCOMPARE(QString::fromStdString(out["earn"].dump()), QStringLiteral("0.0"));
}

void TestJsonConvert::listErrors() {
    // A null element fails the whole record at the top level ...
    QVERIFY_THROWS_EXCEPTION(vesk::json::ConvertError,
                             VpnLineList::fromJson(Json::parse(R"({"list":[null]})")));
    // A list field that holds a text throws as well.
    QVERIFY_THROWS_EXCEPTION(vesk::json::ConvertError, VpnLineList::fromJson(Json::parse(R"({"list":"x"})")));
    // ... but inside a nested record only that field keeps its default, with one debug line.
    DebugLines capture;
    const UserSessionItem item;
    const AppData data =
        AppData::fromJson(Json::parse(R"({"proxyPort":"1","userSession":{"maxClient":3,"list":[null]}})"));
    QCOMPARE(data.proxyPort, QStringLiteral("1"));
    // The whole userSession falls back to its default: maxClient, though valid, is absent along
    // with the list, while proxyPort outside that record still converts.
    QVERIFY(!data.userSession.maxClient.has_value());
    QVERIFY(data.userSession.list.isEmpty());
    QCOMPARE(DebugLines::lines().size(), 1);
    QVERIFY(DebugLines::lines().first().startsWith(QStringLiteral("asT<UserSession> ")));
}

void TestJsonConvert::payloads() {
    // fromJsonAsT returns an optional: a model read from an object has a value, and a model read
    // from null has none.
    auto user = JsonConvert::fromJsonAsT<UserData>(Json::parse(R"({"id":5})"));
    QVERIFY(user && user->id == 5);
    QVERIFY(!JsonConvert::fromJsonAsT<UserData>(Json(nullptr)));
    const Json raw = Json::parse(R"({"checkToken":"t","n":[1]})");
    // Asked as Json, the payload comes back unchanged, and a null payload gives a present Json
    // null rather than no value.
    QCOMPARE(*JsonConvert::fromJsonAsT<Json>(raw), raw);
    QVERIFY(JsonConvert::fromJsonAsT<Json>(Json(nullptr))->is_null());

    auto lines = JsonConvert::fromJsonAsT<QList<VpnLine>>(Json::parse(R"([{"id":1},{"id":2,"area":"us"}])"));
    QVERIFY(lines);
    QCOMPARE(lines->size(), 2);
    QCOMPARE(lines->at(1).area, QStringLiteral("us"));

    DebugLines capture;
    QVERIFY(!JsonConvert::fromJsonAsT<QList<QString>>(Json::parse(R"([{"a":1}])")));
    QCOMPARE(DebugLines::lines(), QStringList{QStringLiteral("List<String> not found")});

    // A list asked as one model is not found among the lists; an object asked as a list is no kind
    // that converts.
    QVERIFY(!JsonConvert::fromJsonAsT<UserData>(Json::parse(R"([{"id":5}])")));
    // value(1) reads the second captured line, because the List<String> line is still first.
    QCOMPARE(DebugLines::lines().value(1), QStringLiteral("UserData not found"));
    QVERIFY(!JsonConvert::fromJsonAsT<QList<VpnLine>>(Json::parse(R"({"id":1})")));
    QCOMPARE(DebugLines::lines().size(), 3);
    QVERIFY2(DebugLines::lines()[2].startsWith(QStringLiteral(
                 "asT<List<VpnLine>> List<VpnLine> unimplemented,you can try running the app again ")),
             qPrintable(DebugLines::lines()[2]));
    // A list of non-objects asked as a model throws instead of returning no value, unlike the list
    // of objects above.
    QVERIFY_THROWS_EXCEPTION(vesk::json::ConvertError,
                             JsonConvert::fromJsonAsT<UserData>(Json::parse("[1]")));
}

// Writes a model to JSON, reads the dump back and requires an equal model; the second write must
// also match the first dump exactly, so key order and number forms stay stable.
template <class X> static void roundTrip(const X& full) {
    const Json json = full.toJson();
    const X back = X::fromJson(Json::parse(json.dump()));
    QVERIFY2(back == full, json.dump().c_str());
    QCOMPARE(QString::fromStdString(back.toJson().dump()), QString::fromStdString(json.dump()));
}

void TestJsonConvert::roundTripEveryModel() {
    // The models are filled with set values, so a field lost on either side of the trip shows up
    // as a difference.
    SessionDevice dev{1, "1.0", 7, "Windows", "10", "Win", "PC", "m", "b", "en", "u", "sim", "DE"};
    UserSessionItem item{9, "tok", 1700000000000, 3600, false, "user", 2, 1800000000000, dev};
    // The second session item is default-built, so defaults must survive the trip too.
    roundTrip(UserSession{5, {item, UserSessionItem{}}});
    roundTrip(UserData{"t", 1, 2, 3, "u", "e@x", "p", "d", "a", true, "user", 2, "vip", 17000, 1, 4, 5, 1.5});
    roundTrip(UserDevice{"m",  "10",     "en", "US", "b",  "Windows", "1.0",  100,   "Win", "1.2.3.4", "isp",
                         "US", "United", "CA", "LA", "pc", "DE",      "uuid", "pkg", "fl",  1.25,      -3.5});
    roundTrip(VpnLineList{{VpnLine{7, "n", "127.0.0.1", 80, "us", "d", 3, 55, 1}}});
    roundTrip(MessageData{QList<MessageItem>{MessageItem{1, "t", "c", "u", 1, 99, true}}});
    roundTrip(LineConfigData{"abc"});
    // FreeTime's fields are Required wrappers, and both are set here.
    roundTrip(FreeTime{vesk::json::Required<qint64>(1), vesk::json::Required<qint64>(86400000)});
    roundTrip(WebTokenData{"t", "r", "h"});
    roundTrip(UpdateModel{"2.0", 200, "t", "c", true, true, false, "id", "http://127.0.0.1/feed"});
    roundTrip(PlanData{{Plan{1, "s", "t", 9.5, "u", "d", "p", "c", "de", "di", 1, "sd", 2, 3}}});
    roundTrip(OrderData{42});
    IpApiCoData co;
    co.ip = "1.2.3.4";
    // postal holds raw JSON, here an object, which must pass through unchanged.
    co.postal = Json{{"zip", 123}};
    co.latitude = 1.5;
    co.in_eu = true;
    co.country_population = 10;
    roundTrip(co);
    roundTrip(GeoIpData{"1.5", "2.5", 3, "tz", "org", 4, "c", "ac", "on", "cc", "ccc", "cont", "ip"});
    roundTrip(
        IpApiData{"success", "c", "cc", "r", "rn", "city", "z", 1.0, 2.0, "tz", "isp", "org", "as", "q"});
    // MyGeoIpData nests its own data record, which is round-tripped along with it.
    roundTrip(MyGeoIpData{0, "ok", MyGeoIpDataData{"ip", "c", "cc", "r", "city", "isp", 1.0, 2.0}});

    // AppData is set field by field, including raw JSON in protocol and a line list that repeats
    // the selected line.
    AppData app;
    app.token = "t";
    app.userData.id = 3;
    app.userDevice.uuid = "u";
    app.currentLocale = "de";
    app.autoConnect = app.startUp = app.background = true;
    app.selectLine.id = 9;
    app.lineList = {VpnLine{}, app.selectLine};
    app.readMsgIds = {1, 2};
    app.protocol = Json{{"type", 2}, {"title", "TCP"}, {"extra", Json::array({1})}};
    app.bypasserType = 2;
    app.bypassAppList = {"a"};
    app.bypassSiteList = {"b.com"};
    app.bypassSubList = {"gfw"};
    app.routeAppList = {"c"};
    app.routeSiteList = {"d.com"};
    app.routeSubList = {"ai"};
    roundTrip(app);
}

void TestJsonConvert::userDeviceFromEmptyObject() {
    const UserDevice d = UserDevice::fromJson(Json::object());
    QCOMPARE(d.model, QString());
    QVERIFY(!d.uuid && !d.osType && !d.appVersionCode);
    const Json j = d.toJson();
    // Writing keeps all 22 keys, with absent ones as null and lat and lon as 0.0; toString must
    // give the same text as the dump.
    QCOMPARE(j.size(), size_t(22));
    QCOMPARE(QString::fromStdString(j.dump()),
             QStringLiteral(
                 R"({"model":"","osVersion":null,"language":null,"deviceCountryCode":null,"brand":null,)"
                 R"("osType":null,"appVersionName":null,"appVersionCode":null,"osName":null,)"
                 R"("ipAddress":null,"isp":null,"countryCode":null,"country":null,"region":null,)"
                 R"("city":null,"deviceName":null,"deviceCountry":null,"uuid":null,"packageName":null,)"
                 R"("flavor":null,"lat":0.0,"lon":0.0})"));
    QCOMPARE(d.toString(), QString::fromStdString(j.dump()));
}

void TestJsonConvert::listDefaults() {
    const MessageData m = MessageData::fromJson(Json::object());
    // MessageData's list is optional and writes as null, while VpnLineList's list is a plain list
    // and writes as [].
    QVERIFY(!m.list.has_value());
    QCOMPARE(QString::fromStdString(m.toJson().dump()), QStringLiteral(R"({"list":null})"));
    const VpnLineList l = VpnLineList::fromJson(Json::object());
    QVERIFY(l.list.isEmpty());
    QCOMPARE(QString::fromStdString(l.toJson().dump()), QStringLiteral(R"({"list":[]})"));
}

void TestJsonConvert::freeTimeWithoutTime() {
    // quantity accepts the text "1"; time is missing and stays unset.
    const FreeTime f = FreeTime::fromJson(Json::parse(R"({"quantity":"1"})"));
    QCOMPARE(f.quantity.get(), 1);
    QVERIFY(!f.time.isSet());
    // Reading an unset required field throws, and toJson on a model that has one throws as well.
    QVERIFY_THROWS_EXCEPTION(vesk::json::ConvertError, f.time.get());
    QVERIFY_THROWS_EXCEPTION(vesk::json::ConvertError, f.toJson());
    // Through the payload reader the answer converts; only reading the unset field fails.
    QVERIFY(JsonConvert::fromJsonAsT<FreeTime>(Json::parse(R"({"quantity":0})")).has_value());
}

void TestJsonConvert::loginTimePadding_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("expected");
    QTest::newRow("single digits") << 2025 << 3 << 7 << "2025-03-07";
    QTest::newRow("two digits") << 2024 << 12 << 31 << "2024-12-31";
    QTest::newRow("short year") << 987 << 1 << 2 << "0987-01-02";
}

void TestJsonConvert::loginTimePadding() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, expected);
    UserSessionItem item;
    // createTime holds the epoch milliseconds of local noon on the row's date.
    item.createTime = QDateTime(QDate(year, month, day), QTime(12, 0)).toMSecsSinceEpoch();
    QCOMPARE(item.getLoginTime(), expected);
    // The default-built item is checked once, in the 2025 row, and must give the epoch's local
    // date.
    if (year == 2025)
        QCOMPARE(UserSessionItem{}.getLoginTime(),
                 QDateTime::fromMSecsSinceEpoch(0).date().toString(Qt::ISODate));
}

void TestJsonConvert::expireTime() {
    UserData u;
    u.level = 0;
    u.expireTime = 1741356300000;
    // Level 0 reads as expired, whatever the time.
    QCOMPARE(expireTimeText(u), QStringLiteral("Expired"));
    u.level = 1;
    u.expireTime = QDateTime(QDate(2025, 3, 7), QTime(14, 5)).toMSecsSinceEpoch();
    // With a level set, the English text is month/day/year without zero padding and with 24-hour
    // time: 7 March 2025 at 14:05 gives 3/7/2025 14:05.
    QCOMPARE(expireTimeText(u), QStringLiteral("3/7/2025 14:05"));
    // An absent expiry time is formatted as the epoch, in the same pattern.
    u.expireTime.reset();
    const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0);
    QCOMPARE(expireTimeText(u), QStringLiteral("%1/%2/%3 %4")
                                    .arg(epoch.date().month())
                                    .arg(epoch.date().day())
                                    .arg(epoch.date().year())
                                    .arg(epoch.time().toString(QStringLiteral("HH:mm"))));
}

void TestJsonConvert::expireTimeInTheTextLanguage_data() {
    QTest::addColumn<QString>("locale"); // the default message locale
    QTest::addColumn<QString>("text");
    QTest::newRow("en_US") << "en_US"
                           << "3/7/2025 14:05";
    QTest::newRow("de") << "de"
                        << "7.3.2025 14:05";
    // The catalog "af" holds Dutch texts: its dates are Dutch too, not Afrikaans (2025-03-07).
    QTest::newRow("af") << "af"
                        << "7-3-2025 14:05";
    // The region does not change the catalog's language, so af_ZA matches af.
    QTest::newRow("af_ZA") << "af_ZA"
                           << "7-3-2025 14:05";
}

void TestJsonConvert::expireTimeInTheTextLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    UserData u;
    u.level = 1;
    u.expireTime = QDateTime(QDate(2025, 3, 7), QTime(14, 5)).toMSecsSinceEpoch();
    const QString before = Intl::defaultLocale();
    // The old locale is put back before the comparison, because a failing QCOMPARE returns and
    // would leave the next row in this locale.
    Intl::setDefaultLocale(locale);
    const QString shown = expireTimeText(u);
    Intl::setDefaultLocale(before);
    QCOMPARE(shown, text);
}

// Patterns are worked out once per locale and skeleton: languages in turn, and again, give each its own.
void TestJsonConvert::skeletonsInTurn() {
    // The time is local, so the expected texts hold in any time zone.
    const qint64 ms = QDateTime(QDate(2025, 3, 7), QTime(14, 5)).toMSecsSinceEpoch();
    const QList<std::pair<QString, QString>> expected = {{"en", "3/7/2025 14:05"},
                                                         {"de", "7.3.2025 14:05"},
                                                         {"ja", "2025/3/7 14:05"},
                                                         {"en", "3/7/2025 14:05"}};
    // The loop makes two passes through four locales, with en appearing twice, so a pattern reused
    // for the wrong locale, or lost between passes, shows up as a wrong text.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& [locale, text] : expected)
            QCOMPARE(vesk::formatSkeleton(ms, "yMd", locale) + ' ' + vesk::formatSkeleton(ms, "Hm", locale),
                     text);
    // Persian digits of the Gregorian year, not the Persian calendar's 1403.
    QVERIFY(vesk::formatSkeleton(ms, "yMd", "fa").contains(QString::fromUtf16(u"\u06F2\u06F0\u06F2\u06F5")));
}

QTEST_GUILESS_MAIN(TestJsonConvert)
#include "test_json_convert.moc"
