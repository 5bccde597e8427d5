/*
 * Connects the text lookup to the sixteen embedded catalogs. initializeMessages matches a locale
 * name against the codes and registers the matching catalog in a lazily created registry.
 * findExact builds each catalog at most once into a slot that lives for the process. lookupMessage
 * resolves the current default locale through the registry, caches that locale's catalog, and
 * answers the English text when there is no registry, no catalog or no key.
 */
#include "generated/intl/messages_all.h"

#include "generated/intl/intl_default_locale.h"

#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace Intl {
namespace {
// The codes are the catalog file suffixes. findExact's index into them is also the slot index.
constexpr std::array<QStringView, 16> kCodes{u"af", u"ar", u"de", u"el", u"en", u"es", u"fa", u"fr",
                                             u"hi", u"id", u"it", u"ja", u"ko", u"ms", u"pt", u"ru"};

struct CatalogSlot {
    // attempted is set before the build, so a catalog that fails to load is not retried.
    bool attempted = false;
    std::unique_ptr<MessageLookup> catalog;
};

std::array<CatalogSlot, kCodes.size()>& catalogSlots() {
    static std::array<CatalogSlot, kCodes.size()> slots;
    return slots;
}

int& buildCount() {
    static int count = 0;
    return count;
}

// Maps locale names to catalogs it does not own, and remembers the catalog of the last locale
// looked up so that successive texts in one language skip verification.
class CatalogRegistry {
public:
    void add(const QString& name, detail::MessageFinder finder) {
        // A name already present is skipped even if it was registered through its canonical form.
        if (m_catalogs.contains(name))
            return;
        const QString canonical = canonicalizedLocale(name);
        const MessageLookup* catalog = finder(canonical);
        if (!catalog)
            return;
        m_catalogs[name] = catalog;
        m_catalogs[canonical] = catalog;
        // The cache may hold a null catalog for this locale from before the add. Dropping it makes
        // the next lookup verify again and find the new catalog.
        if (m_lastLocale && (*m_lastLocale == name || *m_lastLocale == canonical)) {
            m_lastLocale.reset();
            m_lastCatalog = nullptr;
        }
    }

    QString lookup(const QString& english, const QString& key, const QStringList& args) {
        const QString& locale = defaultLocale();
        // The cache is keyed by the raw default locale, so a change made through setDefaultLocale
        // is noticed on the next lookup.
        if (!m_lastLocale || *m_lastLocale != locale) {
            const QString verified = verifiedLocale(locale, [this](const QString& n) {
                                         return m_catalogs.contains(n);
                                     }).value_or(locale);
            const auto it = m_catalogs.find(verified);
            m_lastCatalog = it == m_catalogs.end() ? nullptr : it->second;
            m_lastLocale = locale;
        }
        if (!m_lastCatalog)
            return english;
        const auto& messages = m_lastCatalog->messages();
        const auto entry = messages.find(key);
        // The message applies the arguments. A key missing from the catalog falls back to English.
        return entry == messages.end() ? english : entry->second(args);
    }

    QStringList names() const {
        QStringList out;
        for (const auto& entry : m_catalogs)
            out << entry.first;
        return out;
    }

private:
    std::map<QString, const MessageLookup*> m_catalogs;
    std::optional<QString> m_lastLocale;
    const MessageLookup* m_lastCatalog = nullptr;
};

// Null until the first successful initializeMessages: until then lookups answer the English text.
std::unique_ptr<CatalogRegistry>& registry() {
    static std::unique_ptr<CatalogRegistry> instance;
    return instance;
}
} // namespace

// For "pt_BR", neither the name nor its canonical form is a code, but the short form "pt" is. So
// "pt" is registered, and a later lookup with default locale "pt_BR" reaches it through the same
// short-form fallback.
bool initializeMessages(const QString& localeName) {
    const auto& libraries = detail::deferredLibraries();
    const std::optional<QString> code =
        verifiedLocale(localeName, [&libraries](const QString& n) { return libraries.contains(n); });
    if (!code)
        return false;
    // The loader is called for the matched code before the catalog is searched.
    libraries.at (*code)();
    if (!registry())
        registry() = std::make_unique<CatalogRegistry>();
    registry()->add(*code, &detail::findGeneratedMessagesFor);
    return true;
}

QString lookupMessage(const QString& english, const QString& key, const QStringList& args) {
    return registry() ? registry()->lookup(english, key, args) : english;
}

namespace detail {
const std::map<QString, Loader>& deferredLibraries() {
    static const std::map<QString, Loader> libraries = [] {
        std::map<QString, Loader> out;
        for (const QStringView code : kCodes)
            out.emplace(code.toString(), [] {});
        return out;
    }();
    return libraries;
}

const MessageLookup* findGeneratedMessagesFor(const QString& locale) {
    // The locale is verified again here, so a finder given a longer name still lands on an exact
    // code.
    const std::optional<QString> verified = verifiedLocale(locale, &messagesExistFor);
    return verified ? findExact(*verified) : nullptr;
}

bool messagesExistFor(const QString& locale) {
    return findExact(locale) != nullptr;
}

const MessageLookup* findExact(const QString& localeName) {
    // Sixteen codes, so a linear scan suffices.
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
        if (localeName != kCodes[i])
            continue;
        CatalogSlot& slot = catalogSlots()[i];
        if (!slot.attempted) {
            slot.attempted = true;
            slot.catalog = MessageLookup::fromCompiledCatalog(
                localeName, QStringLiteral(":/i18n/messages_") + localeName + QStringLiteral(".qm"));
            if (slot.catalog)
                ++buildCount();
        }
        return slot.catalog.get();
    }
    return nullptr;
}
} // namespace detail

namespace testing {
void resetRegistry() {
    // Only the registry is dropped. The built catalogs and the build count stay, so a test that
    // re-registers reuses them.
    registry().reset();
}

bool registryExists() {
    return registry() != nullptr;
}

QStringList registeredNames() {
    return registry() ? registry()->names() : QStringList();
}

int catalogBuildCount() {
    return buildCount();
}
} // namespace testing
} // namespace Intl
