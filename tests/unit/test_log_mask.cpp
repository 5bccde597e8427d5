// The client's log handler: what it leaves of a line that carries a session token.
#include "common/log_mask.h"

#include <QtTest>

class TestLogMask : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void masks_data();
    void masks();
};

void TestLogMask::masks_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("logged");
    // The value is masked up to the closing quote, dots, dashes and underscores included.
    QTest::newRow("message link, as the toolkit quotes it")
        << "Unable to detect a web browser to launch 'http://127.0.0.1:9/news?a=1&token=s3cr.e-t_9'"
        << "Unable to detect a web browser to launch 'http://127.0.0.1:9/news?a=1&token=***'";
    // A percent-encoded value is masked up to the next &, which stays.
    QTest::newRow("purchase page, token first") << "open http://127.0.0.1:9/pay?token=abc%2Bdef&mylang=en"
                                                << "open http://127.0.0.1:9/pay?token=***&mylang=en";
    // Keys match in any case and after ? or # alike; every occurrence is masked.
    QTest::newRow("every one of several, any case") << "a?token=one&Token=two#TOKEN=three"
                                                    << "a?token=***&Token=***#TOKEN=***";
    // Any key ending in token counts, such as id_token and checkToken; state is left alone.
    QTest::newRow("names ending in token") << "cb#id_token=xyz&state=s1&checkToken=ct-2"
                                           << "cb#id_token=***&state=s1&checkToken=***";
    // An empty value has nothing to hide and stays empty.
    QTest::newRow("empty value stays empty") << "x?token=&a=1"
                                             << "x?token=&a=1";
    QTest::newRow("bearer header") << "Authorization: Bearer eyJh.bGc-i_O"
                                   << "Authorization: Bearer ***";
    // Bearer matches in any case; the comma after the value is kept.
    QTest::newRow("bearer in any case") << "sent bearer abc123, twice: BEARER def"
                                        << "sent bearer ***, twice: BEARER ***";
    // A bearer with no value behind it is left as it is.
    QTest::newRow("bearer with nothing behind it") << "Authorization: Bearer "
                                                   << "Authorization: Bearer ";
    // tokens=5 is not a token key, and a bare "token" without = is plain text.
    QTest::newRow("nothing to mask") << "tokens=5 a token of thanks"
                                     << "tokens=5 a token of thanks";
}

void TestLogMask::masks() {
    QFETCH(QString, line);
    QFETCH(QString, logged);
    QCOMPARE(log_mask::maskSecrets(line), logged);
}

QTEST_GUILESS_MAIN(TestLogMask)
#include "test_log_mask.moc"
