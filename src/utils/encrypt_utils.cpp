/*
 * Decrypts backend text in three stages: Base64 decoding, AES-128-CBC through the functions
 * CryptoLibrary supplies, and a PKCS7 check done by hand. Each stage reports failure by throwing
 * DecodeError. aesDecrypt is the only caller of that chain. It catches the error, logs one line
 * and returns its input.
 */
#include "utils/encrypt_utils.h"

#include "common/app_config.h"
#include "platform/crypto_library.h"

#include <QByteArray>
#include <QLoggingCategory>

#include <memory>
#include <stdexcept>

Q_DECLARE_LOGGING_CATEGORY(lcCrypto) // platform/crypto_library.cpp

namespace {

// The AES block size, which is also the byte length that AES-128 needs for both the key and the
// IV.
constexpr int kBlock = 16;

class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QByteArray decodeBase64(const QString& text) {
    // Strict: a character outside the alphabet (blanks and non-Latin-1 ones, which become '?',
    // included), a missing or broken padding is a failure.
    if (text.size() % 4 != 0)
        throw DecodeError("the text is not Base64");
    const auto result =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        throw DecodeError("the text is not Base64");
    return *result;
}

QByteArray decrypt(const QByteArray& cipher) {
    // The lengths are checked in UTF-8 bytes, so a 16-character setting that holds a non-ASCII
    // character is too long.
    const QByteArray key = AppConfig::aesKey().toUtf8();
    const QByteArray iv = AppConfig::aesIv().toUtf8();
    if (key.size() != kBlock || iv.size() != kBlock)
        throw DecodeError("the key and the initialisation vector must be 16 bytes each");
    if (cipher.isEmpty() || cipher.size() % kBlock != 0)
        throw DecodeError("the input is not a whole, non-zero number of 16-byte blocks");

    const CryptoLibrary::Functions* crypto = CryptoLibrary::functions();
    if (!crypto)
        throw DecodeError("the cryptography library is not available");
    // The context is freed on every exit, including the throws below.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(crypto->cipherCtxNew(),
                                                                        crypto->cipherCtxFree);
    // One spare block, because the cipher may write up to one block more than its input. With
    // padding off, written ends equal to cipher.size() and tail at 0.
    QByteArray plain(cipher.size() + kBlock, Qt::Uninitialized);
    int written = 0;
    int tail = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(cipher.constData());
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    if (!ctx ||
        crypto->decryptInit(ctx.get(), crypto->aes128Cbc(), nullptr,
                            reinterpret_cast<const unsigned char*>(key.constData()),
                            reinterpret_cast<const unsigned char*>(iv.constData())) != 1 ||
        crypto->cipherCtxSetPadding(ctx.get(), 0) != 1 ||
        crypto->decryptUpdate(ctx.get(), out, &written, in, static_cast<int>(cipher.size())) != 1 ||
        crypto->decryptFinal(ctx.get(), out + written, &tail) != 1)
        throw DecodeError("the cipher failed");
    plain.truncate(written + tail);

    // PKCS7, checked here rather than by the cipher so that every wrong pad is caught the same way.
    const int pad = static_cast<unsigned char>(plain.back());
    // Example: a final byte of 0x03 needs the two bytes before it to be 0x03 as well, and then
    // three bytes are chopped. A value of 0 or above 16 is rejected. Because the input is at least
    // one block long, the loop never starts below index 0.
    if (pad < 1 || pad > kBlock)
        throw DecodeError("invalid or corrupted pad block");
    for (qsizetype i = plain.size() - pad; i < plain.size(); ++i)
        if (static_cast<unsigned char>(plain.at(i)) != pad)
            throw DecodeError("invalid or corrupted pad block");
    plain.chop(pad);
    return plain;
}

} // namespace

QString EncryptUtils::aesDecrypt(const QString& text) {
    try {
        // fromUtf8 puts U+FFFD in place of malformed sequences; that is no failure.
        return QString::fromUtf8(decrypt(decodeBase64(text)));
    } catch (const DecodeError& e) {
        qCInfo(lcCrypto).noquote() << QStringLiteral("aes decode error:") + QString::fromUtf8(e.what());
        // Any failure returns the text as given, so input that was never encrypted comes back
        // unchanged.
        return text;
    }
}
