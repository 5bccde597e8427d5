#pragma once

#include <QString>

// Decryption of the line configurations the backend sends: Base64, AES-128-CBC, PKCS7, UTF-8.
// The key and vector are the settings aes/key and aes/iv (16 characters each); they are never logged.
class EncryptUtils {
public:
    EncryptUtils() = delete;

    // The plain text; on any failure one "aes decode error:" line and the input unchanged. Never throws.
    static QString aesDecrypt(const QString& text);
};
