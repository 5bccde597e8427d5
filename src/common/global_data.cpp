#include "common/global_data.h"

#include "common/preference_store.h"
#include "common/wait_gate.h"
#include "platform/credential_store.h"

#include <QDir>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

Q_LOGGING_CATEGORY(lcGlobal, "vesk.global")

namespace {

const QString kEntry = QStringLiteral("app_data");

struct State {
    std::unique_ptr<AppData> appData;
    std::unique_ptr<EventBus> bus;
    std::unique_ptr<PreferenceStore> store;
    CredentialStore* credentials = nullptr; // the application context's; kept over resets
    bool flushScheduled = false;
    // Token writes run one at a time; the latest value wins.
    std::optional<QString> storedToken; // what the credential store holds, when known
    std::optional<QString> pendingToken;
    bool tokenWriteRunning = false;
    bool credentialWarned = false;
    // Closed from restoreRecord() until readToken() has put the stored token into appData.
    WaitGate tokenKnown{true};
    bool tokenReadRunning = false;
    bool tokenSaveDeferred = false; // a save came while the token was unknown
    int generation = 0;             // resetForTests() turns an outstanding read into a no-op
};

State& state()
{
    static State s;
    return s;
}

void warnNoCredentialStore()
{
    if (state().credentialWarned)
        return;
    state().credentialWarned = true;
    qCWarning(lcGlobal) << "no protected credential store answered; the session token is kept in memory only "
                           "for this run";
}

// With no store handed over, the token stays in memory as on a machine where none answers.
QCoro::Task<CredentialStore::ReadResult> readStoredToken() {
    if (CredentialStore* store = state().credentials)
        co_return co_await store->readToken();
    co_return CredentialStore::ReadResult{};
}

QCoro::Task<bool> writeStoredToken(QString token) {
    if (CredentialStore* store = state().credentials)
        co_return co_await store->writeToken(std::move(token));
    co_return false;
}

QCoro::Task<> runTokenWrites()
{
    auto& s = state();
    s.tokenWriteRunning = true;
    while (s.pendingToken) {
        const QString token = *std::exchange(s.pendingToken, std::nullopt);
        const bool ok = co_await writeStoredToken(token);
        if (ok)
            s.storedToken = token;
        else
            warnNoCredentialStore();
    }
    s.tokenWriteRunning = false;
}

void storeToken(const QString& token)
{
    auto& s = state();
    if (s.storedToken == token && !s.tokenWriteRunning)
        return;
    s.pendingToken = token;
    if (!s.tokenWriteRunning)
        runTokenWrites(); // not awaited: the task keeps itself alive until it ends
}

} // namespace

AppData& GlobalData::appData()
{
    auto& s = state();
    if (!s.appData)
        s.appData = std::make_unique<AppData>();
    return *s.appData;
}

EventBus& GlobalData::eventBus()
{
    auto& s = state();
    if (!s.bus)
        s.bus = std::make_unique<EventBus>();
    return *s.bus;
}

QString GlobalData::preferenceFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/preferences.json");
}

PreferenceStore* GlobalData::store()
{
    return state().store.get();
}

QCoro::Task<> GlobalData::init() {
    restoreRecord();
    co_await readToken();
}

void GlobalData::restoreRecord() {
    auto& s = state();
    s.store = std::make_unique<PreferenceStore>(preferenceFilePath());
    s.store->open();

    const QString text = s.store->value(kEntry);
    if (!text.isEmpty()) {
        const QByteArray bytes = text.toUtf8();
        const Json doc = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
        bool restored = false;
        if (doc.is_object()) {
            try {
                appData() = AppData::fromJson(doc);
                restored = true;
            } catch (const std::exception& e) {
                qCDebug(lcGlobal) << "stored record does not convert:" << e.what();
            }
        }
        if (!restored) {
            const QString aside = s.store->setAside();
            qCWarning(lcGlobal).noquote() << "stored app_data could not be read; moved to" << aside
                                          << "and starting from defaults";
            appData() = AppData();
        }
    }

    if (!appData().token.value_or(QString()).isEmpty()) {
        // A record written before tokens moved to the protected store: its token holds, and moves
        // there with this save; the store's own entry is not needed.
        s.tokenKnown.open();
        saveAppData();
        return;
    }
    appData().token = std::nullopt;
    s.tokenKnown.close();
}

QCoro::Task<> GlobalData::readToken() {
    auto& s = state();
    if (s.tokenKnown.isOpen())
        co_return;
    if (s.tokenReadRunning) {
        co_await tokenReady();
        co_return;
    }
    s.tokenReadRunning = true;
    const int generation = s.generation;
    const CredentialStore::ReadResult stored = co_await readStoredToken();
    if (generation != s.generation)
        co_return;
    s.tokenReadRunning = false;
    if (!stored.available)
        warnNoCredentialStore();
    else
        s.storedToken = stored.token;
    // A token set while the read was out is newer than the stored one.
    if (!appData().token)
        appData().token = stored.token;
    if (std::exchange(s.tokenSaveDeferred, false))
        storeToken(appData().token.value_or(QString()));
    s.tokenKnown.open();
}

QCoro::Task<> GlobalData::tokenReady() {
    co_await state().tokenKnown.wait();
}

void GlobalData::saveAppData()
{
    auto& s = state();
    if (!s.store)
        return;
    try {
        Json json = appData().toJson();
        json["token"] = ""; // the token lives in the credential store only
        if (json["userData"].is_object())
            json["userData"]["token"] = nullptr;
        s.store->setValue(kEntry, QString::fromStdString(json.dump()));
        if (s.tokenKnown.isOpen())
            storeToken(appData().token.value_or(QString()));
        else
            s.tokenSaveDeferred = true; // an unknown token is neither written nor removed
    } catch (const std::exception& e) {
        qCDebug(lcGlobal) << "save failed:" << e.what();
        return;
    }
    if (!s.flushScheduled) {
        s.flushScheduled = true;
        QTimer::singleShot(0, [] {
            state().flushScheduled = false;
            flush();
        });
    }
}

void GlobalData::flush()
{
    auto& s = state();
    if (s.store && s.store->hasPendingWrite() && !s.store->flush())
        qCWarning(lcGlobal) << "could not write" << s.store->filePath();
}

void GlobalData::setCredentialStore(CredentialStore* store) {
    state().credentials = store;
}

void GlobalData::resetForTests()
{
    auto& s = state();
    s.appData.reset();
    s.bus.reset();
    s.store.reset();
    s.storedToken.reset();
    s.pendingToken.reset();
    s.credentialWarned = false;
    ++s.generation;
    s.tokenReadRunning = false;
    s.tokenSaveDeferred = false;
    s.tokenKnown.open();
}
