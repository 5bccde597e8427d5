#include "generated/intl/intl_default_locale.h"
#include "generated/intl/messages_all.h"
#include "generated/l10n/l10n.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Process-wide state before and after the first load; nothing else may run in this process.
class TestL10nDefaultLocale : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void beforeAndAfterTheFirstLoad() {
        QVERIFY(!Intl::defaultLocaleIsSet());
        QVERIFY(!Intl::testing::registryExists());
        QCOMPARE(S::current().expired(), u"Expired"_s); // no registry yet: the English text
        QCOMPARE(Intl::defaultLocale(), u"en_US"_s);
        QVERIFY(Intl::defaultLocaleIsSet());

        S::load(Locale(u"zh"_s));
        QCOMPARE(Intl::defaultLocale(), u"zh"_s);
        QVERIFY(!Intl::testing::registryExists());

        S::load(Locale(u"de"_s));
        QCOMPARE(Intl::defaultLocale(), u"de"_s);
        QVERIFY(Intl::testing::registryExists());
        QCOMPARE(S::current().expired(), Intl::detail::findExact(u"de"_s)->messages().at(u"expired"_s)());
    }
};

QTEST_GUILESS_MAIN(TestL10nDefaultLocale)
#include "test_l10n_default_locale.moc"
