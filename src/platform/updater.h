#pragma once

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcUpdate)

class QNetworkAccessManager;

// The application updater: reads an RSS 2.0 update feed, asks the user, downloads the package,
// verifies its Ed25519 signature with the configured public key and only then hands it to the system.
//
// The feed: <rss xmlns:vesk="urn:veskvpn:update"><channel><item> with <title>, <description> (the
// release notes) and <enclosure url="…" length="…" type="…" vesk:version="1.2.0"
// vesk:signature="<Base64 of the 64-byte signature of the file>" vesk:os="windows|linux"/>.
// vesk:os is optional; an item for another system is skipped.

// XML namespace of the feed's own attributes.
inline constexpr const char* updateFeedNamespace = "urn:veskvpn:update";

// One version offered by the feed.
struct UpdateItem {
    QString title;
    QString version;
    QString notes;
    QUrl url; // resolved against the feed's address
    std::optional<qint64> length;
    QString type;
    QString os;        // "windows", "linux" or empty (any)
    QString signature; // as written in the feed (Base64); empty when absent
};

// The items of a feed, in feed order; nullopt (with `error` set) when it is not an RSS feed.
std::optional<QList<UpdateItem>> parseUpdateFeed(const QByteArray& xml, const QUrl& feedUrl, QString* error);

// The item with the highest version above `currentVersion` meant for `os` (or for any system); the
// first of equal versions. Items without a version are ignored.
std::optional<UpdateItem> newestUpdate(const QList<UpdateItem>& items, const QString& currentVersion,
                                       const QString& os);

// Ed25519 over the whole message. `publicKey` is the 32 raw bytes, `signature` the 64 raw bytes.
bool verifyEd25519(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey);

enum class UpdateResult {
    UpToDate,  // nothing newer for this system
    Declined,  // the user said no
    HandedOff, // verified and given to the system
    Refused,   // not verified: deleted, nothing run
    Failed,    // no feed address, feed unreadable, download failed, hand-off failed
    Busy,      // another check is still running
};

// What the updater shows. Every member may be empty; then that part is silent (or, for confirm, the
// answer is no).
struct UpdaterUi {
    // Asked in the foreground before anything is downloaded.
    std::function<QCoro::Task<bool>(const UpdateItem& item)> confirm;
    // Download progress in bytes; total is -1 while unknown. Starts with (0, total).
    std::function<void(qint64 received, qint64 total)> progress;
    // The download is over (completed or not); a progress view closes here.
    std::function<void()> downloadEnded;
    // A result worth telling the user, as one sentence.
    std::function<void(const QString& text)> message;
};

// Texts the updater hands to UpdaterUi::message.
namespace update_text {
inline const char* const noFeed = "No update address is configured.";
inline const char* const feedUnreadable = "The update information could not be read.";
inline const char* const upToDate = "You are using the latest version.";
inline const char* const downloadFailed = "The update could not be downloaded.";
inline const char* const notVerified = "The update could not be verified and was not installed.";
inline const char* const handOffFailed = "The update could not be started.";
} // namespace update_text

class AppUpdater {
public:
    virtual ~AppUpdater() = default;

    // The feed to read; an empty address clears it.
    virtual QCoro::Task<> setFeedUrl(QString url) = 0;
    // Reads the feed and, when the user agrees, downloads, verifies and hands off the newest version.
    // May be started without awaiting: it catches its own failures.
    virtual QCoro::Task<UpdateResult> checkForUpdatesInForeground() = 0;
};

// Gives a verified package to the system: Windows starts the installer (msiexec for .msi), Linux
// opens the file with the desktop's handler. No shell is involved. False when nothing was started.
bool handOffToSystem(const QString& path);

class QtAppUpdater final : public QObject, public AppUpdater {
    Q_OBJECT

public:
    // `publicKey`: Base64 of the 32-byte key that packages are verified with (the settings key
    // update/publicKey); with none, nothing downloaded runs.
    explicit QtAppUpdater(QString publicKey = QString(), QObject* parent = nullptr);
    ~QtAppUpdater() override;

    QCoro::Task<> setFeedUrl(QString url) override;
    QCoro::Task<UpdateResult> checkForUpdatesInForeground() override;

    QUrl feedUrl() const { return m_feedUrl; }
    void setUi(UpdaterUi ui) { m_ui = std::move(ui); }
    void setPublicKey(const QString& base64) { m_publicKey = base64; }
    // Tests record here instead of opening anything.
    void setHandOff(std::function<bool(const QString& path)> handOff) { m_handOff = std::move(handOff); }
    // Defaults: the package's own version and this system's name.
    void setCurrentVersion(const QString& version) { m_currentVersion = version; }
    void setSystem(const QString& os) { m_os = os; }
    // Parent of the per-download temporary folders (default: the system's temporary folder).
    void setDownloadRoot(const QString& dir) { m_downloadRoot = dir; }

    bool isBusy() const { return m_busy; }

private:
    QCoro::Task<UpdateResult> run();
    QCoro::Task<std::optional<QByteArray>> fetchFeed();
    // The downloaded file, or an empty text when the download failed (nothing is left behind then).
    QCoro::Task<QString> download(const UpdateItem& item, const QString& dir);
    // Empty when the file is what the feed announced; otherwise why not (for the log).
    QString verificationProblem(const UpdateItem& item, const QString& path) const;
    void tell(const char* text) const;

    QNetworkAccessManager* m_manager;
    QUrl m_feedUrl;
    UpdaterUi m_ui;
    QString m_publicKey;
    std::function<bool(const QString&)> m_handOff;
    QString m_currentVersion;
    QString m_os;
    QString m_downloadRoot;
    bool m_busy = false;
};
