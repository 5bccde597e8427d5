// One Google sign-in as a user makes it: the landing page's button, the real web view on the stand-in
// provider's page, its "Continue", and the client ends signed in on the home tab. Runs under Xvfb.
#include "controller/common_controller.h"
#include "controller/line_controller.h"
#include "controller/user_controller.h"
#include "controller_fixture.h"
#include "generated/l10n/l10n.h"
#include "platform/webengine/web_view_webengine.h"
#include "service_harness.h"
#include "ui/main_window.h"
#include "ui/pages/login_page.h"
#include "ui/pages/main_page.h"
#include "ui/widget/navigator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStackedWidget>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

// One end-to-end case run against a single MainPage, service process and fixture that initTestCase
// builds once and cleanupTestCase tears down.
class TestGoogleSignIn : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void signsInThroughTheWebView();

private:
    QWidget* webWindow() const;

    // Declared before service, so the temporary directory the service works in is removed only
    // after the service is destroyed.
    QTemporaryDir dir;
    std::unique_ptr<ServiceProcess> service;
    ControllerFixture fixture;
    // Owns the MainPage through Qt parenting, so page is a plain pointer that dies when holder is
    // reset.
    std::unique_ptr<QWidget> holder;
    MainPage* page = nullptr;
};

void TestGoogleSignIn::initTestCase() {
    // The service must be started before fixture.start and the config values, since both use its
    // base address.
    service = std::make_unique<ServiceProcess>(dir.path());
    service->writeSettings({QStringLiteral("version/hasNewVersion=false")});
    QVERIFY(service->start());
    fixture.start(service->base());
    // Geo lookups go to a port nothing listens on, so they fail with a refused connection instead
    // of reaching any real host.
    const QString refused = QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort());
    AppConfig::setForTests("geo/base", refused);
    AppConfig::setForTests("google/clientId", QString::fromLatin1(HarnessSecrets::googleClientId));
    AppConfig::setForTests("google/clientSecret", QString::fromLatin1(HarnessSecrets::googleClientSecret));
    AppConfig::setForTests("google/authorize", service->base() + "/o/oauth2/v2/auth");
    AppConfig::setForTests("google/token", service->base() + "/oauth2/v4/token");
    S::load(Locale("en"));
    GlobalData::appData().currentLocale = QStringLiteral("en");

    // Registered by type; the test case later fetches them back with InstanceRegistry::find.
    InstanceRegistry::put(std::make_unique<UserController>());
    InstanceRegistry::put(std::make_unique<LineController>());
    InstanceRegistry::put(std::make_unique<CommonController>());
    holder = std::make_unique<QWidget>();
    // Sized like the client's main window so the pages lay out as they do there.
    holder->setFixedSize(MainWindow::kWidth, MainWindow::kHeight);
    page = new MainPage(holder.get());
    page->setGeometry(holder->rect());
    holder->show();
    QVERIFY(QTest::qWaitForWindowExposed(holder.get()));
}

// The holder goes first, so MainPage is destroyed while the controllers still exist; the service
// is stopped last.
void TestGoogleSignIn::cleanupTestCase() {
    holder.reset();
    InstanceRegistry::clear();
    if (service)
        service->stop();
}

// Looks for a visible top-level widget named webViewWindow and returns null when there is none, so
// polling it can wait both for the window to open and for it to close.
QWidget* TestGoogleSignIn::webWindow() const {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("webViewWindow") && w->isVisible())
            return w;
    return nullptr;
}

void TestGoogleSignIn::signsInThroughTheWebView() {
    auto* user = InstanceRegistry::find<UserController>();
    auto* common = InstanceRegistry::find<CommonController>();
    // The client first gets a guest session from the service; signing in is only tried once the
    // role is "guest".
    QTRY_COMPARE_WITH_TIMEOUT(user->userData().role, std::optional<QString>("guest"), 60000);

    common->toPage(QStringLiteral("login"));
    auto* nav = qobject_cast<Navigator*>(page->page(QStringLiteral("login")));
    QVERIFY(nav);
    // The page switch is not immediate, so the check polls until the login navigator is the
    // stacked widget's current one.
    QTRY_COMPARE(page->pageView()->currentWidget(), static_cast<QWidget*>(nav));
    auto* google = nav->currentPage()->findChild<QAbstractButton*>(QStringLiteral("googleButton"));
    QVERIFY(google);
    QTest::mouseClick(google, Qt::LeftButton);

    QTRY_VERIFY_WITH_TIMEOUT(webWindow(), 30000);
    QCOMPARE(webWindow()->size(), QSize(1280, 720));
    auto* view = webWindow()->findChild<QWebEngineView*>();
    QVERIFY(view);
    // The stand-in provider's page asks for the address to sign in as; the user presses "Continue".
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("Sign in with Google"), 60000);
    view->page()->runJavaScript(QStringLiteral("document.querySelector('button[value=allow]').click();"));

    // The window closes first; only after that does the client finish the token exchange and
    // report the login.
    QTRY_VERIFY_WITH_TIMEOUT(!webWindow(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(user->isLogin(), 60000);
    QCOMPARE(user->userData().role, std::optional<QString>("user"));
    QTRY_COMPARE(page->currentPage(), page->page(QStringLiteral("home")));
    // The callback was caught in the window: its address never reached the site.
    QVERIFY(service->output().contains("POST /oauth2/v4/token 200"));
    QVERIFY(!service->output().contains("/loginCallback"));
}

// A custom main is used instead of QTEST_MAIN so the web view can be installed before the
// QApplication exists.
int main(int argc, char** argv) {
    WebEngineWebView::install(); // before the application object, as the client's main does
    QApplication app(argc, argv);
    TestGoogleSignIn test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_google_sign_in.moc"
