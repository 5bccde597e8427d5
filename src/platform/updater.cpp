/*
 * Checks an RSS update feed and picks the newest version above the running one for this system. It
 * asks the user through the UpdaterUi hooks, downloads the package into a fresh temporary folder,
 * and passes it to the hand-off function only after its length and Ed25519 signature match.
 * checkForUpdatesInForeground lets only one check run at a time through m_busy, and runs run,
 * which calls fetchFeed, parseUpdateFeed, newestUpdate, download and verificationProblem in that
 * order. After each await a QPointer tells whether the updater still exists before any member is
 * touched. A failed download, a refused package and a failed hand-off remove the download folder.
 */
#include "platform/updater.h"

#include "platform/crypto_library.h"
#include "platform/package_info.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVersionNumber>
#include <QXmlStreamReader>

#include <qcoro/qcoronetworkreply.h>

#include <memory>

Q_LOGGING_CATEGORY(lcUpdate, "vesk.update")

namespace {

// 1 MiB. fetchFeed reads one byte past it, which tells a feed of exactly this size from a larger
// one.
constexpr qint64 maxFeedBytes = 1 << 20;
// A package whose feed gives no length is still bounded.
constexpr qint64 maxUnannouncedBytes = qint64(1) << 30;
// Used as the transfer timeout of both the feed and the package: a transfer that moves no data for
// 30 s is aborted.
constexpr int transferTimeoutMs = 30000;
// Raw Ed25519 sizes: a 32-byte public key and a 64-byte signature.
constexpr qsizetype publicKeyBytes = 32;
constexpr qsizetype signatureBytes = 64;

// Frees a reply through deleteLater, so it is deleted once control is back in the event loop, not
// while it may still be emitting.
struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, ReplyDeleter>;

// Parses a version such as "v1.2.0": one leading v or V is dropped, and any text after the numbers
// makes the result null, so "1.2.0-beta" counts as no version.
QVersionNumber versionOf(QString text) {
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('v')) || text.startsWith(QLatin1Char('V')))
        text.remove(0, 1);
    qsizetype suffix = 0;
    const QVersionNumber version = QVersionNumber::fromString(text, &suffix);
    // Normalised, so 2.0 and 2.0.0 are the same version.
    return suffix == text.size() ? version.normalized() : QVersionNumber();
}

// Decodes after trimming and fails on any character outside the Base64 alphabet instead of
// skipping it.
std::optional<QByteArray> strictBase64(const QString& text) {
    auto decoded =
        QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

// A file name of plain characters taken from the package's address, so nothing outside the download
// folder can be named.
QString downloadFileName(const QUrl& url) {
    QString name;
    // Letters and digits are kept only below code point 128, so "Größe-1.msi" becomes "Gre-1.msi".
    for (const QChar c : url.fileName())
        if (c.isLetterOrNumber() && c.unicode() < 128) // ASCII only
            name += c;
        else if (c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_'))
            name += c;
    // Leading dots are stripped so the name cannot be hidden, "." or ".."; "..setup.msi" becomes
    // "setup.msi".
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    name.truncate(100);
    // A name with no usable character left, such as one made only of dots or non-ASCII letters,
    // falls back to update.bin.
    return name.isEmpty() ? QStringLiteral("update.bin") : name;
}

// The name compared with each item's vesk:os; every system other than Windows is reported as
// linux.
QString defaultSystem() {
#ifdef Q_OS_WIN
    return QStringLiteral("windows");
#else
    return QStringLiteral("linux");
#endif
}

} // namespace

// Walks start elements only: the first must be rss, channel is entered rather than skipped, and
// any other element at that level except item is skipped whole. Inside an item it reads the
// unprefixed title, description and enclosure and the version in the feed's namespace.
std::optional<QList<UpdateItem>> parseUpdateFeed(const QByteArray& xml, const QUrl& feedUrl, QString* error) {
    const QString ns = QString::fromLatin1(updateFeedNamespace);
    QXmlStreamReader reader(xml);
    QList<UpdateItem> items;
    bool sawRss = false;
    // readNextStartElement answers false at the first end tag of the current element, so the loop
    // stops at the end of the first channel and any later channel is not read. An empty or non-XML
    // input ends it at once.
    while (reader.readNextStartElement()) {
        if (!sawRss) {
            if (reader.name() != QLatin1String("rss")) {
                *error = QStringLiteral("not an RSS feed");
                return std::nullopt;
            }
            sawRss = true;
            continue; // into <rss>
        }
        if (reader.name() == QLatin1String("channel"))
            continue; // into <channel>
        if (reader.name() != QLatin1String("item")) {
            reader.skipCurrentElement();
            continue;
        }
        UpdateItem item;
        while (reader.readNextStartElement()) {
            // Title, description and enclosure count only without a namespace, so a same-named
            // element from another namespace is skipped.
            if (reader.namespaceUri().isEmpty() && reader.name() == QLatin1String("title")) {
                // IncludeChildElements collects the text of markup nested in the notes instead of
                // stopping with an error on it.
                item.title = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            } else if (reader.namespaceUri().isEmpty() && reader.name() == QLatin1String("description")) {
                item.notes = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            } else if (reader.namespaceUri() == ns && reader.name() == QLatin1String("version")) {
                // The first version element is kept, but a vesk:version attribute on the enclosure
                // replaces it whichever comes first.
                const QString version = reader.readElementText().trimmed();
                if (item.version.isEmpty())
                    item.version = version;
            } else if (reader.namespaceUri().isEmpty() && reader.name() == QLatin1String("enclosure")) {
                const QXmlStreamAttributes a = reader.attributes();
                // A relative address is resolved against the feed's, so "pkg/app.msi" is taken
                // from the folder the feed sits in.
                item.url = feedUrl.resolved(QUrl(a.value(QLatin1String("url")).toString().trimmed()));
                bool ok = false;
                // A length that is absent, not a number or negative leaves the item without one;
                // download then caps the package at maxUnannouncedBytes.
                const qint64 length = a.value(QLatin1String("length")).toLongLong(&ok);
                if (ok && length >= 0)
                    item.length = length;
                item.type = a.value(QLatin1String("type")).toString();
                if (const QString v = a.value(ns, QLatin1String("version")).toString(); !v.isEmpty())
                    item.version = v.trimmed();
                item.signature = a.value(ns, QLatin1String("signature")).toString().trimmed();
                item.os = a.value(ns, QLatin1String("os")).toString().trimmed().toLower();
                // Passes over anything inside the enclosure, so the next readNextStartElement
                // continues with the item's next child.
                reader.skipCurrentElement();
            } else {
                reader.skipCurrentElement();
            }
        }
        // An item without an enclosure keeps an empty address and is dropped.
        if (item.url.isValid() && !item.url.isEmpty())
            items << item;
    }
    // An XML error anywhere, even after complete items, rejects the whole feed.
    if (reader.hasError() || !sawRss) {
        *error = reader.hasError() ? reader.errorString() : QStringLiteral("not an RSS feed");
        return std::nullopt;
    }
    return items;
}

std::optional<UpdateItem> newestUpdate(const QList<UpdateItem>& items, const QString& currentVersion,
                                       const QString& os) {
    // An unparseable current version gives a null number, below every real version, so then any
    // item with a version counts as newer.
    const QVersionNumber current = versionOf(currentVersion);
    std::optional<UpdateItem> best;
    QVersionNumber bestVersion;
    for (const UpdateItem& item : items) {
        // An item with an empty os matches every system; otherwise the names are compared without
        // regard to case.
        if (!item.os.isEmpty() && item.os.compare(os, Qt::CaseInsensitive) != 0)
            continue;
        const QVersionNumber version = versionOf(item.version);
        if (version.isNull() || version <= current)
            continue;
        // Strict > keeps the first of equal versions: with items 1.2, 1.10 and 1.10.0, the first
        // 1.10 wins, since 1.10 is above 1.2 numerically and 1.10.0 normalises to equal it.
        if (!best || version > bestVersion) {
            best = item;
            bestVersion = version;
        }
    }
    return best;
}

// Wrong sizes are refused before the crypto library is touched, and a missing library, key or
// context also answers false rather than throwing.
bool verifyEd25519(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey) {
    if (publicKey.size() != publicKeyBytes || signature.size() != signatureBytes)
        return false;
    const CryptoLibrary::Functions* crypto = CryptoLibrary::functions();
    if (!crypto)
        return false;
    // Key and context are owned with the library's own free functions, so each return below
    // releases them.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        crypto->pkeyNewRawPublicKey(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(publicKey.constData()),
                                    size_t(publicKey.size())),
        crypto->pkeyFree);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(crypto->mdCtxNew(), crypto->mdCtxFree);
    if (!key || !ctx)
        return false;
    // Ed25519 hashes internally: no digest is named, and the message is verified in one call.
    return crypto->digestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           crypto->digestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                                size_t(signature.size()),
                                reinterpret_cast<const unsigned char*>(message.constData()),
                                size_t(message.size())) == 1;
}

// The hand-off defaults to handOffToSystem, the current version to the package's own, the system
// to defaultSystem and the download root to the temporary folder. The network manager is a child
// of the updater.
QtAppUpdater::QtAppUpdater(QString publicKey, QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_publicKey(std::move(publicKey))
    , m_handOff(&handOffToSystem)
    , m_currentVersion(PackageInfo::current().version)
    , m_os(defaultSystem())
    , m_downloadRoot(QDir::tempPath()) {}

QtAppUpdater::~QtAppUpdater() = default;

// An unusable address is stored anyway and only warned about; run then refuses it and tells the
// user noFeed.
QCoro::Task<> QtAppUpdater::setFeedUrl(QString url) {
    m_feedUrl = QUrl(url.trimmed());
    if (!url.trimmed().isEmpty() && (!m_feedUrl.isValid() || m_feedUrl.isRelative()))
        qCWarning(lcUpdate).noquote() << "update feed address is not usable:" << url;
    co_return;
}

// Without a message hook the text is dropped.
void QtAppUpdater::tell(const char* text) const {
    if (m_ui.message)
        m_ui.message(QString::fromLatin1(text));
}

// A call made while a check runs answers Busy at once and leaves that check alone. Exceptions from
// run end as Failed. m_busy is cleared only when the updater still exists, since it may have been
// destroyed while run was suspended.
QCoro::Task<UpdateResult> QtAppUpdater::checkForUpdatesInForeground() {
    if (m_busy)
        co_return UpdateResult::Busy;
    m_busy = true;
    QPointer<QtAppUpdater> self(this);
    UpdateResult result = UpdateResult::Failed;
    try {
        result = co_await run();
    } catch (const std::exception& e) {
        qCWarning(lcUpdate).noquote() << "update check failed:" << e.what();
    }
    if (self)
        m_busy = false;
    co_return result;
}

QCoro::Task<std::optional<QByteArray>> QtAppUpdater::fetchFeed() {
    QNetworkRequest request(m_feedUrl);
    request.setTransferTimeout(transferTimeoutMs);
    ReplyPtr reply(m_manager->get(request));
    co_await reply.get();
    // A reply without an HTTP status, such as one from a non-HTTP address, reads as 0 and fails.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        qCWarning(lcUpdate).noquote()
            << "update feed" << m_feedUrl.toString() << "failed:" << status << reply->errorString();
        co_return std::nullopt;
    }
    // Reading one byte beyond the limit tells a 1 MiB feed, which passes, from a larger one, which
    // is refused, without reading all of it.
    const QByteArray body = reply->read(maxFeedBytes + 1);
    if (body.size() > maxFeedBytes) {
        qCWarning(lcUpdate) << "update feed larger than" << maxFeedBytes << "bytes; ignored";
        co_return std::nullopt;
    }
    co_return body;
}

// Streams the reply into the file as it arrives and aborts once more bytes come than the feed
// announced, or than maxUnannouncedBytes when it announced none. On failure after the file was
// opened, the partial file is deleted.
QCoro::Task<QString> QtAppUpdater::download(const UpdateItem& item, const QString& dir) {
    const QString path = QDir(dir).filePath(downloadFileName(item.url));
    QFile file(path);
    // WriteOnly truncates a file of the same name left in the folder.
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcUpdate).noquote() << "cannot write" << path << ":" << file.errorString();
        co_return QString();
    }
    // limit bounds the bytes accepted; total is only what progress reports, -1 when the feed gave
    // no length.
    const qint64 limit = item.length ? *item.length : maxUnannouncedBytes;
    const qint64 total = item.length ? *item.length : -1;
    if (m_ui.progress)
        m_ui.progress(0, total);

    QNetworkRequest request(item.url);
    request.setTransferTimeout(transferTimeoutMs);
    ReplyPtr reply(m_manager->get(request));
    bool writeFailed = false, tooLong = false;
    // Runs on each readyRead and once more after the reply ends. After abort the reply is closed,
    // so nothing is read; after a failure it still empties the reply's buffer but writes nothing.
    // With 1000 bytes announced, 900 written and a 200-byte chunk, 1100 > 1000 marks the download
    // too long and aborts it.
    auto drain = [&] {
        if (!reply->isOpen())
            return; // aborted
        const QByteArray chunk = reply->readAll();
        if (writeFailed || tooLong)
            return;
        if (file.size() + chunk.size() > limit) {
            tooLong = true; // more than announced: no point in going on
            reply->abort();
            return;
        }
        writeFailed = file.write(chunk) != chunk.size();
    };
    // drain refers to this coroutine's locals by reference; the connection has the updater as
    // context and is cut below before the coroutine moves on.
    connect(reply.get(), &QNetworkReply::readyRead, this, drain);
    const auto progress = m_ui.progress;
    if (progress)
        connect(reply.get(), &QNetworkReply::downloadProgress, this,
                [progress, total](qint64 received, qint64 announced) {
                    // The reply's own total, when the server sends one, wins; otherwise the feed's
                    // length or -1 is shown.
                    progress(received, announced > 0 ? announced : total);
                });
    co_await reply.get();
    // Cut before the final drain, so no later signal reaches lambdas whose captured locals are
    // about to go.
    reply->disconnect(this);
    // Reads what arrived with the end of the reply but was not read yet.
    drain();
    file.close();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The log names the first reason of too long, write failure, then network error or status.
    if (tooLong || writeFailed || reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        qCWarning(lcUpdate).noquote()
            << "download of" << item.url.toString() << "failed:"
            << (tooLong       ? QStringLiteral("more bytes than announced")
                : writeFailed ? QStringLiteral("cannot write the file")
                              : QStringLiteral("%1 %2").arg(status).arg(reply->errorString()));
        QFile::remove(path);
        co_return QString();
    }
    co_return path;
}

// Checks in order that a key is configured and decodes to 32 bytes, that the feed gives a
// signature decoding to 64 bytes, that the file can be read and has the announced length, and that
// the signature matches its whole content; the first failure is the answer.
QString QtAppUpdater::verificationProblem(const UpdateItem& item, const QString& path) const {
    const QString& keyText = m_publicKey;
    if (keyText.trimmed().isEmpty())
        return QStringLiteral("no public key is configured (update/publicKey)");
    const auto key = strictBase64(keyText);
    if (!key || key->size() != publicKeyBytes)
        return QStringLiteral("the configured public key is not Base64 of 32 bytes");
    if (item.signature.isEmpty())
        return QStringLiteral("the feed gives no signature");
    const auto signature = strictBase64(item.signature);
    if (!signature || signature->size() != signatureBytes)
        return QStringLiteral("the signature is not Base64 of 64 bytes");

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the downloaded file cannot be read");
    // A size different from the announced length is refused before the signature check.
    if (item.length && file.size() != *item.length)
        return QStringLiteral("the feed announced %1 bytes, %2 arrived").arg(*item.length).arg(file.size());
    // The file is mapped to avoid a copy; an empty file, or one that cannot be mapped, is read
    // into memory instead. fromRawData does not copy, and the mapping stays valid because file,
    // declared first, is destroyed after bytes.
    const uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr;
    const QByteArray bytes =
        mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size()) : file.readAll();
    if (!verifyEd25519(bytes, *signature, *key))
        return QStringLiteral("the signature does not match the file");
    return QString();
}

QCoro::Task<UpdateResult> QtAppUpdater::run() {
    QPointer<QtAppUpdater> self(this);
    // An address that setFeedUrl stored although unusable lands here too.
    if (m_feedUrl.isEmpty() || !m_feedUrl.isValid() || m_feedUrl.isRelative()) {
        qCWarning(lcUpdate) << "no update feed address";
        tell(update_text::noFeed);
        co_return UpdateResult::Failed;
    }
    const auto feed = co_await fetchFeed();
    // The updater may have been destroyed during the fetch; no member may be touched then.
    if (!self)
        co_return UpdateResult::Failed;
    QString error;
    // A failed fetch has logged its own reason, so only a parse error is logged here; both tell
    // the user the feed is unreadable.
    const auto items = feed ? parseUpdateFeed(*feed, m_feedUrl, &error) : std::nullopt;
    if (!items) {
        if (feed)
            qCWarning(lcUpdate).noquote() << "update feed unreadable:" << error;
        tell(update_text::feedUnreadable);
        co_return UpdateResult::Failed;
    }
    const auto newest = newestUpdate(*items, m_currentVersion, m_os);
    if (!newest) {
        qCInfo(lcUpdate).noquote() << "no version above" << m_currentVersion << "in the feed";
        tell(update_text::upToDate);
        co_return UpdateResult::UpToDate;
    }
    // A copy: the hook's captures must outlive its coroutine even if setUi replaces it meanwhile.
    const auto confirm = m_ui.confirm;
    // Without a confirm hook the answer counts as no, and nothing is downloaded.
    if (!confirm) {
        qCWarning(lcUpdate) << "nobody to ask about the update; not downloading";
        co_return UpdateResult::Declined;
    }
    const bool agreed = co_await confirm(*newest);
    if (!self)
        co_return UpdateResult::Failed;
    if (!agreed) {
        qCInfo(lcUpdate).noquote() << "update to" << newest->version << "declined";
        co_return UpdateResult::Declined;
    }

    // QTemporaryDir replaces the trailing XXXXXX with random characters, so each check gets its
    // own folder under the download root.
    QTemporaryDir dir(QDir(m_downloadRoot).filePath(QStringLiteral("veskvpn-update-XXXXXX")));
    dir.setAutoRemove(false); // a verified package must outlive this call: the installer runs from it
    QString path;
    if (dir.isValid())
        path = co_await download(*newest, dir.path());
    else
        qCWarning(lcUpdate).noquote() << "no temporary folder for the download:" << dir.errorString();
    if (!self)
        co_return UpdateResult::Failed;
    // Called whether the download succeeded or not, and also when no folder could be made, so a
    // progress view always closes.
    if (m_ui.downloadEnded)
        m_ui.downloadEnded();
    // Removes the folder with the downloaded file in it; a folder that could not be made leaves
    // nothing to remove.
    const auto discard = [&] {
        if (dir.isValid())
            QDir(dir.path()).removeRecursively();
    };
    if (path.isEmpty()) {
        discard();
        tell(update_text::downloadFailed);
        co_return UpdateResult::Failed;
    }
    // A refused package is deleted and never handed off.
    if (const QString problem = verificationProblem(*newest, path); !problem.isEmpty()) {
        qCWarning(lcUpdate).noquote() << "update" << newest->version << "refused:" << problem;
        discard();
        tell(update_text::notVerified);
        co_return UpdateResult::Refused;
    }
    qCInfo(lcUpdate).noquote() << "update" << newest->version << "verified; handing" << path
                               << "to the system";
    // No hand-off function counts as a failed hand-off; on success the folder is kept for the
    // installer.
    if (!m_handOff || !m_handOff(path)) {
        qCWarning(lcUpdate).noquote() << "the system did not take" << path;
        discard();
        tell(update_text::handOffFailed);
        co_return UpdateResult::Failed;
    }
    co_return UpdateResult::HandedOff;
}
