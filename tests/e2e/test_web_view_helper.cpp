// The client's web view over its helper process, with the real helper and a page server on loopback:
// what a window may load, what comes back from the page, and how a window ends. Runs under Xvfb.
#include "common/const.h"
#include "core_processes.h"
#include "platform/web_view_process.h"
#include "platform/web_view_protocol.h"
#include "support/log_capture.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

// Answers GET requests by path and records each request line with its Cookie header.
class RoutedServer {
public:
    struct Route {
        QByteArray head; // status line and headers after HTTP/1.1
        QByteArray body;
    };

    RoutedServer() {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { answer(s); });
            }
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    void page(const QByteArray& path, const QByteArray& html, const QByteArray& headers = {}) {
        routes[path] = {"200 OK\r\nContent-Type: text/html\r\n" + headers, html};
    }
    void redirect(const QByteArray& path, const QByteArray& to) {
        routes[path] = {"302 Found\r\nLocation: " + to + "\r\n", {}};
    }
    QByteArrayList paths() const {
        QByteArrayList out;
        for (const auto& r : requests)
            out << r.first;
        return out;
    }
    QByteArray cookieOf(const QByteArray& path) const {
        for (const auto& r : requests)
            if (r.first == path)
                return r.second;
        return {};
    }

    QHash<QByteArray, Route> routes;
    QList<QPair<QByteArray, QByteArray>> requests; // path, Cookie

private:
    void answer(QTcpSocket* s) {
        QByteArray buffer = s->property("buffer").toByteArray() + s->readAll();
        s->setProperty("buffer", buffer);
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArrayList lines = buffer.left(end).split('\n');
        const QByteArray path = lines.value(0).split(' ').value(1);
        QByteArray cookie;
        for (const QByteArray& line : lines)
            if (line.toLower().startsWith("cookie:"))
                cookie = line.mid(7).trimmed();
        requests.append({path, cookie});
        const Route route = routes.value(path, {"404 Not Found\r\n", {}});
        s->write("HTTP/1.1 " + route.head + "Content-Length: " + QByteArray::number(route.body.size()) +
                 "\r\nConnection: close\r\n\r\n" + route.body);
        s->disconnectFromHost();
    }

    QTcpServer m_server;
};

} // namespace

class TestWebViewHelper : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void availability_data();
    void availability();
    void defaultHelperLookedForWhenUsed();
    void loadsOnlyWhatTheClientAllows();
    void endOfTheHelperIsTheClose_data();
    void endOfTheHelperIsTheClose();
    void storedDataAndItsClearing();

private:
    HelperWebWindow* open(HelperWebView& web);
    bool loadAndWait(HelperWebWindow* window, const QString& address);

    QString helper;
    std::unique_ptr<QTemporaryDir> data;
    RoutedServer server;
    std::unique_ptr<LogCapture> logs; // made once the test runner has its own log handler
    QList<QPointer<HelperWebWindow>> windows;
};

void TestWebViewHelper::initTestCase() {
    QLoggingCategory::setFilterRules(QStringLiteral("vesk.*.debug=true"));
    logs = std::make_unique<LogCapture>();
    helper = qEnvironmentVariable("VESK_BUILD_DIR") + QStringLiteral("/data/assets/bin/vesk_webview");
    QVERIFY2(QFileInfo(helper).isExecutable(), qPrintable(helper));
}

void TestWebViewHelper::init() {
    data = std::make_unique<QTemporaryDir>();
    server.requests.clear();
    server.routes.clear();
    logs->clear();
}

void TestWebViewHelper::cleanup() {
    for (const auto& w : windows)
        delete w.data(); // ends a helper still running
    windows.clear();
}

HelperWebWindow* TestWebViewHelper::open(HelperWebView& web) {
    WebViewOptions options;
    options.userDataFolder = data->path();
    auto* window = qobject_cast<HelperWebWindow*>(web.open(options));
    windows << window;
    return window;
}

bool TestWebViewHelper::loadAndWait(HelperWebWindow* window, const QString& address) {
    QSignalSpy loaded(window, &HelperWebWindow::loaded);
    window->load(QUrl(address));
    return loaded.wait(60000) && loaded.first().first().toBool();
}

void TestWebViewHelper::availability_data() {
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("available");
    QTest::newRow("no helper") << QByteArray() << false << false;
    QTest::newRow("not executable") << QByteArray("#!/bin/sh\n") << false << false;
    QTest::newRow("cannot be started") << QByteArray("#!/nonexistent/interpreter\n") << true << true;
}

void TestWebViewHelper::availability() {
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    QFETCH(bool, available);
    const QString path = data->filePath(QStringLiteral("vesk_webview"));
    if (!content.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        f.setPermissions(executable ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
    }
    HelperWebView web(path);
    QCOMPARE(web.isAvailable(), available);
    WebViewOptions options;
    options.userDataFolder = data->filePath(QStringLiteral("profile"));
    // A helper that cannot run is a failure of the attempt, never a window.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, web.open(options));
}

// The client makes its web view before the application knows the folder it lies in: the helper beside
// the core is looked for when it is used, not when the web view is made.
void TestWebViewHelper::defaultHelperLookedForWhenUsed() {
    HelperWebView web([] { return HelperWebView::programIn(Paths::assetsBin()); });
    {
        const Paths nowhere(data->filePath(QStringLiteral("nowhere")));
        QVERIFY(!web.isAvailable());
    }
    const Paths beside(QFileInfo(helper).absolutePath() + QStringLiteral("/.."));
    QVERIFY(web.isAvailable());
}

void TestWebViewHelper::loadsOnlyWhatTheClientAllows() {
    // The page sends the browser on to the callback as soon as it has said something.
    server.redirect("/start", "/page");
    server.page("/page", "<html><body><p>page</p><script>console.log('hello from the page');"
                         "setTimeout(() => { location.href = '/loginCallback?code=s3cr3t-c0de'; }, 50);"
                         "</script></body></html>");
    HelperWebView web(helper);
    QVERIFY(web.isAvailable());
    HelperWebWindow* window = open(web);
    QStringList offered, messages;
    window->setNavigationHook([&](const QString& address) {
        offered << QUrl(address).path();
        return !address.contains(QLatin1String("/loginCallback"));
    });
    window->setMessageHook([&](const QString& message) { messages << message; });
    QVERIFY(loadAndWait(window, server.base() + "/start"));
    QTRY_VERIFY_WITH_TIMEOUT(offered.contains("/loginCallback"), 30000);
    QCOMPARE(offered, (QStringList{"/start", "/page", "/loginCallback"}));
    QCOMPARE(messages, QStringList{"hello from the page"});
    QTest::qWait(300); // quiet period: the refused callback is never loaded
    QVERIFY(!server.paths().contains("/loginCallback?code=s3cr3t-c0de"));
    QCOMPARE(server.paths().mid(0, 2), (QByteArrayList{"/start", "/page"}));

    // Neither side wrote an address of the page, nor the code, in a log line.
    QVERIFY(!logs->lines("vesk.webview.helper").isEmpty());
    for (const QString& needle :
         {server.base(), QStringLiteral("s3cr3t-c0de"), QStringLiteral("/loginCallback")})
        QVERIFY2(!logs->anyContains(needle), qPrintable(needle));
}

void TestWebViewHelper::endOfTheHelperIsTheClose_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("warned");
    QTest::newRow("the client closes it") << "close" << false;
    QTest::newRow("the helper crashes") << "kill" << true;
}

void TestWebViewHelper::endOfTheHelperIsTheClose() {
    QFETCH(QString, how);
    QFETCH(bool, warned);
    server.page("/page", "<html><body>page</body></html>");
    HelperWebView web(helper);
    QPointer<HelperWebWindow> window = open(web);
    // A second tap is a second window with a helper of its own.
    HelperWebWindow* other = open(web);
    const qint64 pid = window->processId();
    QVERIFY(pid > 0 && other->processId() > 0 && other->processId() != pid);
    QSignalSpy closed(window, &WebViewWindow::closed);
    QVERIFY(loadAndWait(window, server.base() + "/page"));
    if (how == "close")
        window->close();
    else
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 20000);
    QTRY_VERIFY(processEnded(pid));
    QTRY_VERIFY(!window); // deleted after its close
    QVERIFY(!processEnded(other->processId()));
    QCOMPARE(logs->anyContains("the web view's helper ended unexpectedly"), warned);
}

void TestWebViewHelper::storedDataAndItsClearing() {
    server.page("/set", "<html><body>set</body></html>", "Set-Cookie: kept=yes; Max-Age=3600; Path=/\r\n");
    server.page("/seen", "<html><body>seen</body></html>");
    server.page("/again", "<html><body>again</body></html>");
    server.page("/cleared", "<html><body>cleared</body></html>");
    server.page("/beside", "<html><body>beside</body></html>");
    HelperWebView web(helper);
    const auto closeAndWait = [](HelperWebWindow* window) {
        QSignalSpy closed(window, &WebViewWindow::closed);
        window->close();
        return closed.wait(20000);
    };

    HelperWebWindow* first = open(web);
    QVERIFY(loadAndWait(first, server.base() + "/set"));
    QVERIFY(closeAndWait(first));
    // The next window keeps what the last one stored in the folder.
    HelperWebWindow* second = open(web);
    QVERIFY(loadAndWait(second, server.base() + "/seen"));
    QCOMPARE(server.cookieOf("/seen"), QByteArray("kept=yes"));

    // Cleared while a window keeps its data there: the window opened beside it starts with nothing,
    // and so does the next one after it closed.
    QCoro::waitFor(web.clearBrowsingData(data->path()));
    HelperWebWindow* beside = open(web);
    QVERIFY(loadAndWait(beside, server.base() + "/beside"));
    QCOMPARE(server.cookieOf("/beside"), QByteArray());
    QVERIFY(closeAndWait(beside));
    QVERIFY(loadAndWait(second, server.base() + "/again"));
    QCOMPARE(server.cookieOf("/again"), QByteArray("kept=yes"));
    QVERIFY(closeAndWait(second));
    HelperWebWindow* after = open(web);
    QVERIFY(loadAndWait(after, server.base() + "/cleared"));
    QCOMPARE(server.cookieOf("/cleared"), QByteArray());
}

QTEST_GUILESS_MAIN(TestWebViewHelper)
#include "test_web_view_helper.moc"
