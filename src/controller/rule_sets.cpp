/*
 * Builds the split-tunnelling parts of the core's JSON configuration from a fixed table of bundled
 * rule sets and the user's website lists. rewriteConfig checks the configuration's shape and turns
 * the cache file off. Then, depending on bypasserType, it adds a domain rule and a rule-set rule
 * that send matches to one outbound, plus rule-set entries whose paths point into the copied
 * folder. coreDomain reduces each website entry to a bare lower-case ASCII name, and isDomainName
 * rejects anything that is not one. copyAssets places the same table's files in that folder, which
 * is where the rewritten paths point.
 */
#include "controller/rule_sets.h"

#include "model/app_data.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QUrl>

#include <stdexcept>

Q_LOGGING_CATEGORY(lcRules, "vesk.rules")

Json SrsRow::data() const {
    // The path here is the bare file name; ruleSetEntries replaces it with the full path under the
    // copy folder.
    return Json{
        {"tag", tag.toStdString()}, {"type", "local"}, {"format", "binary"}, {"path", path.toStdString()}};
}

Json SrsRow::toMap() const {
    return Json{{"icon", icon.toStdString()}, {"name", name.toStdString()}, {"data", data()}};
}

namespace RuleSets {

const QList<SrsRow>& table() {
    // This function-local static is built once, on the first call. The tag column is what
    // ruleSetEntries matches user tags against, with exact, case-sensitive comparison, so "TikTok"
    // matches only that spelling.
    static const QList<SrsRow> rows = {
        {"microsoft.png", "Microsoft", "microsoft", "microsoft-cn.srs"},
        {"Apple.png", "Apple", "apple", "apple-cn.srs"},
        {"google.png", "Google", "google", "google.srs"},
        {"Games.png", "Games", "games", "games-cn.srs"},
        {"gf.png", "GFW", "gfw", "proxy.srs"},
        {"netflix.png", "Netflix", "netflix", "netflix.srs"},
        {"Disney.png", "Disney", "disney", "disney.srs"},
        {"maxcdn.png", "Max", "max", "max.srs"},
        {"prime_video.png", "PrimeVideo", "primeVideo", "primevideo.srs"},
        {"appletv.png", "Apple Tv", "appletv", "appletv.srs"},
        {"youtube.png", "Youtube", "youtube", "youtube.srs"},
        {"tiktok.png", "TikTok", "TikTok", "tiktok.srs"},
        {"bilibili.png", "BiliBili", "bilibili", "bilibili.srs"},
        {"AI.png", "AI", "ai", "ai.srs"},
        {"tg.png", "Telegram", "telegramip", "telegramip.srs"},
    };
    return rows;
}

namespace {

// Expects an already lower-cased ASCII name. The whole name may be at most 253 characters. Each
// dot-separated label must have 1 to 63 characters from a-z, 0-9, '-' or '_', and may not begin or
// end with '-'. For example, "a..b" fails on its empty label and "Example.com" fails on its
// capitals.
bool isDomainName(const QString& name) {
    if (name.isEmpty() || name.size() > 253)
        return false;
    for (const QStringView label : QStringView(name).split(u'.')) {
        if (label.isEmpty() || label.size() > 63 || label.front() == u'-' || label.back() == u'-')
            return false;
        for (const QChar c : label)
            if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_'))
                return false;
    }
    return true;
}

// The entries as the core reads them, in list order, each once.
Json domains(const QList<QString>& sites) {
    QStringList out;
    for (const QString& site : sites) {
        const QString domain = coreDomain(site);
        if (domain.isEmpty())
            qCWarning(lcRules) << "website left out of the configuration, not a domain name:" << site;
        else if (!out.contains(domain))
            out << domain;
    }
    Json list = Json::array();
    for (const QString& d : out)
        list.push_back(d.toStdString());
    return list;
}

Json texts(const QList<QString>& list) {
    Json out = Json::array();
    for (const QString& s : list)
        out.push_back(s.toStdString());
    return out;
}

// Entries follow the order of the tags. A tag with no table row is skipped without a log line, and
// the inner break stops at the first matching row.
Json ruleSetEntries(const QList<QString>& tags, const QString& srsDirectory) {
    Json out = Json::array();
    for (const QString& tag : tags) {
        for (const SrsRow& row : table()) {
            if (row.tag != tag)
                continue;
            Json entry = row.data();
            // QDir::toNativeSeparators gives backslashes on Windows, so the written path has the
            // platform's own form.
            entry["path"] = QDir::toNativeSeparators(QDir(srsDirectory).filePath(row.path)).toStdString();
            out.push_back(entry);
            break;
        }
    }
    return out;
}

void addRules(Json& route, const QList<QString>& sites, const QList<QString>& tags, const char* outbound,
              const QString& srsDirectory) {
    Json& rules = route["rules"];
    // The domain rule is added only when at least one website survived coreDomain; an empty result
    // adds nothing.
    if (Json names = domains(sites); !names.empty())
        rules.push_back(Json{{"domain", std::move(names)}, {"outbound", outbound}});
    if (!tags.isEmpty()) {
        rules.push_back(Json{{"rule_set", texts(tags)}, {"outbound", outbound}});
        // Assigns route."rule_set" as a whole, replacing any rule_set array the configuration
        // already held.
        route["rule_set"] = ruleSetEntries(tags, srsDirectory);
    }
}

} // namespace

QString coreDomain(const QString& entry) {
    QString host = entry.trimmed();
    if (const qsizetype scheme = host.indexOf(QLatin1String("://")); scheme >= 0)
        host.remove(0, scheme + 3);
    for (const QChar end : {u'/', u'?', u'#', u'\\'})
        if (const qsizetype at = host.indexOf(end); at >= 0)
            host.truncate(at);
    if (const qsizetype at = host.lastIndexOf(u'@'); at >= 0)
        host.remove(0, at + 1);
    if (const qsizetype port = host.indexOf(u':'); port >= 0)
        host.truncate(port);
    if (host.startsWith(QLatin1String("*.")))
        host.remove(0, 2);
    if (host.endsWith(u'.'))
        host.chop(1);
    if (host.isEmpty())
        return {};
    // Lower-casing comes after the ACE conversion, so mixed-case input still passes isDomainName's
    // lower-case-only check.
    const QString ascii = QString::fromLatin1(QUrl::toAce(host)).toLower();
    return isDomainName(ascii) ? ascii : QString();
}

QString rewriteConfig(const QString& text, const AppData& appData, const QString& srsDirectory) {
    const QByteArray bytes = text.toUtf8();
    // With exceptions turned off, malformed text gives a discarded value instead of a parse error.
    // The next line turns that into the runtime_error the callers expect.
    Json config = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (config.is_discarded())
        throw std::runtime_error("FormatException: the configuration is not JSON");
    // The contains() checks come before each operator[] so that validating never inserts keys into
    // the configuration.
    if (!config.is_object() || !config.contains("experimental") || !config["experimental"].is_object())
        throw std::runtime_error("The configuration lacks \"experimental\"");
    if (!config.contains("route") || !config["route"].is_object())
        throw std::runtime_error("The configuration lacks \"route\"");
    Json& route = config["route"];
    if (!route.contains("rules") || !route["rules"].is_array())
        throw std::runtime_error("The configuration lacks \"route\".\"rules\"");

    // Replaces whatever cache_file object was there with one that has only enabled set to false.
    config["experimental"]["cache_file"] = Json{{"enabled", false}};
    // Case 1, bypass: the listed sites and sets go "direct". Case 2, route: the listed sites and
    // sets go "select", and final "direct" sends everything unmatched direct. Any other value
    // leaves route untouched.
    switch (appData.bypasserType) {
    case 1:
        addRules(route, appData.bypassSiteList, appData.bypassSubList, "direct", srsDirectory);
        break;
    case 2:
        addRules(route, appData.routeSiteList, appData.routeSubList, "select", srsDirectory);
        route["final"] = "direct";
        break;
    default:
        break;
    }
    // Indents by two spaces and replaces invalid UTF-8 rather than throwing during the dump.
    return QString::fromStdString(config.dump(2, ' ', false, Json::error_handler_t::replace));
}

// The count is the number of rows in place before the first failure. For example, if the fourth
// file cannot be read, the result is 3 and the later rows are not tried.
int copyAssets(const QString& assetsSrsDir, const QString& targetDir) {
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(targetDir)) {
        qCWarning(lcRules) << "cannot create" << targetDir;
        return 0;
    }
    int copied = 0;
    for (const SrsRow& row : table()) {
        QFile in(QDir(assetsSrsDir).filePath(row.path));
        if (!in.open(QIODevice::ReadOnly)) {
            qCWarning(lcRules).noquote() << "rule set" << row.path << "not copied:" << in.errorString();
            return copied;
        }
        const QByteArray bytes = in.readAll();
        const QString target = QDir(targetDir).filePath(row.path);
        // Most starts find the copy of the last start; rewriting it would only wait on the disk.
        QFile held(target);
        // Sizes are compared first, so differing files are never read. A file that does not exist
        // yet reports size 0, so it never matches a non-empty asset.
        if (held.size() == bytes.size() && held.open(QIODevice::ReadOnly) && held.readAll() == bytes) {
            ++copied;
            continue;
        }
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write leaves the previous copy as it was.
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) < 0 || !out.commit()) {
            qCWarning(lcRules).noquote() << "rule set" << row.path << "not copied:" << out.errorString();
            return copied;
        }
        ++copied;
    }
    return copied;
}

} // namespace RuleSets
