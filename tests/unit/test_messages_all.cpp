/*
 * Tests the generated message catalogs: how locale names are canonicalized and checked against the
 * available codes, and how initializeMessages registers a catalog. It also covers how the finders
 * locate a catalog, how lookups follow the default locale and fall back, and that catalogs are
 * built only on demand. init resets the registry before every test, so each test starts with
 * nothing registered. catalogBuildCount lets tests see whether a call built a new catalog.
 */
#include "generated/intl/intl_default_locale.h"
#include "generated/intl/messages_all.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// A fallback text no catalog holds, so a test sees whether a catalog answered.
const QString kFallback = u"<fallback>"_s;

QString lookupIn(const QString& locale, const QString& key) {
    // The default locale is set first because lookupMessage reads it; the empty list means no
    // arguments.
    Intl::setDefaultLocale(locale);
    return Intl::lookupMessage(kFallback, key, {});
}

// The catalog's own text, so that the tests do not restate the translators' wording.
QString catalogText(const QString& code, const QString& key) {
    // Dereferences findExact's result, so it is called only with codes that have a catalog;
    // at(key) yields a callable that produces the text.
    return Intl::detail::findExact(code)->messages().at(key)();
}

QString catalogCode(const Intl::MessageLookup* catalog) {
    // A null catalog reads as the empty string, which the finders rows use to mean none.
    return catalog ? catalog->localeName() : QString();
}
} // namespace

class TestMessagesAll : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { Intl::testing::resetRegistry(); }

    void canonicalForm_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("canonical");
        // The name C maps to en_ISO.
        QTest::newRow("C") << u"C"_s << u"en_ISO"_s;
        QTest::newRow("bare code") << u"en"_s << u"en"_s;
        // At four characters, "en-u" is left as given.
        QTest::newRow("four characters kept") << u"en-u"_s << u"en-u"_s;
        // "en-us" has its separator at index 2, so it becomes "en", then "_", then the upper-cased
        // "US".
        QTest::newRow("dash, region upper-cased") << u"en-us"_s << u"en_US"_s;
        // A separator at index 3 also counts: "fil-ph" gives "fil_PH".
        QTest::newRow("three-letter language") << u"fil-ph"_s << u"fil_PH"_s;
        QTest::newRow("numeric region") << u"es-419"_s << u"es_419"_s;
        // A four-letter script part is not upper-cased.
        QTest::newRow("script kept as it is") << u"zh_Hans"_s << u"zh_Hans"_s;
        QTest::newRow("no separator at 2 or 3") << u"english"_s << u"english"_s;
    }
    void canonicalForm() {
        QFETCH(QString, name);
        QFETCH(QString, canonical);
        QCOMPARE(Intl::canonicalizedLocale(name), canonical);
    }

    // Verification against the sixteen codes, as initializeMessages does it.
    void verification_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("verified"); // empty: no form passes
        QTest::newRow("exact") << u"de"_s << u"de"_s;
        // There is no pt_BR code, so the part before the separator is tried: pt.
        QTest::newRow("short form") << u"pt_BR"_s << u"pt"_s;
        QTest::newRow("short form, upper case") << u"EN"_s << u"en"_s;
        // The short form is lower-cased as well: DE-at gives de.
        QTest::newRow("short form of a dashed name") << u"DE-at"_s << u"de"_s;
        // in is swapped to id before the check.
        QTest::newRow("swapped code") << u"in"_s << u"id"_s;
        QTest::newRow("swapped short form") << u"in_ID"_s << u"id"_s;
        // iw swaps to a code that is not in the list, so no form passes.
        QTest::newRow("swap towards a missing code") << u"iw"_s << QString();
        QTest::newRow("unknown") << u"zh"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void verification() {
        QFETCH(QString, name);
        QFETCH(QString, verified);
        const auto& codes = Intl::detail::deferredLibraries();
        // verifiedLocale gets the membership test as a predicate and returns the form it accepts,
        // or no value.
        QCOMPARE(Intl::verifiedLocale(name, [&codes](const QString& n) { return codes.contains(n); })
                     .value_or(QString()),
                 verified);
    }

    void initializeMessages_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("registered");
        QTest::newRow("de") << u"de"_s << true << QStringList{u"de"_s};
        // Registered under the verified name, not the one asked for.
        QTest::newRow("pt_BR under its short form") << u"pt_BR"_s << true << QStringList{u"pt"_s};
        QTest::newRow("in reaches id") << u"in"_s << true << QStringList{u"id"_s};
        QTest::newRow("zh") << u"zh"_s << false << QStringList();
    }
    void initializeMessages() {
        QFETCH(QString, name);
        QFETCH(bool, result);
        QFETCH(QStringList, registered);
        QCOMPARE(Intl::initializeMessages(name), result);
        // A failed call leaves no registry behind.
        QCOMPARE(Intl::testing::registryExists(), result);
        QCOMPARE(Intl::testing::registeredNames(), registered);
    }

    void secondRegistrationChangesNothing() {
        QVERIFY(Intl::initializeMessages(u"de"_s));
        const QString german = catalogText(u"de"_s, u"autoSelect"_s);
        QCOMPARE(lookupIn(u"de"_s, u"autoSelect"_s), german);
        const int builds = Intl::testing::catalogBuildCount();
        // Repeats, in the same or upper case, add no name and build no new catalog.
        QVERIFY(Intl::initializeMessages(u"de"_s));
        QVERIFY(Intl::initializeMessages(u"DE"_s));
        QCOMPARE(Intl::testing::registeredNames(), QStringList{u"de"_s});
        QCOMPARE(Intl::testing::catalogBuildCount(), builds);
        QCOMPARE(lookupIn(u"de"_s, u"autoSelect"_s), german);
    }

    void finders_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("exact");     // findExact's catalog, empty for none
        QTest::addColumn<QString>("generated"); // findGeneratedMessagesFor's catalog
        QTest::newRow("pt") << u"pt"_s << u"pt"_s << u"pt"_s;
        // findExact needs the exact code, so EN finds nothing, while the generated finder verifies
        // it to en.
        QTest::newRow("EN") << u"EN"_s << QString() << u"en"_s;
        QTest::newRow("pt_BR") << u"pt_BR"_s << QString() << u"pt"_s;
        QTest::newRow("in") << u"in"_s << QString() << u"id"_s;
        QTest::newRow("zh") << u"zh"_s << QString() << QString();
    }
    void finders() {
        QFETCH(QString, name);
        QFETCH(QString, exact);
        QFETCH(QString, generated);
        QCOMPARE(catalogCode(Intl::detail::findExact(name)), exact);
        // messagesExistFor agrees with findExact.
        QCOMPARE(Intl::detail::messagesExistFor(name), !exact.isEmpty());
        QCOMPARE(catalogCode(Intl::detail::findGeneratedMessagesFor(name)), generated);
    }

    void lookup_data() {
        QTest::addColumn<QString>("registered");
        QTest::addColumn<QString>("locale"); // the default message locale
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("catalog"); // whose text is expected; empty for the fallback
        // A default locale of en_US reaches the registered en catalog.
        QTest::newRow("en_US finds en") << u"en"_s << u"en_US"_s << u"autoSelect"_s << u"en"_s;
        QTest::newRow("pt_BR finds pt") << u"pt_BR"_s << u"pt_BR"_s << u"autoSelect"_s << u"pt"_s;
        QTest::newRow("in finds id") << u"in"_s << u"in"_s << u"show"_s << u"id"_s;
        QTest::newRow("unknown key") << u"de"_s << u"de"_s << u"noSuchKey"_s << QString();
        // de is registered, but the default locale zh has no catalog, so the fallback comes back.
        QTest::newRow("locale without catalog") << u"de"_s << u"zh"_s << u"autoSelect"_s << QString();
        // With nothing registered, even a locale that has a catalog gets the fallback.
        QTest::newRow("nothing registered") << QString() << u"de"_s << u"autoSelect"_s << QString();
    }
    void lookup() {
        QFETCH(QString, registered);
        QFETCH(QString, locale);
        QFETCH(QString, key);
        QFETCH(QString, catalog);
        if (!registered.isEmpty())
            QVERIFY(Intl::initializeMessages(registered));
        QCOMPARE(lookupIn(locale, key), catalog.isEmpty() ? kFallback : catalogText(catalog, key));
    }

    void lookupFollowsTheDefaultLocale() {
        const QString german = catalogText(u"de"_s, u"show"_s);
        QVERIFY(Intl::initializeMessages(u"de"_s));
        QCOMPARE(lookupIn(u"de"_s, u"show"_s), german);
        // Remembered as "no catalog" for fr; registering fr must make the next lookup see it.
        QCOMPARE(lookupIn(u"fr"_s, u"show"_s), kFallback);
        QVERIFY(Intl::initializeMessages(u"fr"_s));
        // The default locale is still fr from the lookup above; lookupMessage is called directly
        // so that it is not set again.
        QCOMPARE(Intl::lookupMessage(kFallback, u"show"_s, {}), catalogText(u"fr"_s, u"show"_s));
        // Switching back to de still finds the German text.
        QCOMPARE(lookupIn(u"de"_s, u"show"_s), german);
    }

    void switchingBackReusesTheCatalog() {
        QVERIFY(Intl::initializeMessages(u"de"_s));
        const QString german = lookupIn(u"de"_s, u"autoSelect"_s);
        QCOMPARE(german, catalogText(u"de"_s, u"autoSelect"_s));
        QVERIFY(Intl::initializeMessages(u"en"_s));
        QCOMPARE(lookupIn(u"en"_s, u"autoSelect"_s), u"Auto Select"_s);
        // Counted after both catalogs exist, so registering de again must reuse the built one.
        const int builds = Intl::testing::catalogBuildCount();
        QVERIFY(Intl::initializeMessages(u"de"_s));
        QCOMPARE(lookupIn(u"de"_s, u"autoSelect"_s), german);
        QCOMPARE(Intl::testing::catalogBuildCount(), builds);
        // Both names stay registered, and switching back adds no duplicate.
        QCOMPARE(Intl::testing::registeredNames(), (QStringList{u"de"_s, u"en"_s}));
    }

    void catalogsAreBuiltOnlyWhenAsked() {
        const int builds = Intl::testing::catalogBuildCount();
        // A failed registration builds nothing, and neither does a finder call that finds nothing.
        QVERIFY(Intl::initializeMessages(u"zh"_s) == false);
        QVERIFY(Intl::detail::findExact(u"pt_BR"_s) == nullptr);
        QCOMPARE(Intl::testing::catalogBuildCount(), builds);
        // ru is asked for nowhere else in this test.
        QVERIFY(Intl::initializeMessages(u"ru"_s));
        // Registering ru builds exactly one catalog.
        QCOMPARE(Intl::testing::catalogBuildCount(), builds + 1);
        QVERIFY(Intl::detail::findExact(u"ru"_s));
        // findExact returns the catalog already built, so the count holds.
        QCOMPARE(Intl::testing::catalogBuildCount(), builds + 1);
    }
};

QTEST_GUILESS_MAIN(TestMessagesAll)
#include "test_messages_all.moc"
