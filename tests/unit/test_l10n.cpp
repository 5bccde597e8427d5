/*
 * Tests the generated localization layer against its own catalogs. S::localeNameFor turns a Locale
 * into a catalog name. S::load makes that name Intl's default locale and makes every S getter read
 * that catalog, with English as the fallback. AppLocalizationDelegate reports the supported
 * languages and also swaps the toolkit's translator. Loading changes process-wide state, so each
 * test sees the last load before it, and toolkitTexts depends on its rows running in order.
 */
#include "l10n_getter_table.h"

#include "generated/intl/intl_default_locale.h"
#include "generated/intl/messages_all.h"
#include "generated/l10n/l10n.h"
#include "model/user_data.h"
#include "utils/expire_time_text.h"

#include <QCoreApplication>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets QTest columns and QFETCH carry std::optional<QString>, which the country and script columns
// of localeName use.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {
// Dereferences findExact without a check, so code must name a built catalog; each message entry is
// a callable that gives the text when invoked with no arguments.
QString catalogText(const QString& code, QStringView key) {
    return Intl::detail::findExact(code)->messages().at(key.toString())();
}
} // namespace

class TestL10n : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void localeName_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<std::optional<QString>>("country");
        QTest::addColumn<std::optional<QString>>("script");
        QTest::addColumn<QString>("name");
        const std::optional<QString> none;
        // An empty country adds no suffix, the same as no country at all.
        QTest::newRow("en, empty country") << u"en"_s << std::optional(QString()) << none << u"en"_s;
        QTest::newRow("en, no country") << u"en"_s << none << none << u"en"_s;
        QTest::newRow("pt_BR") << u"pt"_s << std::optional(u"BR"_s) << none << u"pt_BR"_s;
        // With a country, the script goes between the language and the country.
        QTest::newRow("script and country")
            << u"zh"_s << std::optional(u"CN"_s) << std::optional(u"Hans"_s) << u"zh_Hans_CN"_s;
        // A script with no country is dropped: zh plus Hant plus an empty country gives just "zh".
        QTest::newRow("script, empty country")
            << u"zh"_s << std::optional(QString()) << std::optional(u"Hant"_s) << u"zh"_s;
        QTest::newRow("lower-case country") << u"en"_s << std::optional(u"us"_s) << none << u"en_US"_s;
        // Legacy language codes are replaced: in becomes id, iw becomes he, and mo becomes ro.
        QTest::newRow("in") << u"in"_s << none << none << u"id"_s;
        QTest::newRow("iw_IL") << u"iw"_s << std::optional(u"IL"_s) << none << u"he_IL"_s;
        QTest::newRow("mo") << u"mo"_s << none << none << u"ro"_s;
        // Retired country codes are replaced as well: BU becomes MM, DD becomes DE, and ZR becomes
        // CD.
        QTest::newRow("BU") << u"my"_s << std::optional(u"BU"_s) << none << u"my_MM"_s;
        QTest::newRow("DD") << u"de"_s << std::optional(u"DD"_s) << none << u"de_DE"_s;
        QTest::newRow("ZR") << u"fr"_s << std::optional(u"ZR"_s) << none << u"fr_CD"_s;
        // The "C" language maps to en_ISO.
        QTest::newRow("C") << u"C"_s << none << none << u"en_ISO"_s;
    }
    void localeName() {
        QFETCH(QString, language);
        QFETCH(std::optional<QString>, country);
        QFETCH(std::optional<QString>, script);
        QFETCH(QString, name);
        QCOMPARE(S::localeNameFor(Locale(language, country, script)), name);
    }

    void load_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("catalog"); // whose texts the getters give
        QTest::newRow("en") << u"en"_s << QString() << u"en"_s;
        QTest::newRow("pt_BR") << u"pt"_s << u"BR"_s << u"pt"_s;
        QTest::newRow("af holds Dutch") << u"af"_s << QString() << u"af"_s;
        QTest::newRow("in") << u"in"_s << QString() << u"id"_s;
        // zh has no catalog of its own, so its getters return the English texts.
        QTest::newRow("zh falls back to English") << u"zh"_s << QString() << u"en"_s;
    }
    void load() {
        QFETCH(QString, language);
        QFETCH(QString, country);
        QFETCH(QString, catalog);
        // An empty country cell becomes nullopt rather than an optional holding an empty string.
        const Locale locale(language, country.isEmpty() ? std::nullopt : std::optional(country));
        const S s = S::load(locale);
        // Load sets the default locale to the mapped name, so "in" gives "id".
        QCOMPARE(Intl::defaultLocale(), S::localeNameFor(locale));
        QCOMPARE(s.autoSelect(), catalogText(catalog, u"autoSelect"));
        // S::of() with no argument reads whatever was loaded last, not the local s.
        QCOMPARE(S::of().show(), catalogText(catalog, u"show"));
        // Code outside S follows the load too: a default UserData's expiry text is the catalog's
        // "expired" entry.
        QCOMPARE(expireTimeText(UserData()), catalogText(catalog, u"expired"));
    }

    // Each getter reads its own key, and passes the English text as the fallback.
    void getters_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("de") << u"de"_s;
        QTest::newRow("ja") << u"ja"_s;
        QTest::newRow("zh: English fallbacks") << u"zh"_s;
    }
    void getters() {
        QFETCH(QString, code);
        // zh is never skipped, because it checks the English fallback; any other code is skipped
        // when its catalog is not built.
        if (code != u"zh" && !Intl::detail::findExact(code))
            QSKIP("this language's catalog is not built");
        S::load(Locale(code));
        const QString catalog = code == u"zh" ? u"en"_s : code;
        QSet<QString> keys;
        for (const SGetter& getter : kSGetters) {
            keys.insert(getter.key.toString());
            // Calls the getter through its member pointer on the current S and compares it with
            // that key's text in the catalog.
            QCOMPARE((S::current().*getter.read)(), catalogText(catalog, getter.key));
        }
        // Counts distinct keys, so a key repeated in kSGetters shrinks the set and fails this
        // check.
        QCOMPARE(keys.size(), 134);
        const QSet<QString> withoutGetter{
            u"appsSelected"_s,  u"best"_s,           u"first0DaysFreeThen1"_s,
            u"getPremium"_s,    u"halfyearprice"_s,  u"hiighSpeedServiceIn170LocationEnjoyHighSpeed"_s,
            u"localMachine"_s,  u"monthprice"_s,     u"noChargeBeforeTheTrialPeriodExpiresCancelAnytime"_s,
            u"noData"_s,        u"password"_s,       u"pleaseFillInTheInformation"_s,
            u"privacyPolicy"_s, u"quarterprice"_s,   u"restorenpurchase"_s,
            u"subscription"_s,  u"termsOfService"_s, u"weekprice"_s,
            u"yearprice"_s};
        QSet<QString> all;
        for (const QStringView key : Intl::messageKeys())
            all.insert(key.toString());
        // The getters must cover every message key except the listed ones, so a new catalog key
        // needs either a getter or an entry in withoutGetter.
        QCOMPARE(keys, all - withoutGetter);
    }

    // An S taken before a later load does not keep its texts: german reads English once "en" is
    // loaded.
    void anEarlierSFollowsTheLastLoad() {
        const S german = S::load(Locale(u"de"_s));
        QCOMPARE(german.startConnect(), u"Verbindung starten"_s);
        S::load(Locale(u"en"_s));
        QCOMPARE(german.startConnect(), u"Start Connect"_s);
        QVERIFY(S::maybeOf(this).has_value());
    }

    void isSupported_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");
        QTest::addColumn<bool>("supported");
        QTest::newRow("in is reported as id") << u"in"_s << QString() << true;
        QTest::newRow("pt_BR") << u"pt"_s << u"BR"_s << true;
        QTest::newRow("af") << u"af"_s << QString() << true;
        QTest::newRow("zh") << u"zh"_s << QString() << false;
        QTest::newRow("he") << u"he"_s << QString() << false;
        // iw maps to he, which has no support, so the answer is false, while in maps to the
        // supported id.
        QTest::newRow("iw is reported as he") << u"iw"_s << QString() << false;
    }
    void isSupported() {
        QFETCH(QString, language);
        QFETCH(QString, country);
        QFETCH(bool, supported);
        const AppLocalizationDelegate delegate;
        QCOMPARE(
            delegate.isSupported(Locale(language, country.isEmpty() ? std::nullopt : std::optional(country))),
            supported);
    }

    void delegate() {
        const AppLocalizationDelegate delegate;
        QStringList codes;
        for (const Locale& locale : AppLocalizationDelegate::supportedLocales()) {
            // Supported locales carry only a language code, with no country or script.
            QVERIFY(!locale.countryCode() && !locale.scriptCode());
            codes << locale.languageCode();
        }
        QCOMPARE(codes,
                 (QStringList{u"en"_s, u"af"_s, u"ar"_s, u"de"_s, u"el"_s, u"es"_s, u"fa"_s, u"fr"_s, u"hi"_s,
                              u"id"_s, u"it"_s, u"ja"_s, u"ko"_s, u"ms"_s, u"pt"_s, u"ru"_s}));
        // Two default delegates never ask for a reload.
        QVERIFY(!delegate.shouldReload(AppLocalizationDelegate()));
        // Loading through the delegate sets both the default locale and the current S.
        delegate.load(Locale(u"ko"_s));
        QCOMPARE(Intl::defaultLocale(), u"ko"_s);
        QCOMPARE(S::current().startConnect(), u"연결 시작"_s);
    }

    // The toolkit's standard buttons follow the language, replacing the previous translator.
    void toolkitTexts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("de") << u"de"_s << u"Abbrechen"_s;
        QTest::newRow("af is Dutch") << u"af"_s << u"Annuleren"_s;
        QTest::newRow("pt") << u"pt"_s << u"Cancelar"_s;
        QTest::newRow("el: none, English") << u"el"_s << u"Cancel"_s;
        QTest::newRow("de again") << u"de"_s << u"Abbrechen"_s;
        QTest::newRow("zh: no catalog, English") << u"zh"_s << u"Cancel"_s;
    }
    void toolkitTexts() {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        // Rows run in order, so "de again" checks that German comes back after el, a language with
        // no toolkit texts.
        AppLocalizationDelegate().load(Locale(language));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }
};

// Runs the private slots in their declared order, with no GUI application.
QTEST_GUILESS_MAIN(TestL10n)
#include "test_l10n.moc"
