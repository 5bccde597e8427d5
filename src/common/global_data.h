#pragma once

#include "common/event_bus.h"
#include "model/app_data.h"

#include <qcoro/qcorotask.h>

class CredentialStore;
class PreferenceStore;

// Process-wide holder of the one AppData record and of the event bus.
class GlobalData {
public:
    GlobalData() = delete;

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

    // Where the token is kept; the application context hands over its own before start-up reads it.
    // Until then (and with nullptr) the token is kept in memory only.
    static void setCredentialStore(CredentialStore* store);

    static QString preferenceFilePath();
    // Tests: forget the record, the store and the bus.
    static void resetForTests();
    static PreferenceStore* store();
};
