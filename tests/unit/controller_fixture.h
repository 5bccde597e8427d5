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

class MemoryCredentials final : public CredentialStore {
public:
    QCoro::Task<ReadResult> readToken() override { co_return ReadResult{true, token}; }
    QCoro::Task<bool> writeToken(QString t) override
    {
        token = t;
        co_return true;
    }
    QString token;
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
        presenter = RecordingPresenter::install();
    }
};
