#include "generated/intl/intl_default_locale.h"
#include "generated/l10n/l10n.h"
#include "model/user_data.h"
#include "utils/date_format.h"
#include "utils/expire_time_text.h"

#include <QFile>
#include <QtTest>

// The dates of the client's languages come from patterns ICU gave at build time: the same texts as
// ICU's own formatting, without loading ICU's data when the first date is shown.
class TestDatePatterns : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void firstDateLoadsNoIcuData(); // first: it needs a process where ICU has formatted nothing yet
    void sameTextsAsIcu_data();
    void sameTextsAsIcu();
};

namespace {
// Resident kilobytes of ICU's data library in this process: a page is counted once it is read.
qint64 icuDataResidentKb() {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    qint64 kb = -1;
    bool inIcuData = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':'))
            inIcuData = fields.size() >= 6 && fields.last().contains("libicudata");
        else if (inIcuData && fields.size() >= 2 && fields[0] == "Rss:")
            kb = std::max<qint64>(kb, 0) + fields[1].toLongLong();
    }
    return kb;
}

QString localeOf(const Locale& supported) {
    return Intl::formattingLocale(S::localeNameFor(supported));
}
} // namespace

void TestDatePatterns::initTestCase() {
    // A zone with summer time, read by ICU's default zone and by the local time of the built road alike.
    qputenv("TZ", "Europe/Berlin");
}

void TestDatePatterns::firstDateLoadsNoIcuData() {
    UserData user;
    user.level = 1;
    user.expireTime = QDateTime(QDate(2025, 3, 7), QTime(14, 5)).toMSecsSinceEpoch();
    S::load(Locale(QStringLiteral("ko")));
    const qint64 before = icuDataResidentKb();
    QVERIFY2(before >= 0, "ICU's data library is not mapped");
    const QString shown = expireTimeText(user);
    const qint64 built = icuDataResidentKb() - before;
    QVERIFY2(built < 64, qPrintable(QStringLiteral("the first date read %1 kB of ICU's data").arg(built)));
    // The measure itself: ICU's road for the same date reads its locale, number and zone data.
    const QString icu = vesk::formatSkeleton(*user.expireTime, QStringLiteral("yMd"), QStringLiteral("ko")) +
                        QLatin1Char(' ') +
                        vesk::formatSkeleton(*user.expireTime, QStringLiteral("Hm"), QStringLiteral("ko"));
    const qint64 viaIcu = icuDataResidentKb() - before - built;
    QCOMPARE(shown, icu);
    QVERIFY2(viaIcu > 256, qPrintable(QStringLiteral("ICU's road read %1 kB").arg(viaIcu)));
}

void TestDatePatterns::sameTextsAsIcu_data() {
    QTest::addColumn<QString>("locale");
    for (const Locale& supported : AppLocalizationDelegate::supportedLocales())
        QTest::newRow(qPrintable(supported.languageCode())) << localeOf(supported);
}

void TestDatePatterns::sameTextsAsIcu() {
    QFETCH(QString, locale);
    const QList<QDateTime> moments = {
        QDateTime(QDate(2025, 3, 7), QTime(14, 5)),    // one-digit month, day and minute
        QDateTime(QDate(2024, 12, 31), QTime(23, 59)), // two-digit fields, the year's last minute
        QDateTime(QDate(2000, 1, 1), QTime(0, 0)),     // midnight, a year ending in 00
        QDateTime(QDate(1999, 10, 9), QTime(9, 30)),
        QDateTime::fromMSecsSinceEpoch(0),
        // Either side of the spring and the autumn change of the zone.
        QDateTime(QDate(2025, 3, 30), QTime(0, 59, 59), Qt::UTC),
        QDateTime(QDate(2025, 3, 30), QTime(1, 0), Qt::UTC),
        QDateTime(QDate(2025, 10, 26), QTime(0, 30), Qt::UTC),
        QDateTime(QDate(2025, 10, 26), QTime(1, 30), Qt::UTC),
    };
    for (const QDateTime& moment : moments) {
        const qint64 ms = moment.toMSecsSinceEpoch();
        const std::optional<QString> built = vesk::formatBuiltDateAndTime(ms, locale);
        QVERIFY2(built, qPrintable(locale + QStringLiteral(" has no built patterns")));
        const QString icu = vesk::formatSkeleton(ms, QStringLiteral("yMd"), locale) + QLatin1Char(' ') +
                            vesk::formatSkeleton(ms, QStringLiteral("Hm"), locale);
        QVERIFY(!icu.trimmed().isEmpty());
        QCOMPARE(*built, icu);
        QCOMPARE(vesk::formatDateAndTime(ms, locale), icu);
    }
    // ICU writes days before the Gregorian reform in the Julian calendar: those take ICU's road.
    const qint64 julian = QDateTime(QDate(987, 1, 2), QTime(12, 0)).toMSecsSinceEpoch();
    QVERIFY(!vesk::formatBuiltDateAndTime(julian, locale));
    QCOMPARE(vesk::formatDateAndTime(julian, locale),
             vesk::formatSkeleton(julian, QStringLiteral("yMd"), locale) + QLatin1Char(' ') +
                 vesk::formatSkeleton(julian, QStringLiteral("Hm"), locale));
}

QTEST_GUILESS_MAIN(TestDatePatterns)
#include "test_date_patterns.moc"
