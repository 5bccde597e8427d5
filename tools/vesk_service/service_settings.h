#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What the service is configured with, read once from its INI file.
struct ServiceSettings {
    QByteArray aesKey; // 16 bytes; never logged
    QByteArray aesIv;  // 16 bytes; never logged
    QString linesFile;
    int exitPort = 1081;
    int statisticsPort = 9090; // where the configurations' cores serve their statistics stream
    QString webBase;           // empty: this service's own address, known once it listens

    QString googleClientId;
    QString googleClientSecret; // never logged
    QString appleClientId;      // empty: any client id is accepted

    // The version check's answer.
    QString newAppVersion;
    std::optional<qint64> newAppBuild;
    QString updateTitle;
    QString updateContent;
    bool isForce = false;
    std::optional<bool> hasNewVersion; // absent: newAppBuild is compared with the caller's build
    QString appUrl;
    QString updatesDir;           // served under /updates/; empty: none
    QString updatesFile;          // the one package the feed lists instead of the folder's files; empty: none
    QByteArray updateSigningSeed; // 32 bytes, update/privateKey; empty: the feed carries no signatures

    // Where the identity-provider stand-ins may send their codes; empty: webBase + "/loginCallback".
    QString callback;

    // Limits against guessing and flooding; durations in milliseconds (the INI file gives seconds).
    struct Limits {
        qint64 codeLifetime = 10 * 60 * 1000; // codes/lifetime: an e-mail code's life
        int codeGuesses = 5;                  // codes/guesses: wrong codes per address before it is locked
        qint64 codeLockout =
            15 * 60 * 1000; // codes/lockout: how long a locked address can neither send nor check
        qint64 codeInterval = 60 * 1000;   // codes/interval: between two codes to one address
        int codesPerHour = 5;              // codes/perHour: codes to one address
        int codesPerHourFromClient = 20;   // codes/perHourFromClient: codes asked for from one client address
        int signInFailures = 5;            // signIn/failures: free failed sign-ins per e-mail address
        int signInFailuresFromClient = 20; // signIn/failuresFromClient: the same per client address
        qint64 signInDelay = 1000;         // signIn/delay: the first refusal; each further failure doubles it
        qint64 signInMaxDelay = 15 * 60 * 1000; // signIn/maxDelay
        qint64 signInForget = 15 * 60 * 1000; // signIn/forgetAfter: failures older than this no longer count
        int hashingThreads = 0;               // hashing/threads; 0: one fewer than the machine's cores
        int hashingQueue = 512;               // hashing/queue: hashes waiting for a thread; beyond it 503
    } limits;

    // Fails with a line fit for the console when a required value is missing or malformed.
    // `defaultLinesFile` is used when the file names none; a relative path is read from the
    // settings file's folder.
    static std::optional<ServiceSettings> load(const QString& path, const QString& defaultLinesFile,
                                               QString* error);
};
