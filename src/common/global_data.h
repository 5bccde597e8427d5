#pragma once

#include "common/event_bus.h"
#include "model/app_data.h"

#include <qcoro/qcorotask.h>

#include <memory>

class CredentialStore;
class PreferenceStore;

// The record store: the one AppData record, its preference file and token, and the event bus. Its
// owner (the application context; a test for itself) makes it; the static members reach the one
// alive, so code that is not handed it finds it for its owner's lifetime.
class GlobalData {
public:
    // The token is kept in `credentials`; with nullptr it is kept in memory only. The store must
    // outlive this object or be replaced first.
    explicit GlobalData(CredentialStore* credentials = nullptr);
    ~GlobalData();
    GlobalData(const GlobalData&) = delete;
    GlobalData& operator=(const GlobalData&) = delete;

    void useCredentialStore(CredentialStore* store);

    static AppData& appData();
    static EventBus& eventBus();

    // Restores appData from the preference entry "app_data" and the token from the credential store.
    static QCoro::Task<> init();
    // init in two halves, so start-up can read the credential store after the window is shown. Until
    // the token has been read, every reader of it waits on tokenReady() and saves leave the
    // credential store alone: an early save must never drop the stored token.
    static void restoreRecord();
    static QCoro::Task<> readToken();
    // Completes once appData carries the stored token (at once when it already does).
    static QCoro::Task<> tokenReady();
    // Stores the whole record; the disk write follows in a later loop turn (flush() forces it).
    static void saveAppData();
    // Writes any pending save to disk now (shutdown, tests).
    static void flush();

    static QString preferenceFilePath();
    static PreferenceStore* store();

    struct State;

private:
    // Shared with the tasks still out (a token read or write), which find it gone from here when the
    // store was dropped meanwhile.
    std::shared_ptr<State> m_state;
    GlobalData* m_previous;
};
