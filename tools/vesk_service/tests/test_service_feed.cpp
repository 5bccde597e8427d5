// The update feed: which packages it lists and that their signatures hold.
#include "service_harness.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

#include <openssl/evp.h>

namespace {

// Namespace URI of the feed's own enclosure attributes (version, os, signature). The plain RSS
// attributes url, type and length are read without a namespace, so a prefix bound to another URI
// would not be found.
constexpr const char* feedNs = "urn:veskvpn:update";

// One listed package as read back from the feed. Attributes that are absent stay empty strings,
// and length keeps -1 only for an item that had no enclosure at all.
struct Enclosure {
    QString url, type, version, os, signature;
    qint64 length = -1;
};

// Walks the XML token by token: an item start resets `current`, an enclosure fills it, and the
// item's end appends it. An item with two enclosures keeps the last one. Any XML error yields an
// empty list, so a broken feed fails the size checks instead of passing in part.
QList<Enclosure> parseFeed(const QByteArray& xml) {
    QList<Enclosure> list;
    QXmlStreamReader r(xml);
    Enclosure current;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("item")) {
            current = Enclosure();
        } else if (r.isStartElement() && r.name() == QLatin1String("enclosure")) {
            const auto a = r.attributes();
            current.url = a.value(QLatin1String("url")).toString();
            current.type = a.value(QLatin1String("type")).toString();
            current.length = a.value(QLatin1String("length")).toLongLong();
            current.version = a.value(QLatin1String(feedNs), QLatin1String("version")).toString();
            current.os = a.value(QLatin1String(feedNs), QLatin1String("os")).toString();
            current.signature = a.value(QLatin1String(feedNs), QLatin1String("signature")).toString();
        } else if (r.isEndElement() && r.name() == QLatin1String("item")) {
            list << current;
        }
    }
    return r.hasError() ? QList<Enclosure>() : list;
}

// Derives the 32-byte Ed25519 public half from a 32-byte seed, so the test can match the key the
// service announces without reading it from the service. The seed must hold at least 32 bytes,
// since the length passed is fixed.
QByteArray publicKeyOf(const QByteArray& seed) {
    EVP_PKEY* key = EVP_PKEY_new_raw_private_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(seed.constData()), 32);
    QByteArray out(32, '\0');
    size_t length = 32;
    EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char*>(out.data()), &length);
    EVP_PKEY_free(key);
    return out;
}

// One-shot Ed25519 check with OpenSSL, which takes no digest, hence the null message digest. The
// result is true only when both init and verify return 1.
bool verifies(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey) {
    EVP_PKEY* key = EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(publicKey.constData()), 32);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    const bool ok = EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, key) == 1 &&
                    EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(signature.constData()),
                                     size_t(signature.size()),
                                     reinterpret_cast<const unsigned char*>(message.constData()),
                                     size_t(message.size())) == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    return ok;
}

// QVERIFY and QCOMPARE return from this helper only: a failure is recorded, but the calling test
// goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestServiceFeed : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void folderFeedIsSigned();
    void unsignedWithoutKey();
    void oneConfiguredFile();
};

// The folder holds two packages, a text file, an old feed and a link to a file outside the folder.
// Only the two packages may be listed, newest first, each with a signature over exactly the bytes
// served.
void TestServiceFeed::folderFeedIsSigned() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("updates")));
    // older is 3000 bytes and newer is 29 × 100 = 2900 bytes, so the newer package is the smaller
    // one. The order checked below must therefore come from the version, not the size.
    const QByteArray older(3000, 'a'), newer = QByteArray("package of the newer version\n").repeated(100);
    writeFile(dir.filePath(QStringLiteral("updates/VeskVPN-1.1.0.exe")), older);
    writeFile(dir.filePath(QStringLiteral("updates/VeskVPN-1.2.0.deb")), newer);
    writeFile(dir.filePath(QStringLiteral("updates/notes.txt")), "not a package");
    writeFile(dir.filePath(QStringLiteral("updates/old-feed.xml")), "<rss/>");
    // A link in the folder may point anywhere: it is neither listed nor served.
    writeFile(dir.filePath(QStringLiteral("private.key")), "outside the folder");
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("private.key")),
                        dir.filePath(QStringLiteral("updates/VeskVPN-9.0.0.exe"))));
    const QByteArray seed =
        QByteArray::fromHex("1f2e3d4c5b6a79881f2e3d4c5b6a79881f2e3d4c5b6a79881f2e3d4c5b6a7988");
    ServiceProcess service(dir.path());
    // The private key is the Base64 of the 32-byte seed. With version/appUrl left empty, the
    // version answer is expected to point at the service's own feed.
    service.writeSettings({QStringLiteral("updates/dir=updates"),
                           QStringLiteral("update/privateKey=") + QString::fromLatin1(seed.toBase64()),
                           QStringLiteral("version/appUrl=")});
    QVERIFY2(service.start(), service.output().constData());
    // The start names the public half, for the client's settings; the seed never appears.
    const QByteArray publicKey = publicKeyOf(seed);
    const QByteArray startLine = "update feed signed; public key " + publicKey.toBase64();
    QVERIFY(service.output().contains(startLine));
    // The output must not contain the seed in the same Base64 form in which it was configured.
    QVERIFY(!service.output().contains(seed.toBase64()));

    ServiceClient client(service.base());
    const Answer version = client.post(QStringLiteral("/v1/app/version"), {{"appBuild", 100}},
                                       ServiceClient::token(client.guest(uniqueName("feed-"))));
    const QString feedUrl = text(version.data["appUrl"]);
    QCOMPARE(feedUrl, service.base() + QStringLiteral("/updates/appcast.xml"));

    const Answer feed = client.get(QStringLiteral("/updates/appcast.xml"));
    QCOMPARE(feed.status, 200);
    const QList<Enclosure> items = parseFeed(feed.raw);
    QCOMPARE(items.size(), 2);
    // 1.2.0 sorts before 1.1.0. The os and type follow the extension: .deb gives linux with the
    // Debian package type, and .exe gives windows.
    QCOMPARE(items[0].version, QStringLiteral("1.2.0")); // newest first
    QCOMPARE(items[0].os, QStringLiteral("linux"));
    QCOMPARE(items[0].type, QStringLiteral("application/vnd.debian.binary-package"));
    QCOMPARE(items[0].length, newer.size());
    QCOMPARE(items[1].version, QStringLiteral("1.1.0"));
    QCOMPARE(items[1].os, QStringLiteral("windows"));
    QCOMPARE(items[1].length, older.size());
    for (const Enclosure& item : items) {
        QVERIFY(item.url.startsWith(service.base() + QStringLiteral("/updates/")));
        // Cutting the base off the absolute URL leaves the path that client.get expects.
        const Answer package = client.get(item.url.mid(service.base().size()));
        QCOMPARE(package.status, 200);
        const QByteArray signature = QByteArray::fromBase64(item.signature.toLatin1());
        // An Ed25519 signature is 64 bytes; an empty or missing attribute decodes to 0 and fails
        // here.
        QCOMPARE(signature.size(), 64);
        QVERIFY(verifies(package.raw, signature, publicKey));
        // One appended byte must break the check, so verifies cannot pass on anything at all.
        QVERIFY(!verifies(package.raw + "x", signature, publicKey));
    }
    const Answer link = client.get(QStringLiteral("/updates/VeskVPN-9.0.0.exe"));
    // The link must be unreachable, and the 404 body must not carry the outside file's content.
    QCOMPARE(link.status, 404);
    QVERIFY(!link.raw.contains("outside"));
    QCOMPARE(service.stop(), 0);
}

// Without update/privateKey the feed still lists the package, but with no signature and no
// public-key line at start.
void TestServiceFeed::unsignedWithoutKey() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("updates")));
    writeFile(dir.filePath(QStringLiteral("updates/VeskVPN-2.0.0.exe")), "installer");
    ServiceProcess service(dir.path());
    service.writeSettings({QStringLiteral("updates/dir=updates")});
    QVERIFY2(service.start(), service.output().constData());
    const QList<Enclosure> items =
        parseFeed(ServiceClient(service.base()).get(QStringLiteral("/updates/appcast.xml")).raw);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0].version, QStringLiteral("2.0.0"));
    // Empty because the enclosure carries no signature attribute.
    QVERIFY(items[0].signature.isEmpty());
    QVERIFY(!service.output().contains("public key"));
    QCOMPARE(service.stop(), 0);
}

// updates/file names a package outside the folder. The feed then lists only that file, under
// /updates/ by its bare file name, while the folder's files stay downloadable.
void TestServiceFeed::oneConfiguredFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("updates")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("elsewhere")));
    writeFile(dir.filePath(QStringLiteral("updates/VeskVPN-1.5.0.exe")), "in the folder");
    writeFile(dir.filePath(QStringLiteral("elsewhere/setup.exe")), "the configured one");
    ServiceProcess service(dir.path());
    // The name carries no version: the feed takes version/newAppVersion (1.2.0 in the harness).
    service.writeSettings(
        {QStringLiteral("updates/dir=updates"), QStringLiteral("updates/file=elsewhere/setup.exe")});
    QVERIFY2(service.start(), service.output().constData());
    ServiceClient client(service.base());
    const QList<Enclosure> items = parseFeed(client.get(QStringLiteral("/updates/appcast.xml")).raw);
    // The folder's 1.5.0 package is not in the feed.
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0].url, service.base() + QStringLiteral("/updates/setup.exe"));
    QCOMPARE(items[0].version, QStringLiteral("1.2.0"));
    QCOMPARE(client.get(QStringLiteral("/updates/setup.exe")).raw, QByteArray("the configured one"));
    // The folder is still served as before.
    QCOMPARE(client.get(QStringLiteral("/updates/VeskVPN-1.5.0.exe")).raw, QByteArray("in the folder"));
    QCOMPARE(service.stop(), 0);
}

QTEST_GUILESS_MAIN(TestServiceFeed)
#include "test_service_feed.moc"
