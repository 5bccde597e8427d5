#pragma once

#include <openssl/evp.h>

// OpenSSL's libcrypto, loaded at its first use rather than linked: the client needs it only to
// decrypt a line's configuration and to check a downloaded update, and a linked libcrypto costs every
// start its loading and about 1.5 MB of resident memory.
namespace CryptoLibrary {

// The functions the client calls: the member's name and libcrypto's.
#define VESK_CRYPTO_FUNCTIONS(X)                                                                             \
    X(cipherCtxNew, EVP_CIPHER_CTX_new)                                                                      \
    X(cipherCtxFree, EVP_CIPHER_CTX_free)                                                                    \
    X(cipherCtxSetPadding, EVP_CIPHER_CTX_set_padding)                                                       \
    X(aes128Cbc, EVP_aes_128_cbc)                                                                            \
    X(decryptInit, EVP_DecryptInit_ex)                                                                       \
    X(decryptUpdate, EVP_DecryptUpdate)                                                                      \
    X(decryptFinal, EVP_DecryptFinal_ex)                                                                     \
    X(pkeyNewRawPublicKey, EVP_PKEY_new_raw_public_key)                                                      \
    X(pkeyFree, EVP_PKEY_free)                                                                               \
    X(mdCtxNew, EVP_MD_CTX_new)                                                                              \
    X(mdCtxFree, EVP_MD_CTX_free)                                                                            \
    X(digestVerifyInit, EVP_DigestVerifyInit)                                                                \
    X(digestVerify, EVP_DigestVerify)

struct Functions {
#define VESK_CRYPTO_MEMBER(member, name) decltype(&name) member = nullptr;
    VESK_CRYPTO_FUNCTIONS(VESK_CRYPTO_MEMBER)
#undef VESK_CRYPTO_MEMBER
};

// The library's functions, loaded on the first call; nullptr when it or one of them cannot be loaded
// (logged once, and every later call answers the same).
const Functions* functions();

} // namespace CryptoLibrary
