#pragma once

// Shared set-up of the controller tests: a fresh AppData in test folders, no real credential store,
// every address of the client on loopback, and a recording presenter.

#include "common/app_config.h"
#include "common/const.h"
#include "common/global_data.h"
#include "common/instance_registry.h"
#include "platform/credential_store.h"
#include "recording_presenter.h"
#include "support/scripted_http_server.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <functional>

class MemoryCredentials final : public CredentialStore {
public:
    QCoro::Task<ReadResult> readToken() override {
        ++reads;
        if (onRead)
            onRead();
        while (holdReads)
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        co_return ReadResult{true, token};
    }
    QCoro::Task<bool> writeToken(QString t) override
    {
        ++writes;
        token = t;
        co_return true;
    }
    QString token;
    int writes = 0;
    int reads = 0;
    bool holdReads = false; // a read answers only once this is false again
    std::function<void()> onRead;
};

struct ControllerFixture {
    QTemporaryDir support;
    RecordingPresenter* presenter = nullptr;

    // Points every address of the client at `base` (a scripted server), or at a refused port.
    void start(const QString& base)
    {
        QStandardPaths::setTestModeEnabled(true);
        InstanceRegistry::clear();
        GlobalData::resetForTests();
        QDir(QFileInfo(GlobalData::preferenceFilePath()).absolutePath()).removeRecursively();
        CredentialStore::setInstance(std::make_unique<MemoryCredentials>());
        QCoro::waitFor(GlobalData::init());
        VeskVPNConst::resetForTests();
        VeskVPNConst::setAppSupportPath(support.path());
        AppConfig::resetForTests();
        const QString refused = QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort());
        for (const char* key : {"api/base", "web/base", "geo/base"})
            AppConfig::setForTests(QString::fromLatin1(key), base);
        for (const char* key : {"geo/ipapiCo", "geo/geoJs", "geo/ipApi", "google/authorize", "google/token",
                                "apple/authorize"})
            AppConfig::setForTests(QString::fromLatin1(key), refused);
        // A connection's traffic read never reaches another run's core on the default port.
        AppConfig::setForTests(QStringLiteral("core/statisticsPort"),
                               QString::number(ScriptedHttpServer::closedPort()));
        presenter = RecordingPresenter::install();
    }

    // Start-up as the client runs it: the record restored, the credential store (holding `token`)
    // asked later and answering only once its holdReads is cleared. Call before making controllers:
    // they hold parts of the record.
    MemoryCredentials* restoreWithHeldToken(const QString& token) {
        GlobalData::resetForTests();
        auto credentials = std::make_unique<MemoryCredentials>();
        MemoryCredentials* store = credentials.get();
        store->token = token;
        store->holdReads = true;
        CredentialStore::setInstance(std::move(credentials));
        GlobalData::restoreRecord();
        return store;
    }
};
