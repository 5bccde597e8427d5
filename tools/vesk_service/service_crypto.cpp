/*
 * Wraps OpenSSL and Qt hashing for the service's secrets. Secure random bytes feed hex tokens,
 * uniform numbers and password salts, and SHA-256 gives the digests under which tokens are kept.
 * scrypt hashes and checks passwords in a string that carries its own parameters and salt.
 * AES-128-CBC encrypts with a key and vector the caller passes, and Ed25519 signs with a key
 * rebuilt from its seed on each call. Library failures are thrown as exceptions, while
 * verifyPassword answers false for a stored string it cannot parse. The functions keep no state
 * between calls.
 */
#include "service_crypto.h"

#include <QCryptographicHash>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace service_crypto {
namespace {

// 16 MiB of memory per hash: slow enough for stored passwords, quick enough for tests under ASan.
constexpr quint64 scryptN = 16384;
constexpr quint64 scryptR = 8;
constexpr quint64 scryptP = 1;
// In hashPassword's output the 16-byte salt becomes 32 hex characters and the 32-byte key becomes
// 64.
constexpr int saltBytes = 16;
constexpr int keyBytes = 32;

// Throws when RAND_bytes fails, so a caller never receives the zero-filled buffer as if it were
// random.
QByteArray randomBytes(int count) {
    QByteArray bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        throw std::runtime_error("no secure random bytes");
    return bytes;
}

QByteArray scrypt(const QByteArray& password, const QByteArray& salt, quint64 n, quint64 r, quint64 p) {
    QByteArray key(keyBytes, '\0');
    // The 64 MiB figure is scrypt's memory cap. A stored string whose N and r need more makes this
    // call fail and throw, rather than return false from verifyPassword.
    const int ok =
        EVP_PBE_scrypt(password.constData(), size_t(password.size()),
                       reinterpret_cast<const unsigned char*>(salt.constData()), size_t(salt.size()), n, r, p,
                       64 * 1024 * 1024, reinterpret_cast<unsigned char*>(key.data()), size_t(key.size()));
    if (ok != 1)
        throw std::runtime_error("scrypt failed");
    return key;
}

} // namespace

// Each byte gives two hex characters, so randomHex(16) yields 32 characters.
QString randomHex(int bytes) {
    return QString::fromLatin1(randomBytes(bytes).toHex());
}

// With low 1 and high 6, span is 6 and limit is 2^64-4, a multiple of 6. Draws at or above limit
// are thrown away, so every remainder 0 to 5 is equally likely.
qint64 randomNumber(qint64 low, qint64 high) {
    const auto span = quint64(high - low) + 1;
    const quint64 limit = ~quint64(0) - (~quint64(0) % span); // rejection keeps it uniform
    for (;;) {
        quint64 value = 0;
        const QByteArray bytes = randomBytes(sizeof value);
        std::memcpy(&value, bytes.constData(), sizeof value);
        if (value < limit)
            return low + qint64(value % span);
    }
}

// Hashes the UTF-8 bytes, giving 64 lower-case hex characters.
QString digest(const QString& secret) {
    return QString::fromLatin1(QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// The parameters are written into the string, so verifyPassword rebuilds the key from what is
// stored rather than from the current constants.
QString hashPassword(const QString& password) {
    const QByteArray salt = randomBytes(saltBytes);
    const QByteArray key = scrypt(password.toUtf8(), salt, scryptN, scryptR, scryptP);
    return QStringLiteral("scrypt$%1$%2$%3$%4$%5")
        .arg(scryptN)
        .arg(scryptR)
        .arg(scryptP)
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(key.toHex()));
}

bool verifyPassword(const QString& password, const QString& stored) {
    // A correct string splits into exactly six parts: the name, N, r, p, salt and key. An empty or
    // foreign string yields fewer parts and is answered false without hashing.
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 6 || parts[0] != QLatin1String("scrypt"))
        return false;
    bool okN = false, okR = false, okP = false;
    const quint64 n = parts[1].toULongLong(&okN), r = parts[2].toULongLong(&okR),
                  p = parts[3].toULongLong(&okP);
    if (!okN || !okR || !okP)
        return false;
    const QByteArray salt = QByteArray::fromHex(parts[4].toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts[5].toLatin1());
    // The length check comes first so that CRYPTO_memcmp never reads past a shorter decoded key.
    if (expected.size() != keyBytes)
        return false;
    const QByteArray key = scrypt(password.toUtf8(), salt, n, r, p);
    // CRYPTO_memcmp takes the same time wherever the bytes differ, so the answer time does not
    // reveal how much of the key matched.
    return CRYPTO_memcmp(key.constData(), expected.constData(), size_t(keyBytes)) == 0;
}

QByteArray aesEncryptBase64(const QByteArray& plain, const QByteArray& key, const QByteArray& iv) {
    if (key.size() != 16 || iv.size() != 16)
        throw std::invalid_argument("AES-128 needs a 16-byte key and vector");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                              &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr,
                                   reinterpret_cast<const unsigned char*>(key.constData()),
                                   reinterpret_cast<const unsigned char*>(iv.constData())) != 1)
        throw std::runtime_error("cipher setup failed");
    // PKCS7 adds 1 to 16 bytes of padding, so 16 spare bytes are always enough. A 20-byte input
    // ends as 32 bytes, a 16-byte one as 32, and an empty one as 16.
    QByteArray out(plain.size() + 16, '\0');
    int written = 0, tail = 0;
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_EncryptUpdate(ctx.get(), dst, &written, reinterpret_cast<const unsigned char*>(plain.constData()),
                          int(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), dst + written, &tail) != 1)
        throw std::runtime_error("encryption failed");
    out.resize(written + tail);
    return out.toBase64();
}

namespace {
// Rebuilds the private key from its raw 32-byte seed. The unique_ptr frees it on every path,
// including the throws that follow.
std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> ed25519Key(const QByteArray& seed) {
    if (seed.size() != 32)
        throw std::invalid_argument("Ed25519 needs a 32-byte seed");
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                     reinterpret_cast<const unsigned char*>(seed.constData()), 32),
        &EVP_PKEY_free);
    if (!key)
        throw std::runtime_error("Ed25519 key setup failed");
    return key;
}
} // namespace

QByteArray ed25519Sign(const QByteArray& message, const QByteArray& seed) {
    const auto key = ed25519Key(seed);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    QByteArray signature(64, '\0');
    size_t length = size_t(signature.size());
    // Ed25519 hashes internally, so no digest is named and the message is signed in one
    // EVP_DigestSign call. The signature is then trimmed to the length OpenSSL reports.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(message.constData()),
                       size_t(message.size())) != 1)
        throw std::runtime_error("Ed25519 signing failed");
    signature.resize(qsizetype(length));
    return signature;
}

// The public key is derived from the seed each time and is not kept.
QByteArray ed25519PublicKey(const QByteArray& seed) {
    const auto key = ed25519Key(seed);
    QByteArray publicKey(32, '\0');
    size_t length = size_t(publicKey.size());
    if (EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char*>(publicKey.data()), &length) !=
        1)
        throw std::runtime_error("Ed25519 public key failed");
    publicKey.resize(qsizetype(length));
    return publicKey;
}

} // namespace service_crypto
