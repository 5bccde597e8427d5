#pragma once

#include <QByteArray>
#include <QString>

// Secrets of the service: password hashes, random tokens and the line-configuration cipher.
namespace service_crypto {

// Lower-case hex of `bytes` bytes from the system's secure random source.
QString randomHex(int bytes);

// A uniform number in [low, high] from the secure random source.
qint64 randomNumber(qint64 low, qint64 high);

// SHA-256 in lower-case hex. Tokens and codes are stored only in this form, so a copy of the
// database does not sign anyone in.
QString digest(const QString& secret);

// "scrypt$N$r$p$salt$hash" with a fresh 16-byte salt.
QString hashPassword(const QString& password);
bool verifyPassword(const QString& password, const QString& stored);

// AES-128-CBC with PKCS7 padding, Base64-encoded. Key and vector are 16 bytes each.
QByteArray aesEncryptBase64(const QByteArray& plain, const QByteArray& key, const QByteArray& iv);

// Ed25519 with a 32-byte private seed: the 64-byte signature of `message`, and the 32-byte public key.
QByteArray ed25519Sign(const QByteArray& message, const QByteArray& seed);
QByteArray ed25519PublicKey(const QByteArray& seed);

} // namespace service_crypto
