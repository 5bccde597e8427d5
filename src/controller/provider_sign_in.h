#pragma once

#include "platform/web_view.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <qcoro/qcorotask.h>

class Presenter;
class UserController;

// Google and Apple sign-in: the provider's page runs in a web-view window that is never allowed to
// load the product site's callback. The window's address hook catches the callback instead, reads
// its parameters and hands the tokens to UserController::loginGoogleOrApple.
class ProviderSignIn {
public:
    ProviderSignIn() = delete;

    static constexpr int kEmailLetters = 10;

    // The product web site followed by "/loginCallback".
    static QString callbackAddress();
    static QUrl googleAuthorizationUrl();
    static QUrl appleAuthorizationUrl(const QString& state);

    // Ten letters a-z, "@" and the product name: the address sent with a provider's sign-in.
    static QString generateRandomEmail();
    // A fresh state value for one Apple attempt, from the system's secure random source.
    static QString newState();

    // The Google window's test: the address starts with the callback.
    static bool isGoogleCallback(const QString& address);
    // The Apple window's test: the address holds the callback followed by "#".
    static bool isAppleCallback(const QString& address);
    // The callback's parameters, a fragment right after the callback read like a query.
    static QUrlQuery callbackParameters(const QString& address);
    // The form-encoded body of the Google code exchange for code.
    static QByteArray tokenRequestBody(const QString& code);

    // The web view's user-data folder, inside the documents directory.
    static QString webViewPath();
    static WebViewOptions windowOptions();

    // Taps on the landing page. Each starts an attempt with its own window in web and signs in with
    // user (when it is still there); failures are logged only (a failed Google start closes the
    // presenter's loading overlays).
    static QCoro::Task<> signInWithGoogle(WebView& web, Presenter& presenter, QPointer<UserController> user);
    static QCoro::Task<> signInWithApple(WebView& web, QPointer<UserController> user);
    // Trades the callback's code for the tokens and signs in with them.
    static QCoro::Task<> exchangeGoogleCode(QString callback, QPointer<UserController> user);
};
