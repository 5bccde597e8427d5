#pragma once

// Shared set-up of the page tests: the controllers as the application registers them, the backend on
// a scripted loopback server (the account controller's start-up guest sign-in already answered) or on
// the stand-in service, and a window of the client's size holding the page under test.

#include "common/app_config.h"
#include "controller/common_controller.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "http/app_http.h"
#include "support/fixture_view.h"
#include "support/screenshot_dir.h"
#include "ui/dialog/confirm_dialog.h"
#include "ui/dialog/dialog_route.h"
#include "ui/main_window.h"
#include "unit/controller_fixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

// Page tests run side by side, and pages write into the documents folder (the share page's picture):
// each test process gets a home folder of its own.
struct PrivateHome {
    QTemporaryDir dir;
    PrivateHome() { qputenv("HOME", dir.path().toUtf8()); }
};

struct PageFixture {
    PrivateHome home;
    ControllerFixture controllers;
    std::unique_ptr<ScriptedHttpServer> server;
    UserController* user = nullptr;
    // The design scaling of the window, which is of the client's size.
    Scale scale{MainWindow::kWidth};
    std::unique_ptr<QWidget> window;
    QString shotDir;
    QString shotLocale;

    void start() {
        server = std::make_unique<ScriptedHttpServer>();
        server->setFallback(ScriptedResponse::json(200, "{\"code\":1,\"msg\":\"unscripted\"}"));
        startOn(server->base());
        // The controller starts with a guest sign-in (refused by the fallback); the tests start after it.
        QTRY_VERIFY(!server->requests.isEmpty());
        QTRY_VERIFY(!controllers.http->guestSignInRunning());
        server->requests.clear();
        controllers.presenter->calls.clear();
        controllers.makeCommon();
    }

    // The controllers on the backend at base; the account controller's start-up sign-in is under way.
    void startOn(const QString& base) {
        controllers.start(base); // a fresh backend on a new port for every test
        // Only the backend talks to base: the geolocation's last step must not take its answers.
        controllers.config->setValue(
            QStringLiteral("geo/base"),
            QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort()));
        setLocale(QStringLiteral("en"));
        user = controllers.makeUser();
    }

    void stop() {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setLocale(QStringLiteral("en"));
    }

    // The language of the texts, the toolkit's buttons and the layout direction.
    static void setLocale(const QString& locale) {
        GlobalData::appData().currentLocale = locale;
        S::load(Locale(locale));
        L10n::installToolkitTranslations(locale);
        const bool rtl = locale == QLatin1String("ar") || locale == QLatin1String("fa");
        QGuiApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    }

    // A shown window of the client's size filled by page.
    template <typename Page> Page* show(Page* page) {
        window = std::make_unique<QWidget>();
        window->resize(MainWindow::kWidth, MainWindow::kHeight);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        page->setParent(window.get());
        layout->addWidget(page);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning() << "window not exposed";
        return page;
    }

    QByteArray lastBody() const {
        return server->requests.isEmpty() ? QByteArray() : server->requests.last().body;
    }

    // The confirmation dialog open over the window, if any.
    ConfirmDialog* openConfirm() const {
        for (auto* d : window->findChildren<ConfirmDialog*>())
            if (d->route() && d->route()->isVisible())
                return d;
        return nullptr;
    }

    // Screenshot tests for a person to look at: one row a language.
    static void screenshotLocales(std::initializer_list<const char*> locales) {
        QTest::addColumn<QString>("locale");
        for (const char* locale : locales)
            QTest::newRow(locale) << QString::fromLatin1(locale);
    }

    // False (the test skips) unless VESK_SCREENSHOT_DIR names a folder; then the folder is made and
    // the texts are in the row's language.
    bool prepareScreenshots() {
        QFETCH(QString, locale);
        shotDir = screenshotDir();
        if (shotDir.isEmpty())
            return false;
        shotLocale = locale;
        setLocale(locale);
        return true;
    }

    // The window with its open dialog routes drawn over it, as a user sees it, saved as
    // <name>_<language>.png in the screenshot folder.
    void screenshot(const QString& name) const {
        QImage image = window->grab().toImage();
        QPainter p(&image);
        for (DialogRoute* route : window->findChildren<DialogRoute*>())
            if (route->isVisible())
                p.drawPixmap(route->geometry().topLeft() - window->geometry().topLeft(), route->grab());
        p.end();
        image.save(QStringLiteral("%1/%2_%3.png").arg(shotDir, name, shotLocale));
    }

    static QByteArray ok(const QByteArray& data = "null") {
        return "{\"code\":0,\"msg\":\"\",\"data\":" + data + "}";
    }
};
