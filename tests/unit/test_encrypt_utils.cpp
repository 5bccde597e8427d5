/*
 * Tests AES-128-CBC decryption of Base64 text by running EncryptUtils::aesDecrypt on ciphertext
 * made by the openssl command line, with the key and IV read from the aes/key and aes/iv settings.
 * init rebuilds the settings before each test, so missingKey's change does not carry over. In the
 * error rows the expected text starts with '!': the function must hand back its input unchanged
 * and log exactly one line naming the error. Each decrypt row also checks that neither the key nor
 * the IV appears in the log, and one test watches when libcrypto enters the process.
 */
#include "common/app_config.h"
#include "support/log_capture.h"
#include "utils/encrypt_utils.h"

#include <QProcess>
#include <QtTest>

namespace {

const QString kKey = QStringLiteral("VeskTestKey16ch!");
const QString kIv = QStringLiteral("0123456789ABCDEF");

// Encrypts as the backend does, with the openssl command line (nothing of ours involved).
QString opensslEncrypt(const QByteArray& plain, bool nopad) {
    // openssl takes the key and IV as hex, so the UTF-8 bytes of each setting are hex-encoded
    // here; -A keeps the Base64 on one line.
    QStringList args{"enc",     "-aes-128-cbc",
                     "-K",      QString::fromLatin1(kKey.toUtf8().toHex()),
                     "-iv",     QString::fromLatin1(kIv.toUtf8().toHex()),
                     "-base64", "-A"};
    if (nopad)
        args << "-nopad";
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), args);
    if (!openssl.waitForStarted())
        return {};
    openssl.write(plain);
    openssl.closeWriteChannel();
    openssl.waitForFinished();
    return QString::fromLatin1(openssl.readAllStandardOutput()).trimmed();
}

bool libcryptoMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    // Looks for libcrypto among the files mapped into this process; a maps file that cannot be
    // opened counts as not mapped.
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libcrypto.so");
}

} // namespace

class TestEncryptUtils : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void libcryptoLoadsAtFirstDecryption(); // first: it looks at the process before any decryption
    void decrypt_data();
    void decrypt();
    void unpaddedBase64();
    void missingKey();

private:
    std::optional<AppConfig> m_config;
};

void TestEncryptUtils::init() {
    // emplace destroys the previous AppConfig before it builds a fresh one, so every test starts
    // with this key and IV.
    m_config.emplace();
    m_config->setValue(QStringLiteral("aes/key"), kKey);
    m_config->setValue(QStringLiteral("aes/iv"), kIv);
}

// A start must not pay for libcrypto: it comes into the process with the first line configuration.
void TestEncryptUtils::libcryptoLoadsAtFirstDecryption() {
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("no /proc here");
    QVERIFY(!libcryptoMapped());
    // The encryption runs openssl in a child process, so it cannot map libcrypto here; only the
    // aesDecrypt call can.
    const QString cipher = opensslEncrypt("{}", false);
    QVERIFY(!cipher.isEmpty());
    QCOMPARE(EncryptUtils::aesDecrypt(cipher), QStringLiteral("{}"));
    QVERIFY(libcryptoMapped());
}

void TestEncryptUtils::decrypt_data() {
    QTest::addColumn<QByteArray>("plain"); // encrypted at test time unless `raw` is given
    QTest::addColumn<bool>("nopad");       // encrypt without padding: the pad is whatever `plain` ends with
    QTest::addColumn<QString>("raw");      // the input itself, when not encrypted
    QTest::addColumn<QString>("expected"); // empty: the input comes back unchanged, after one error line

    const QByteArray config = R"({"outbounds":[{"tag":"Zürich – 東京 🚀","port":"VESK_LOCAL_LISTEN_PORT"}]})";
    QTest::newRow("multi-byte UTF-8 comes back exactly")
        << config << false << QString() << QString::fromUtf8(config);
    // 16 bytes of plain text get a whole 16-byte pad block, and all of that block must be
    // stripped.
    QTest::newRow("a whole block: a full pad block")
        << QByteArray("0123456789abcdef") << false << QString() << "0123456789abcdef";
    QTest::newRow("one byte") << QByteArray("x") << false << QString() << "x";
    QTest::newRow("bytes that are not UTF-8")
        << QByteArray("ok\xff!") << false << QString() << QStringLiteral("ok\uFFFD!");
    // With -nopad the last byte is read as the pad: 0x01 removes one byte, leaving the 15 bytes of
    // text.
    QTest::newRow("pad of 1 without cipher padding")
        << QByteArray("fifteen bytes..\x01", 16) << true << QString() << "fifteen bytes..";
    // A pad length must be between 1 and 16, so both 0 and 17 are rejected.
    QTest::newRow("final pad byte 0")
        << QByteArray("fifteen bytes..\x00", 16) << true << QString() << "!invalid or corrupted pad block";
    QTest::newRow("final pad byte 17")
        << QByteArray("fifteen bytes..\x11", 16) << true << QString() << "!invalid or corrupted pad block";
    // The final byte 0x02 claims two pad bytes of value 2, but the byte before it is 0x01.
    QTest::newRow("pad bytes differ")
        << QByteArray("fourteen bytes\x01\x02", 16) << true << QString() << "!invalid or corrupted pad block";
    const QString blocks = "!the input is not a whole, non-zero number of 16-byte blocks";
    QTest::newRow("empty text") << QByteArray() << false << "" << blocks;
    QTest::newRow("not Base64") << QByteArray() << false << "not Base64!"
                                << "!the text is not Base64";
    // 32 bytes encode to 44 Base64 characters, two whole blocks, so only the blank inserted at
    // index 8 makes this input fail.
    QString spaced = QString::fromLatin1(QByteArray(32, 'a').toBase64());
    spaced.insert(8, QLatin1Char(' '));
    QTest::newRow("a blank inside Base64") << QByteArray() << false << spaced << "!the text is not Base64";
    QTest::newRow("non-Latin-1 character")
        << QByteArray() << false << QStringLiteral("AAAA東AAA") << "!the text is not Base64";
    QTest::newRow("not whole blocks")
        << QByteArray() << false << QString::fromLatin1(QByteArray(10, 'a').toBase64()) << blocks;
}

void TestEncryptUtils::decrypt() {
    QFETCH(QByteArray, plain);
    QFETCH(bool, nopad);
    QFETCH(QString, raw);
    QFETCH(QString, expected);

    // A null raw means encrypt plain now; an empty but non-null raw is passed in as it is.
    const QString input = raw.isNull() ? opensslEncrypt(plain, nopad) : raw;
    if (raw.isNull())
        QVERIFY2(!input.isEmpty(), "the openssl command did not encrypt");

    LogCapture logs;
    const QString got = EncryptUtils::aesDecrypt(input);
    const QStringList errors = logs.linesStartingWith(QStringLiteral("aes decode error:"));
    if (expected.startsWith(QLatin1Char('!'))) {
        QCOMPARE(got, input);
        QCOMPARE(errors, QStringList{QStringLiteral("aes decode error:") + expected.mid(1)});
        // The total count of log lines, not just the error lines, must be one, so no other message
        // may come with the error.
        QCOMPARE(logs.lines().size(), 1);
    } else {
        QCOMPARE(got, expected);
        QVERIFY(logs.lines().isEmpty());
    }
    QVERIFY(!logs.anyContains(kKey) && !logs.anyContains(kIv));
}

// RFC 4648 Base64 carries its "=" padding: a text without it is not decrypted.
void TestEncryptUtils::unpaddedBase64() {
    const QString padded = opensslEncrypt("x", false); // one block: 24 characters ending in "=="
    QVERIFY(padded.endsWith(QLatin1String("==")));
    QString unpadded = padded;
    // Dropping the two '=' leaves 22 characters, which still carry all 16 bytes, yet the text must
    // be refused.
    unpadded.chop(2);
    LogCapture logs;
    QCOMPARE(EncryptUtils::aesDecrypt(unpadded), unpadded);
    QCOMPARE(logs.linesStartingWith(QStringLiteral("aes decode error:")),
             QStringList{QStringLiteral("aes decode error:the text is not Base64")});
    QCOMPARE(EncryptUtils::aesDecrypt(padded), QStringLiteral("x"));
}

// Without the settings nothing decrypts, and nothing of the input is lost.
void TestEncryptUtils::missingKey() {
    const QString input = opensslEncrypt("{}", false);
    QVERIFY(!input.isEmpty());
    m_config.emplace();
    m_config->setValue(QStringLiteral("aes/key"), QString());
    m_config->setValue(QStringLiteral("aes/iv"), kIv);
    LogCapture logs;
    QCOMPARE(EncryptUtils::aesDecrypt(input), input);
    QCOMPARE(logs.linesStartingWith(QStringLiteral("aes decode error:")).size(), 1);
}

QTEST_GUILESS_MAIN(TestEncryptUtils)
#include "test_encrypt_utils.moc"
