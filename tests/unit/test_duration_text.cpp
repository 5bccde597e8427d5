/*
 * Checks the three duration_text functions against one table in English: each row gives a
 * millisecond count and the number, unit and joined line those functions must return. initTestCase
 * loads the English catalog before any row runs, so the units and their capitalised forms in the
 * line come from that catalog. The rows cover negative and zero input, the span below one minute,
 * and the minute, hour and day bands in singular and plural.
 */
#include "generated/l10n/l10n.h"
#include "utils/duration_text.h"

#include <QtTest>

class TestDurationText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { S::load(Locale(QStringLiteral("en"))); }
    void table_data();
    void table();
};

void TestDurationText::table_data() {
    QTest::addColumn<qint64>("millis");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("line"); // in English

    // The row values are built from these so the edges read plainly: minute - 1 is 59999 ms and
    // hour - 1000 is 3599000 ms.
    constexpr qint64 minute = 60 * 1000, hour = 60 * minute, day = 24 * hour;
    // Input below zero gives the same result as zero: the number 0 with the plural unit.
    QTest::newRow("negative") << qint64(-5) << "0"
                              << "minutes"
                              << "0 Minutes";
    QTest::newRow("0 ms") << qint64(0) << "0"
                          << "minutes"
                          << "0 Minutes";
    // From 1 ms up to just under a minute both parts are empty, so the joined line is one blank.
    QTest::newRow("1 ms") << qint64(1) << ""
                          << ""
                          << " ";
    QTest::newRow("30 s") << qint64(30000) << ""
                          << ""
                          << " ";
    QTest::newRow("59.999 s") << minute - 1 << ""
                              << ""
                              << " ";
    QTest::newRow("1 min") << minute << "1"
                           << "minute"
                           << "1 Minute";
    QTest::newRow("5 min") << 5 * minute << "5"
                           << "minutes"
                           << "5 Minutes";
    QTest::newRow("59 min 59 s") << hour - 1000 << "59"
                                 << "minutes"
                                 << "59 Minutes";
    QTest::newRow("1 h") << hour << "1"
                         << "hour"
                         << "1 Hour";
    // Partial units are dropped, not rounded: 1 h 30 min shows 1 hour, just as 59 min 59 s showed
    // 59 minutes.
    QTest::newRow("1 h 30 min") << hour + 30 * minute << "1"
                                << "hour"
                                << "1 Hour";
    QTest::newRow("2 h") << 2 * hour << "2"
                         << "hours"
                         << "2 Hours";
    QTest::newRow("23 h 59 min") << 23 * hour + 59 * minute << "23"
                                 << "hours"
                                 << "23 Hours";
    // Whole days are shown plus one.
    QTest::newRow("1 day") << day << "2"
                           << "day"
                           << "2 Day";
    // 1 day 23 h still counts as one whole day, so it shows 2.
    QTest::newRow("1 day 23 h") << day + 23 * hour << "2"
                                << "day"
                                << "2 Day";
    QTest::newRow("2 days") << 2 * day << "3"
                            << "days"
                            << "3 Days";
    QTest::newRow("30 days") << 30 * day << "31"
                             << "days"
                             << "31 Days";
}

void TestDurationText::table() {
    QFETCH(qint64, millis);
    QFETCH(QString, number);
    QFETCH(QString, unit);
    QFETCH(QString, line);
    QCOMPARE(duration_text::getFreeTime1(millis), number);
    QCOMPARE(duration_text::getFreeTime2(millis), unit);
    // One blank between number and unit, also when both are empty.
    QCOMPARE(duration_text::freeTimeLine(millis), line);
}

QTEST_GUILESS_MAIN(TestDurationText)
#include "test_duration_text.moc"
