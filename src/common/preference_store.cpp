/*
 * Keeps the string entries of one JSON object file in memory, in the file's key order, and writes
 * them back only after a change. open() loads the file or starts empty, setting a bad or oversized
 * file aside; setValue() marks the copy dirty; flush() rewrites the whole object atomically.
 */
#include "common/preference_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>

#include <nlohmann/json.hpp>

Q_LOGGING_CATEGORY(lcPrefs, "vesk.prefs")

PreferenceStore::PreferenceStore(QString filePath)
    : m_path(std::move(filePath)) {}

// The store counts as open even when the file is missing or unreadable; it then starts empty.
void PreferenceStore::open() {
    m_values.clear();
    m_order.clear();
    m_open = true;
    QFile f(m_path);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return;
    // Read one byte past the limit, whatever size the file claims.
    const QByteArray bytes = f.read(kMaxFileBytes + 1);
    f.close();
    if (bytes.size() > kMaxFileBytes) {
        const QString aside = setAside();
        // The limit is shown in whole MiB: 16 * 1024 * 1024 / (1024 * 1024) gives 16.
        qCWarning(lcPrefs).noquote() << "preference file is larger than" << kMaxFileBytes / (1024 * 1024)
                                     << "MiB; moved to" << aside << "and starting from defaults";
        return;
    }
    // With exceptions turned off, bad JSON yields a discarded value, which is not an object, so it
    // takes the set-aside path below.
    const auto doc = nlohmann::ordered_json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (!doc.is_object()) {
        const QString aside = setAside();
        qCWarning(lcPrefs).noquote() << "preference file is not readable; moved to" << aside
                                     << "and starting from defaults";
        return;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // Entries that are not strings are skipped, so the next flush leaves them out of the file.
        if (!it.value().is_string())
            continue;
        const QString key = QString::fromStdString(it.key());
        m_values.insert(key, QString::fromStdString(it.value().get<std::string>()));
        m_order.push_back(key);
    }
}

void PreferenceStore::setValue(const QString& key, const QString& text) {
    // Most saves at start repeat what the file holds; writing it again would only wait on the disk.
    if (const auto held = m_values.constFind(key); held != m_values.constEnd() && *held == text)
        return;
    if (!m_values.contains(key))
        m_order.push_back(key);
    m_values.insert(key, text);
    m_dirty = true;
}

bool PreferenceStore::flush() {
    if (!m_dirty)
        return true;
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const QString& key : m_order)
        doc[key.toStdString()] = m_values.value(key).toStdString();
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile out(m_path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const std::string text = doc.dump();
    out.write(text.data(), static_cast<qint64>(text.size()));
    if (!out.commit())
        return false;
    // The dirty mark is cleared only after a successful commit, so a failed write is tried again
    // at the next flush.
    m_dirty = false;
    return true;
}

QString PreferenceStore::setAside() {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString aside = m_path + QStringLiteral(".corrupt-") + stamp;
    QFile::rename(m_path, aside);
    // With the copy cleared, the next flush writes only the keys set after this point.
    m_values.clear();
    m_order.clear();
    return aside;
}
