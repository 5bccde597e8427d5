#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

// The operating system's protected store for the session token of the current user.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    struct ReadResult {
        bool available = false; // false: no store answered
        QString token;          // empty when the store holds no entry
    };

    virtual QCoro::Task<ReadResult> readToken() = 0;
    // Stores the token; an empty token removes the entry. Answers whether the store took it.
    virtual QCoro::Task<bool> writeToken(QString token) = 0;
};

std::unique_ptr<CredentialStore> createPlatformCredentialStore();
