#include "common/global_data.h"

#include "common/detached.h"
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

struct GlobalData::State {
    AppData appData;
    EventBus bus;
    std::unique_ptr<PreferenceStore> store;
    CredentialStore* credentials = nullptr;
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
};

namespace {

const QString kEntry = QStringLiteral("app_data");

GlobalData* g_installed = nullptr;
std::shared_ptr<GlobalData::State>* g_state = nullptr; // the installed store's

std::shared_ptr<GlobalData::State>& current() {
    if (!g_state)
        qFatal("the record store is read before its owner made it");
    return *g_state;
}

GlobalData::State& state() {
    return *current();
}

bool isCurrent(const GlobalData::State* s) {
    return g_state && g_state->get() == s;
}

void warnNoCredentialStore(GlobalData::State& s) {
    if (s.credentialWarned)
        return;
    s.credentialWarned = true;
    qCWarning(lcGlobal) << "no protected credential store answered; the session token is kept in memory only "
                           "for this run";
}

// With no store handed over, the token stays in memory as on a machine where none answers.
QCoro::Task<CredentialStore::ReadResult> readStoredToken(CredentialStore* store) {
    if (store)
        co_return co_await store->readToken();
    co_return CredentialStore::ReadResult{};
}

QCoro::Task<bool> writeStoredToken(CredentialStore* store, QString token) {
    if (store)
        co_return co_await store->writeToken(std::move(token));
    co_return false;
}

QCoro::Task<> runTokenWrites(std::shared_ptr<GlobalData::State> s) {
    s->tokenWriteRunning = true;
    while (s->pendingToken && isCurrent(s.get())) {
        const QString token = *std::exchange(s->pendingToken, std::nullopt);
        const bool ok = co_await writeStoredToken(s->credentials, token);
        if (ok)
            s->storedToken = token;
        else
            warnNoCredentialStore(*s);
    }
    s->tokenWriteRunning = false;
}

void storeToken(const QString& token) {
    auto& s = state();
    if (s.storedToken == token && !s.tokenWriteRunning)
        return;
    s.pendingToken = token;
    if (!s.tokenWriteRunning)
        runDetached(runTokenWrites(current()), lcGlobal(),
                    "token write"); // not awaited: the task keeps itself alive until it ends
}

void flushState(GlobalData::State& s) {
    if (s.store && s.store->hasPendingWrite() && !s.store->flush())
        qCWarning(lcGlobal) << "could not write" << s.store->filePath();
}

} // namespace

GlobalData::GlobalData(CredentialStore* credentials)
    : m_state(std::make_shared<State>())
    , m_previous(g_installed) {
    m_state->credentials = credentials;
    g_installed = this;
    g_state = &m_state;
}

GlobalData::~GlobalData() {
    if (g_installed != this)
        return;
    g_installed = m_previous;
    g_state = m_previous ? &m_previous->m_state : nullptr;
}

void GlobalData::useCredentialStore(CredentialStore* store) {
    m_state->credentials = store;
}

AppData& GlobalData::appData() {
    return state().appData;
}

EventBus& GlobalData::eventBus() {
    return state().bus;
}

QString GlobalData::preferenceFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/preferences.json");
}

PreferenceStore* GlobalData::store() {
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
            qCWarning(lcGlobal).noquote()
                << "stored app_data could not be read; moved to" << aside << "and starting from defaults";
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
    const std::shared_ptr<State> held = current();
    const CredentialStore::ReadResult stored = co_await readStoredToken(s.credentials);
    if (!isCurrent(held.get()))
        co_return; // the store was dropped meanwhile
    s.tokenReadRunning = false;
    if (!stored.available)
        warnNoCredentialStore(s);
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
    const std::shared_ptr<State> held = current(); // a dropped store leaves its waiters waiting
    co_await held->tokenKnown.wait();
}

void GlobalData::saveAppData() {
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
        QTimer::singleShot(0, [weak = std::weak_ptr<State>(current())] {
            if (const std::shared_ptr<State> held = weak.lock()) {
                held->flushScheduled = false;
                flushState(*held);
            }
        });
    }
}

void GlobalData::flush() {
    flushState(state());
}
