#pragma once

#include <QHash>
#include <QString>

// Key-value store of texts kept in one JSON file, written atomically (temporary file, then rename).
class PreferenceStore {
public:
    // A larger file is set aside unread: kept, it would be parsed at every start and rewritten at
    // every save, and the client's own record is a small fraction of this.
    static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

    explicit PreferenceStore(QString filePath);

    // Reads the file. A file over kMaxFileBytes, or one that is not a JSON object of texts, is moved
    // aside with a timestamp.
    void open();
    bool isOpen() const { return m_open; }

    QString value(const QString& key) const { return m_values.value(key); }
    bool contains(const QString& key) const { return m_values.contains(key); }
    void setValue(const QString& key, const QString& text);

    // Writes the in-memory copy to disk now; answers whether the file was replaced.
    bool flush();
    bool hasPendingWrite() const { return m_dirty; }

    // Moves the file aside ("<name>.corrupt-<timestamp>") so a bad record is never silently overwritten.
    QString setAside();

    QString filePath() const { return m_path; }

private:
    QString m_path;
    QHash<QString, QString> m_values;
    QList<QString> m_order;
    bool m_open = false;
    bool m_dirty = false;
};
