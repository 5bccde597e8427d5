/*
 * Keeps the session token in the system's keychain through QtKeychain, under a service name built
 * from the application name and the fixed key token. Each call starts one self-deleting job and
 * suspends the coroutine until the job's finished signal. readToken tells a store that answered
 * with no entry apart from one that did not answer, and writeToken deletes the entry when given an
 * empty token.
 */
#include "platform/credential_store.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>

#include <qcoro/qcorosignal.h>
#include <qt6keychain/keychain.h>

Q_LOGGING_CATEGORY(lcCredentials, "vesk.credentials")

namespace {

// Secret Service on Linux, Credential Manager on Windows; QtKeychain hides the difference.
class KeychainCredentialStore final : public CredentialStore {
public:
    QCoro::Task<ReadResult> readToken() override {
        auto* job = new QKeychain::ReadPasswordJob(service());
        job->setAutoDelete(true);
        job->setKey(key());
        // The job deletes itself once it finishes; the guard turns null if that happens before
        // this coroutine resumes, so the code below stops instead of using a deleted job.
        QPointer<QKeychain::ReadPasswordJob> guard(job);
        job->start();
        co_await qCoro(job, &QKeychain::Job::finished);
        ReadResult result;
        if (!guard)
            co_return result;
        if (job->error() == QKeychain::NoError) {
            result.available = true;
            result.token = job->textData();
        } else if (job->error() == QKeychain::EntryNotFound) {
            // No entry still means the store answered: available, with an empty token.
            result.available = true;
        } else {
            qCWarning(lcCredentials) << "credential store unavailable:" << job->errorString();
        }
        co_return result;
    }

    QCoro::Task<bool> writeToken(QString token) override {
        QKeychain::Job* job = nullptr;
        if (token.isEmpty()) {
            auto* del = new QKeychain::DeletePasswordJob(service());
            del->setKey(key());
            job = del;
        } else {
            auto* write = new QKeychain::WritePasswordJob(service());
            write->setKey(key());
            write->setTextData(token);
            job = write;
        }
        job->setAutoDelete(true);
        QPointer<QKeychain::Job> guard(job);
        job->start();
        co_await qCoro(job, &QKeychain::Job::finished);
        if (!guard)
            co_return false;
        const auto err = job->error();
        // Deleting an entry that does not exist counts as success, since the store ends up holding
        // no token either way.
        co_return err == QKeychain::NoError || (token.isEmpty() && err == QKeychain::EntryNotFound);
    }

private:
    static QString service() { return QCoreApplication::applicationName() + QStringLiteral(" session"); }
    static QString key() { return QStringLiteral("token"); }
};

} // namespace

std::unique_ptr<CredentialStore> createPlatformCredentialStore() {
    return std::make_unique<KeychainCredentialStore>();
}
