/*
 * Tests the update path of QtAppUpdater and the feed helpers it uses, parseUpdateFeed and
 * newestUpdate. The parsing rows feed hand-built RSS to the helpers and check which item is picked
 * for version 1.0.0 on linux. The scripted rows serve a feed and a package from a loopback
 * QHttpServer. Each package is signed with an Ed25519 key made from a fixed seed through OpenSSL,
 * and the rows check the result, the single user message, whether the package was fetched and what
 * is left in the download folder. record() wires every UI callback and the hand-off into a Run, so
 * assertions read what the updater did. realService runs the service executable, which serves an
 * updates folder and signs with a configured private key, or does not sign.
 */
#include "platform/updater.h"

#include <QDir>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QNetworkProxy>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <qcoro/qcorotask.h>

#include <openssl/evp.h>

namespace {

// A fixed test key pair; the seed is the test's own.
const QByteArray testSeed =
    QByteArray::fromHex("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
const QByteArray otherSeed =
    QByteArray::fromHex("4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb");

// Builds an Ed25519 key from the 32-byte seed and reads back its 32-byte raw public key. Tests
// pass the Base64 of that key to setPublicKey, and the Short case cuts it to 31 bytes first.
QByteArray publicKeyOf(const QByteArray& seed) {
    EVP_PKEY* key = EVP_PKEY_new_raw_private_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(seed.constData()), 32);
    QByteArray out(32, '\0');
    size_t length = 32;
    EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char*>(out.data()), &length);
    EVP_PKEY_free(key);
    return out;
}

// Ed25519 in OpenSSL is one-shot: the context is set up with a null digest and the whole message
// is signed in one EVP_DigestSign call, giving 64 bytes. The Short scenario keeps only 32 of them.
QByteArray sign(const QByteArray& message, const QByteArray& seed) {
    EVP_PKEY* key = EVP_PKEY_new_raw_private_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(seed.constData()), 32);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    QByteArray signature(64, '\0');
    size_t length = 64;
    EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key);
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &length,
                   reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()));
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    return signature;
}

// Answers fixed bodies on loopback and remembers the paths asked for.
class ScriptedServer {
public:
    // No routes are registered, so the missing handler answers every request. The path is recorded
    // before the lookup, so requests also lists paths that got a 404, in arrival order. Port 0
    // lets the system choose a free port. listen returns 0 on failure, which is what listening()
    // reports.
    ScriptedServer() {
        m_server.setMissingHandler(
            [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                const QString path = request.url().path();
                requests << path;
                if (files.contains(path))
                    responder.write(files.value(path), "application/octet-stream");
                else
                    responder.write(QHttpServerResponder::StatusCode::NotFound);
            });
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
    }
    // Has no trailing slash; callers append absolute paths such as "/appcast.xml".
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    bool listening() const { return m_port != 0; }

    // Keyed by URL path; tests fill it before the updater runs, and any path not in it gets a 404.
    QHash<QString, QByteArray> files;
    QStringList requests;

private:
    QHttpServer m_server;
    quint16 m_port = 0;
};

// item.value(n) gives an empty string for a missing index, so a two-entry item gets no extra
// attributes and no version element. The vesk:version attribute is written only for a non-empty
// version. For example {"1.5.0", "pkg/x.bin"} becomes an enclosure with url "pkg/x.bin",
// vesk:version="1.5.0" and a trailing space before "/>". Every item carries the CDATA notes
// "<p>New</p>" that newest() expects.
QByteArray feedXml(const QList<QStringList>& items) {
    // Each item: version, enclosure url, extra enclosure attributes, optional <vesk:version> element.
    QByteArray xml = R"(<?xml version="1.0"?><rss version="2.0" xmlns:vesk="urn:veskvpn:update"><channel>)"
                     "<title>Updates</title><link>http://127.0.0.1/</link>";
    for (const QStringList& item : items) {
        xml += "<item><title>VeskVPN " + item.value(0).toUtf8() +
               "</title><description><![CDATA[<p>New</p>]]>"
               "</description>";
        if (!item.value(3).isEmpty())
            xml += "<vesk:version>" + item.value(3).toUtf8() + "</vesk:version>";
        xml += "<enclosure url=\"" + item.value(1).toUtf8() + "\" type=\"application/octet-stream\"";
        if (!item.value(0).isEmpty())
            xml += " vesk:version=\"" + item.value(0).toUtf8() + "\"";
        xml += " " + item.value(2).toUtf8() + "/></item>";
    }
    return xml + "</channel></rss>";
}

// One run of the updater against a server, with scripted answers and a recording hand-off.
struct Run {
    // handedBytes is read inside the hand-off, while the downloaded file still exists. progress
    // holds (received, total) pairs. downloadEnded and asked count the downloadEnded and confirm
    // callbacks.
    QStringList messages, handedOff;
    QByteArray handedBytes;
    QList<QPair<qint64, qint64>> progress;
    int downloadEnded = 0, asked = 0;
};

// Every callback captures run by reference, so run must live as long as the updater uses it; in
// each test both are locals of the same function. confirm always answers the fixed answer. The
// hand-off reads the file at once and always returns true, so a run that reaches it ends as
// HandedOff.
void record(QtAppUpdater& updater, Run& run, bool answer) {
    UpdaterUi ui;
    ui.confirm = [&run, answer](const UpdateItem&) -> QCoro::Task<bool> {
        ++run.asked;
        co_return answer;
    };
    ui.progress = [&run](qint64 received, qint64 total) { run.progress.append({received, total}); };
    ui.downloadEnded = [&run] { ++run.downloadEnded; };
    ui.message = [&run](const QString& text) { run.messages << text; };
    updater.setUi(std::move(ui));
    updater.setHandOff([&run](const QString& path) {
        run.handedOff << path;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            run.handedBytes = file.readAll();
        return true;
    });
}

// Lists every entry under root, hidden ones and subfolders included, as paths relative to root. A
// handed-off run expects two entries, the subfolder and the package; every other run expects none.
QStringList leftovers(const QString& root) {
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root).relativeFilePath(it.next());
    return found;
}

// The real stand-in service with an updates folder, on a free loopback port.
class ServiceRun {
public:
    // service.ini is written and synced before the process starts, because the service reads it by
    // path. Extra settings are "key=value" lines split at the first '=', so a value may itself
    // contain '='. For example, a Base64 key of 32 bytes ends in "=", and
    // "update/privateKey=abc...=" keeps that padding in the value. Port 0 lets the service choose
    // its port, and the real address is read from its output.
    bool start(const QString& dir, const QStringList& settings) {
        QSettings ini(dir + QStringLiteral("/service.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("aes/key"), QStringLiteral("updater-tests-16"));
        ini.setValue(QStringLiteral("aes/iv"), QStringLiteral("updater-iv-00016"));
        ini.setValue(QStringLiteral("updates/dir"), QStringLiteral("updates"));
        for (const QString& line : settings)
            ini.setValue(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
        ini.sync();
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(VESK_SERVICE_EXE),
                        {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"),
                         dir + QStringLiteral("/service.db"), QStringLiteral("--settings"),
                         dir + QStringLiteral("/service.ini")});
        static const QRegularExpression listening(
            QStringLiteral("vesk_service listening on (http://127\\.0\\.0\\.1:\\d+)"));
        // Merged output builds up across reads, and the pattern is matched against all of it, so a
        // line split over two reads still matches. The loop ends when a 60-second wait brings
        // nothing and no bytes are left, or when the process exits. The collected output is then
        // shown by QVERIFY2.
        while (m_process.waitForReadyRead(60000) || m_process.bytesAvailable()) {
            m_output += m_process.readAll();
            if (const auto m = listening.match(QString::fromUtf8(m_output)); m.hasMatch()) {
                m_base = m.captured(1);
                return true;
            }
        }
        return false;
    }
    // Each test row gets its own service, and the destructor stops it so no process outlives the
    // row.
    ~ServiceRun() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            m_process.waitForFinished(60000);
        }
    }
    QString base() const { return m_base; }
    QByteArray output() const { return m_output; }

private:
    QProcess m_process;
    QByteArray m_output;
    QString m_base;
};

} // namespace

// Required for the UpdateResult columns added with addColumn and read with QFETCH.
Q_DECLARE_METATYPE(UpdateResult)

class TestUpdater : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void newest_data();
    void newest();
    void scripted_data();
    void scripted();
    void oneCheckAtATime();
    void realService_data();
    void realService();
};

void TestUpdater::initTestCase() {
    // Loopback only, whatever proxy the environment names.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

// Each row is judged against running version 1.0.0 on "linux". Versions compare per numeric
// component, so 1.10.0 beats 1.9.9, and 2.0 equals 2.0.0, where the earlier item wins. vesk:os
// "Linux" matches "linux" while "windows" is skipped. The element form keeps its "v" prefix. A
// relative url resolves against the feed address, giving /feeds/pkg/x.bin. "1.2-beta" is no
// version, so that item is ignored.
void TestUpdater::newest_data() {
    QTest::addColumn<QByteArray>("feed");
    QTest::addColumn<QString>("version"); // empty: nothing newer than 1.0.0 for linux
    QTest::addColumn<QString>("url");

    const QString a = QStringLiteral("http://127.0.0.1:1/a.bin"),
                  b = QStringLiteral("http://127.0.0.1:1/b.bin"),
                  c = QStringLiteral("http://127.0.0.1:1/c.bin");
    QTest::newRow("numeric, not text order")
        << feedXml({{"1.2.0", a}, {"1.10.0", b}, {"1.9.9", c}}) << "1.10.0" << b;
    QTest::newRow("first of equal versions") << feedXml({{"2.0", a}, {"2.0.0", b}}) << "2.0" << a;
    QTest::newRow("another system's package is skipped")
        << feedXml({{"3.0.0", a, "vesk:os=\"windows\""}, {"2.0.0", b, "vesk:os=\"Linux\""}}) << "2.0.0" << b;
    QTest::newRow("version as an element, v prefix") << feedXml({{"", a, "", "v1.1"}}) << "v1.1" << a;
    QTest::newRow("relative address") << feedXml({{"1.5.0", "pkg/x.bin"}}) << "1.5.0"
                                      << "http://127.0.0.1:1/feeds/pkg/x.bin";
    QTest::newRow("same as running") << feedXml({{"1.0.0", a}}) << ""
                                     << "";
    QTest::newRow("older") << feedXml({{"0.9.12", a}}) << ""
                           << "";
    QTest::newRow("no version") << feedXml({{"", a}}) << ""
                                << "";
    QTest::newRow("not a version") << feedXml({{"1.2-beta", a}}) << ""
                                   << "";
    QTest::newRow("no items") << feedXml({}) << ""
                              << "";
}

// Parsing must succeed on every row, including the one with no items. A pick exists exactly when
// the row names a version. Port 1 is never contacted; it only serves as the base for resolving
// relative addresses.
void TestUpdater::newest() {
    QFETCH(QByteArray, feed);
    QFETCH(QString, version);
    QFETCH(QString, url);
    QString error;
    const auto items =
        parseUpdateFeed(feed, QUrl(QStringLiteral("http://127.0.0.1:1/feeds/appcast.xml")), &error);
    QVERIFY2(items, qPrintable(error));
    const auto pick = newestUpdate(*items, QStringLiteral("1.0.0"), QStringLiteral("linux"));
    QCOMPARE(pick.has_value(), !version.isEmpty());
    if (pick) {
        QCOMPARE(pick->version, version);
        QCOMPARE(pick->url.toString(), url);
        QCOMPARE(pick->notes, QStringLiteral("<p>New</p>"));
    }
}

// Every field defaults to the path that ends in a hand-off, and each row changes one of them.
// lengthDelta 1 announces package.size() + 1, and -1 announces one byte less than is served.
struct Scenario {
    enum class Signature { Good, OtherBytes, Missing, NotBase64, Short } signature = Signature::Good;
    enum class Key { Right, Other, Missing, Short } key = Key::Right;
    std::optional<qint64> lengthDelta = 0; // announced minus served; nullopt: no length attribute
    QString version = QStringLiteral("1.2.0");
    QString os;
    bool agree = true;
    bool feedServed = true, feedIsRss = true, packageServed = true, feedAddress = true;
};
// Lets Scenario be a test column.
Q_DECLARE_METATYPE(Scenario)

void TestUpdater::scripted_data() {
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<UpdateResult>("result");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("downloads");

    using S = Scenario;
    // One shared text covers every failed check: a bad or missing signature, a bad or missing key,
    // and a package shorter than announced.
    const QString refused = QString::fromLatin1(update_text::notVerified);
    // change is applied to a default Scenario, so a row states only how it differs.
    const auto row = [](const char* name, auto change, UpdateResult result, const QString& message,
                        bool downloads) {
        Scenario s;
        change(s);
        QTest::newRow(name) << s << result << message << downloads;
    };
    row(
        "signed", [](S&) {}, UpdateResult::HandedOff, QString(), true);
    row(
        "signed, no length announced", [](S& s) { s.lengthDelta.reset(); }, UpdateResult::HandedOff,
        QString(), true);
    row(
        "signature of other bytes", [](S& s) { s.signature = S::Signature::OtherBytes; },
        UpdateResult::Refused, refused, true);
    row(
        "no signature", [](S& s) { s.signature = S::Signature::Missing; }, UpdateResult::Refused, refused,
        true);
    row(
        "signature not Base64", [](S& s) { s.signature = S::Signature::NotBase64; }, UpdateResult::Refused,
        refused, true);
    row(
        "signature too short", [](S& s) { s.signature = S::Signature::Short; }, UpdateResult::Refused,
        refused, true);
    row(
        "another public key", [](S& s) { s.key = S::Key::Other; }, UpdateResult::Refused, refused, true);
    row(
        "no public key", [](S& s) { s.key = S::Key::Missing; }, UpdateResult::Refused, refused, true);
    row(
        "public key too short", [](S& s) { s.key = S::Key::Short; }, UpdateResult::Refused, refused, true);
    // Fewer served bytes than announced ends as Refused with the verification text. More bytes
    // than announced ends as Failed with the download text. The package is requested in both rows.
    row(
        "fewer bytes than announced", [](S& s) { s.lengthDelta = 1; }, UpdateResult::Refused, refused, true);
    row(
        "more bytes than announced", [](S& s) { s.lengthDelta = -1; }, UpdateResult::Failed,
        QString::fromLatin1(update_text::downloadFailed), true);
    // confirm answers false before any download, so the package is never requested and
    // downloadEnded never fires.
    row(
        "declined", [](S& s) { s.agree = false; }, UpdateResult::Declined, QString(), false);
    row(
        "nothing newer", [](S& s) { s.version = QStringLiteral("1.0.0"); }, UpdateResult::UpToDate,
        QString::fromLatin1(update_text::upToDate), false);
    row(
        "only for another system", [](S& s) { s.os = QStringLiteral("windows"); }, UpdateResult::UpToDate,
        QString::fromLatin1(update_text::upToDate), false);
    // The feed path is not in files, so the server answers 404.
    row(
        "feed missing", [](S& s) { s.feedServed = false; }, UpdateResult::Failed,
        QString::fromLatin1(update_text::feedUnreadable), false);
    row(
        "feed not RSS", [](S& s) { s.feedIsRss = false; }, UpdateResult::Failed,
        QString::fromLatin1(update_text::feedUnreadable), false);
    row(
        "package missing", [](S& s) { s.packageServed = false; }, UpdateResult::Failed,
        QString::fromLatin1(update_text::downloadFailed), true);
    // setFeedUrl is never called, so the check has no address to fetch.
    row(
        "no feed address", [](S& s) { s.feedAddress = false; }, UpdateResult::Failed,
        QString::fromLatin1(update_text::noFeed), false);
}

// The package is "installer bytes " (16 bytes) repeated 4096 times, 65536 bytes in all, so it
// arrives over several reads and several progress callbacks.
void TestUpdater::scripted() {
    QFETCH(Scenario, scenario);
    QFETCH(UpdateResult, result);
    QFETCH(QString, message);
    QFETCH(bool, downloads);
    using S = Scenario;

    ScriptedServer server;
    QVERIFY(server.listening());
    const QByteArray package = QByteArray("installer bytes ").repeated(4096); // several reads
    QString signature;
    // OtherBytes is a valid signature over package + "!", so only the bytes fail to match.
    // NotBase64 contains '*', which Base64 does not use. Missing leaves the string empty, so no
    // signature attribute is written.
    switch (scenario.signature) {
    case S::Signature::Good:
        signature = QString::fromLatin1(sign(package, testSeed).toBase64());
        break;
    case S::Signature::OtherBytes:
        signature = QString::fromLatin1(sign(package + "!", testSeed).toBase64());
        break;
    case S::Signature::Missing:
        break;
    case S::Signature::NotBase64:
        signature = QStringLiteral("not*base64*at*all");
        break;
    case S::Signature::Short:
        signature = QString::fromLatin1(sign(package, testSeed).left(32).toBase64());
        break;
    }
    // Each attribute ends in a space, and feedXml adds one more before "/>". With lengthDelta 1
    // this gives length="65537". A nullopt delta writes no length attribute at all.
    QString attributes;
    if (scenario.lengthDelta)
        attributes += QStringLiteral("length=\"%1\" ").arg(package.size() + *scenario.lengthDelta);
    if (!signature.isEmpty())
        attributes += QStringLiteral("vesk:signature=\"%1\" ").arg(signature);
    if (!scenario.os.isEmpty())
        attributes += QStringLiteral("vesk:os=\"%1\"").arg(scenario.os);
    // The enclosure path is absolute, so it resolves to the scripted server's base.
    if (scenario.feedServed)
        server.files.insert(QStringLiteral("/appcast.xml"),
                            scenario.feedIsRss
                                ? feedXml({{scenario.version, "/pkg/VeskVPN-setup.bin", attributes}})
                                : QByteArray("<html><body>maintenance</body></html>"));
    if (scenario.packageServed)
        server.files.insert(QStringLiteral("/pkg/VeskVPN-setup.bin"), package);

    QTemporaryDir downloads_;
    QVERIFY(downloads_.isValid());
    QtAppUpdater updater;
    updater.setCurrentVersion(QStringLiteral("1.0.0"));
    updater.setSystem(QStringLiteral("linux"));
    updater.setDownloadRoot(downloads_.path());
    // Short keeps 31 of the key's 32 bytes. Missing sets an empty key.
    switch (scenario.key) {
    case S::Key::Right:
        updater.setPublicKey(QString::fromLatin1(publicKeyOf(testSeed).toBase64()));
        break;
    case S::Key::Other:
        updater.setPublicKey(QString::fromLatin1(publicKeyOf(otherSeed).toBase64()));
        break;
    case S::Key::Missing:
        updater.setPublicKey(QString());
        break;
    case S::Key::Short:
        updater.setPublicKey(QString::fromLatin1(publicKeyOf(testSeed).left(31).toBase64()));
        break;
    }
    Run run;
    record(updater, run, scenario.agree);
    // setFeedUrl is a coroutine; waitFor runs the event loop until it has finished, so the address
    // is set before the check starts.
    if (scenario.feedAddress)
        QCoro::waitFor(updater.setFeedUrl(server.base() + QStringLiteral("/appcast.xml")));

    // The check yields at most one message. The package is requested exactly when the row expects
    // a download, and downloadEnded fires once per download, failed ones included. The updater is
    // no longer busy afterwards.
    QCOMPARE(QCoro::waitFor(updater.checkForUpdatesInForeground()), result);
    QCOMPARE(run.messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(server.requests.contains(QStringLiteral("/pkg/VeskVPN-setup.bin")), downloads);
    QCOMPARE(run.downloadEnded, downloads ? 1 : 0);
    QVERIFY(!updater.isBusy());
    if (result == UpdateResult::HandedOff) {
        QCOMPARE(run.handedOff.size(), 1);
        QCOMPARE(run.handedBytes, package);
        // The package lands in a subfolder of the download root under the last segment of its
        // enclosure path. Its final progress pair is (65536, 65536).
        QVERIFY(run.handedOff.first().startsWith(downloads_.path() + QLatin1Char('/')));
        QVERIFY(run.handedOff.first().endsWith(QStringLiteral("/VeskVPN-setup.bin")));
        QCOMPARE(run.progress.constLast(), (QPair<qint64, qint64>(package.size(), package.size())));
        QCOMPARE(leftovers(downloads_.path()).size(), 2); // the folder and the package in it
    } else {
        // Nothing was opened, and nothing is left behind.
        QVERIFY(run.handedOff.isEmpty());
        QCOMPARE(leftovers(downloads_.path()), QStringList());
    }
}

// The feed offers 1.0.0, the running version, so the first check ends UpToDate without a download.
void TestUpdater::oneCheckAtATime() {
    ScriptedServer server;
    QVERIFY(server.listening());
    server.files.insert(QStringLiteral("/appcast.xml"), feedXml({{"1.0.0", "/pkg/a.bin"}}));
    QtAppUpdater updater;
    updater.setCurrentVersion(QStringLiteral("1.0.0"));
    Run run;
    record(updater, run, true);
    QCoro::waitFor(updater.setFeedUrl(server.base() + QStringLiteral("/appcast.xml")));
    // The task is started and kept without being awaited, so its check is still pending when the
    // second one begins.
    auto first = updater.checkForUpdatesInForeground(); // now waiting for the feed
    QVERIFY(updater.isBusy());
    // A second check while the first is pending returns Busy at once. Only one feed request is
    // ever sent, so it fetches nothing.
    QCOMPARE(QCoro::waitFor(updater.checkForUpdatesInForeground()), UpdateResult::Busy);
    QCOMPARE(QCoro::waitFor(std::move(first)), UpdateResult::UpToDate);
    QCOMPARE(server.requests.size(), 1);
    QVERIFY(!updater.isBusy());
}

// Signed with the seed the client trusts, the package is handed off. Signed with another seed, or
// not signed at all, it is refused. confirm is asked in every row, so the question comes before
// verification.
void TestUpdater::realService_data() {
    QTest::addColumn<bool>("serviceSigns");
    QTest::addColumn<QByteArray>("clientSeed");
    QTest::addColumn<UpdateResult>("result");
    QTest::newRow("signed with the configured key") << true << testSeed << UpdateResult::HandedOff;
    QTest::newRow("signed with another key") << true << otherSeed << UpdateResult::Refused;
    QTest::newRow("service signs nothing") << false << testSeed << UpdateResult::Refused;
}

// The updates folder holds one file whose name carries version 1.3.0, newer than the running
// 1.0.0. The service publishes its feed at /updates/appcast.xml.
void TestUpdater::realService() {
    QFETCH(bool, serviceSigns);
    QFETCH(QByteArray, clientSeed);
    QFETCH(UpdateResult, result);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("updates")));
    const QByteArray package = QByteArray("a Debian package stand-in\n").repeated(2000);
    QFile file(dir.filePath(QStringLiteral("updates/veskvpn_1.3.0_amd64.deb")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(package) == package.size());
    file.close();
    ServiceRun service;
    QStringList settings;
    if (serviceSigns)
        settings << QStringLiteral("update/privateKey=") + QString::fromLatin1(testSeed.toBase64());
    // If the listening line never appears, everything the service wrote is shown as the failure
    // text.
    QVERIFY2(service.start(dir.path(), settings), service.output().constData());

    QTemporaryDir downloads;
    QVERIFY(downloads.isValid());
    QtAppUpdater updater;
    updater.setCurrentVersion(QStringLiteral("1.0.0"));
    updater.setSystem(QStringLiteral("linux"));
    updater.setDownloadRoot(downloads.path());
    updater.setPublicKey(QString::fromLatin1(publicKeyOf(clientSeed).toBase64()));
    Run run;
    record(updater, run, true);
    QCoro::waitFor(updater.setFeedUrl(service.base() + QStringLiteral("/updates/appcast.xml")));

    QCOMPARE(QCoro::waitFor(updater.checkForUpdatesInForeground()), result);
    QCOMPARE(run.asked, 1);
    if (result == UpdateResult::HandedOff) {
        QCOMPARE(run.handedBytes, package);
        QVERIFY(run.messages.isEmpty());
    } else {
        QVERIFY(run.handedOff.isEmpty());
        QCOMPARE(run.messages, QStringList{QString::fromLatin1(update_text::notVerified)});
        // A refused package leaves nothing in the download root.
        QCOMPARE(leftovers(downloads.path()), QStringList());
    }
}

// Runs with a QCoreApplication, which gives the event loop the servers, sockets and QCoro waits
// need.
QTEST_GUILESS_MAIN(TestUpdater)
#include "test_updater.moc"
