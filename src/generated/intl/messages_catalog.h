#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstddef>
#include <map>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcL10n)

namespace Intl {
inline constexpr std::size_t kMessageKeyCount = 153;

// Every key of every catalog, in the catalogs' stored order (ascending character codes).
const std::array<QStringView, kMessageKeyCount>& messageKeys();

// One catalog entry: a fixed text, or a text with placeholders %1..%n for its arguments.
class Message {
public:
    explicit Message(QString text, int arity = 0);

    int arity() const { return m_arity; }
    QString operator()(const QStringList& args = {}) const;

private:
    QString m_text;
    int m_arity;
};

// The catalog of one language code.
class MessageLookup {
public:
    using Messages = std::map<QString, Message>;

    MessageLookup(QString localeName, Messages messages);

    // Reads the keys of `messageKeys()` from a compiled id-based catalog; null when the file
    // cannot be loaded. A key the file lacks is left out, so its lookup falls back to English.
    static std::unique_ptr<MessageLookup> fromCompiledCatalog(const QString& localeName,
                                                              const QString& qmPath);

    const QString& localeName() const { return m_localeName; }
    const Messages& messages() const { return m_messages; }

private:
    QString m_localeName;
    Messages m_messages;
};
} // namespace Intl
