#pragma once

// A held token and an account controller whose start-up refresh has already failed against the
// scripted server's fallback; the server's and the presenter's records start empty after it.

#include "controller/user_controller.h"
#include "controller_fixture.h"
#include "http/app_http.h"
#include "support/log_capture.h"

#include <QtTest>

inline void startQuietAccount(ControllerFixture& fixture, ScriptedHttpServer& server, LogCapture& log) {
    fixture.start(server.base());
    // The geolocation never reaches the scripted server: its answers are for the backend calls.
    fixture.config->setValue("geo/base",
                             QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort()));
    fixture.useHttp(ControllerFixture::kQuickRetries);
    server.setFallback(ScriptedResponse::json(200, R"({"code":1,"msg":"not now"})"));
    GlobalData::appData().token = QStringLiteral("t0");
    fixture.makeUser();
    QTRY_VERIFY(log.anyContains("message refresh failed"));
    server.requests.clear();
    fixture.presenter->calls.clear();
    log.clear();
}
