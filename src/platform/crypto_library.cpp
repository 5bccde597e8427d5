/*
 * Loads libcrypto at run time and resolves each function listed in VESK_CRYPTO_FUNCTIONS into one
 * Functions table. functions() loads on its first call and keeps the outcome, a full table or a
 * failure, for the rest of the process.
 */
#include "platform/crypto_library.h"

#include <QLibrary>
#include <QLoggingCategory>

#include <optional>

Q_LOGGING_CATEGORY(lcCrypto, "vesk.crypto")

namespace CryptoLibrary {

namespace {
std::optional<Functions> load() {
#ifdef Q_OS_WIN
    QLibrary library(QStringLiteral("libcrypto-3-x64"));
#else
    // Elsewhere the name crypto with major version 3 lets QLibrary look for libcrypto.so.3.
    QLibrary library(QStringLiteral("crypto"), 3);
#endif
    if (!library.load()) {
        qCWarning(lcCrypto).noquote() << "libcrypto could not be loaded:" << library.errorString();
        return std::nullopt;
    }
    // The library stays for the process: QLibrary unloads only on an explicit unload().
    Functions f;
    bool complete = true;
    const auto resolve = [&](auto& slot, const char* name) {
        // The cast takes the slot's own pointer type, so each member receives the signature it was
        // declared with.
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(library.resolve(name));
        if (!slot) {
            qCWarning(lcCrypto).noquote() << "libcrypto lacks" << name;
            complete = false;
        }
    };
#define VESK_CRYPTO_RESOLVE(member, name) resolve(f.member, #name);
    VESK_CRYPTO_FUNCTIONS(VESK_CRYPTO_RESOLVE)
#undef VESK_CRYPTO_RESOLVE
    if (!complete)
        return std::nullopt;
    return f;
}
} // namespace

const Functions* functions() {
    static const std::optional<Functions> f = load();
    return f ? &*f : nullptr;
}

} // namespace CryptoLibrary
