// Google and Apple sign-in as a user makes them: the landing page's button, the web view's helper
// showing the stand-in provider's page, the user's answer there, and the client ends signed in on the
// home tab with the helper gone. Runs under Xvfb; keys and clicks go through the X server.
#include "controller/common_controller.h"
#include "controller/line_controller.h"
#include "controller/user_controller.h"
#include "controller_fixture.h"
#include "core_processes.h"
#include "generated/l10n/l10n.h"
#include "platform/web_view_process.h"
#include "service_harness.h"
#include "support/fixture_view.h"
#include "support/log_capture.h"
#include "ui/main_window.h"
#include "ui/pages/main_page.h"
#include "ui/scale.h"
#include "ui/widget/navigator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QtTest>

#include <csignal>

namespace {
const QString kPainted = QStringLiteral("web view painted its first page");

QByteArray xdotool(const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), arguments);
    p.waitForFinished(10000);
    return p.readAllStandardOutput();
}

// The helper's 1280 x 720 window: its position on the X screen.
std::optional<QPoint> helperWindowAt(qint64 pid) {
    const QList<QByteArray> ids =
        xdotool({"search", "--onlyvisible", "--pid", QString::number(pid), ""}).split('\n');
    for (const QByteArray& id : ids) {
        if (id.trimmed().isEmpty())
            continue;
        const QByteArray shell = xdotool({"getwindowgeometry", "--shell", QString::fromLatin1(id.trimmed())});
        QHash<QByteArray, int> g;
        for (const QByteArray& line : shell.split('\n'))
            if (const qsizetype eq = line.indexOf('='); eq > 0)
                g[line.left(eq)] = line.mid(eq + 1).toInt();
        if (g.value("WIDTH") == 1280 && g.value("HEIGHT") == 720)
            return QPoint(g.value("X"), g.value("Y"));
    }
    return std::nullopt;
}
} // namespace

class TestProviderWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void googleSignIn();
    void appleSignIn();
    void userClosesTheWindow();
    void noSecretInAnyLog();

private:
    void openSignInTab();
    void tap(const char* button);
    qint64 waitForHelper();
    std::optional<QPoint> paintedWindow(qint64 pid);

    QTemporaryDir dir;
    std::unique_ptr<ServiceProcess> service;
    ControllerFixture fixture;
    std::unique_ptr<LogCapture> logs; // made once the test runner has its own log handler
    Scale scale{MainWindow::kWidth};  // the holder's
    std::unique_ptr<QWidget> holder;
    MainPage* page = nullptr;
    QString helper;
    QStringList sessionTokens;
    qsizetype paintedBefore = 0; // pages painted before the last tap
    std::unique_ptr<WebView> webView;
};

void TestProviderWindows::initTestCase() {
    // The helper's own output comes into the client's log at debug level: all of it is checked.
    QLoggingCategory::setFilterRules(QStringLiteral("vesk.*.debug=true"));
    logs = std::make_unique<LogCapture>();
    helper = qEnvironmentVariable("VESK_BUILD_DIR") + QStringLiteral("/data/assets/bin/vesk_webview");
    QVERIFY2(QFileInfo(helper).isExecutable(), qPrintable(helper));
    webView = std::make_unique<HelperWebView>(helper);

    service = std::make_unique<ServiceProcess>(dir.path());
    service->writeSettings(
        {QStringLiteral("version/hasNewVersion=false"), QStringLiteral("apple/clientId=local.apple")});
    QVERIFY(service->start());
    fixture.start(service->base());
    const QString refused = QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort());
    fixture.config->setValue("geo/base", refused);
    fixture.config->setValue("google/clientId", QString::fromLatin1(HarnessSecrets::googleClientId));
    fixture.config->setValue("google/clientSecret", QString::fromLatin1(HarnessSecrets::googleClientSecret));
    fixture.config->setValue("google/authorize", service->base() + "/o/oauth2/v2/auth");
    fixture.config->setValue("google/token", service->base() + "/oauth2/v4/token");
    fixture.config->setValue("apple/authorize", service->base() + "/auth/authorize");
    fixture.config->setValue("apple/serviceId", "local.apple");
    S::load(Locale("en"));
    GlobalData::appData().currentLocale = QStringLiteral("en");

    fixture.makeUser();
    fixture.makeLine();
    fixture.makeCommon();
    holder = std::make_unique<QWidget>();
    holder->setFixedSize(MainWindow::kWidth, MainWindow::kHeight);
    page = new MainPage(viewOf(fixture, &scale, nullptr, webView.get()), holder.get());
    page->setGeometry(holder->rect());
    holder->show();
    QVERIFY(QTest::qWaitForWindowExposed(holder.get()));
    auto* user = fixture.user();
    QTRY_COMPARE_WITH_TIMEOUT(user->userData().role, std::optional<QString>("guest"), 60000);
}

void TestProviderWindows::cleanupTestCase() {
    holder.reset();
    fixture.dropControllers();
    webView.reset();
    if (service)
        service->stop();
}

void TestProviderWindows::init() {
    // A helper of the case before may still be on its way out on a crowded machine.
    QTRY_VERIFY_WITH_TIMEOUT(processesOf(helper).isEmpty(), 60000);
}

void TestProviderWindows::openSignInTab() {
    fixture.common()->toPage(QStringLiteral("login"));
    auto* nav = qobject_cast<Navigator*>(page->page(QStringLiteral("login")));
    QVERIFY(nav);
    QTRY_COMPARE(page->pageView()->currentWidget(), static_cast<QWidget*>(nav));
}

void TestProviderWindows::tap(const char* button) {
    openSignInTab();
    auto* nav = qobject_cast<Navigator*>(page->page(QStringLiteral("login")));
    auto* pill = nav->currentPage()->findChild<QAbstractButton*>(QString::fromLatin1(button));
    QVERIFY(pill);
    paintedBefore = logs->linesStartingWith(kPainted).size();
    QTest::mouseClick(pill, Qt::LeftButton);
}

// The one helper running, or 0 when none started.
qint64 TestProviderWindows::waitForHelper() {
    QList<qint64> pids;
    if (!QTest::qWaitFor([&] { return (pids = processesOf(helper)).size() == 1; }, 30000))
        return 0;
    return pids.first();
}

// Where the helper's window is, once its first page has been painted.
std::optional<QPoint> TestProviderWindows::paintedWindow(qint64 pid) {
    if (!QTest::qWaitFor([this] { return logs->linesStartingWith(kPainted).size() > paintedBefore; }, 60000))
        qWarning("the helper's first page was not painted");
    return helperWindowAt(pid);
}

void TestProviderWindows::googleSignIn() {
    auto* user = fixture.user();
    tap("googleButton");
    const qint64 pid = waitForHelper();
    QVERIFY(pid);
    // The stand-in provider asks for the address to sign in as; the user clicks into the page, tabs
    // to the address and presses Enter, which submits it with its first button, "Continue".
    const std::optional<QPoint> at = paintedWindow(pid);
    QVERIFY(at);
    xdotool({"mousemove", QString::number(at->x() + 640), QString::number(at->y() + 600), "click", "1",
             "sleep", "0.3", "key", "--delay", "100", "Tab", "Return"});

    QTRY_VERIFY_WITH_TIMEOUT(user->isLogin(), 60000);
    QCOMPARE(user->userData().role, std::optional<QString>("user"));
    QCOMPARE(user->userData().email, std::optional<QString>("google.user@example.com"));
    QTRY_COMPARE(page->currentPage(), page->page(QStringLiteral("home")));
    QTRY_VERIFY_WITH_TIMEOUT(processesOf(helper).isEmpty(), 60000);
    // The callback was caught before it loaded: its address never reached the site.
    QVERIFY(service->output().contains("POST /oauth2/v4/token 200"));
    QVERIFY(!service->output().contains("/loginCallback"));
    sessionTokens << GlobalData::appData().token.value_or(QString());
}

void TestProviderWindows::appleSignIn() {
    auto* user = fixture.user();
    const std::optional<QString> before = GlobalData::appData().token;
    tap("appleButton");
    QVERIFY(waitForHelper());
    // The stand-in signs in at once and sends the browser to the callback, which the client catches.
    QTRY_VERIFY_WITH_TIMEOUT(GlobalData::appData().token != before, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(user->userData().email, std::optional<QString>("apple.user@example.com"),
                              30000);
    QTRY_VERIFY_WITH_TIMEOUT(processesOf(helper).isEmpty(), 60000);
    QVERIFY(!service->output().contains("/loginCallback"));
    sessionTokens << GlobalData::appData().token.value_or(QString());
}

void TestProviderWindows::userClosesTheWindow() {
    const std::optional<QString> before = GlobalData::appData().token;
    const int logins = service->output().count("POST /v1/user/login");
    tap("googleButton");
    const qint64 pid = waitForHelper();
    QVERIFY(pid);
    const std::optional<QPoint> at = paintedWindow(pid);
    QVERIFY(at);
    // The close button at the right end of the 40-high bar.
    xdotool({"mousemove", QString::number(at->x() + 1280 - 20), QString::number(at->y() + 20), "click", "1"});
    QTRY_VERIFY_WITH_TIMEOUT(processesOf(helper).isEmpty(), 60000);
    QTest::qWait(300); // quiet period: no sign-in after the window was closed
    QCOMPARE(service->output().count("POST /v1/user/login"), logins);
    QCOMPARE(GlobalData::appData().token, before);
}

void TestProviderWindows::noSecretInAnyLog() {
    QVERIFY(!sessionTokens.isEmpty());
    // The helper's lines are in the log too (category vesk.webview.helper).
    QVERIFY(!logs->lines("vesk.webview.helper").isEmpty());
    QStringList secrets = sessionTokens;
    // The callback (with the code, or the code and the ID token) is neither loaded nor logged.
    secrets << QString::fromLatin1(HarnessSecrets::googleClientSecret) << QStringLiteral("/loginCallback?")
            << QStringLiteral("/loginCallback#") << QStringLiteral("code=") << QStringLiteral("id_token=");
    for (const QString& secret : secrets)
        QVERIFY2(!logs->anyContains(secret), qPrintable(secret));
}

QTEST_MAIN(TestProviderWindows)
#include "test_provider_windows.moc"
