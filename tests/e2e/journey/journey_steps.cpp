#include "journey_steps.h"

#include "channel/vesk_core_client.h"
#include "common/const.h"
#include "common/global_data.h"
#include "common/instance_registry.h"
#include "controller/line_controller.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "journey_driver.h"
#include "support/page_server.h"
#include "ui/pages/home_page.h"
#include "ui/widget/sidebar_with_animation.h"
#include "vesk_app.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace journey;

namespace {

// Processes running the client's own core file (journey.sh gives the client a private copy).
int coreProcesses() {
    int count = 0;
    const QString core = QFileInfo(VeskVPNConst::corePath()).canonicalFilePath();
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
        if (!exe.isEmpty() && exe == core)
            ++count;
    }
    return count;
}

// The figure in a rate text such as "Download 6.5kb/s".
double rateIn(const QString& text) {
    const auto m = QRegularExpression(QStringLiteral("([0-9]+(?:\\.[0-9]+)?)")).match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

// A GET, or a POST of `upload` bytes, through the client's local proxy; the answer's body or nothing.
QCoro::Task<QByteArray> throughProxy(QNetworkAccessManager& http, QUrl url, qsizetype upload = 0) {
    QNetworkRequest request(url);
    request.setTransferTimeout(10000);
    std::unique_ptr<QNetworkReply> reply;
    if (upload > 0) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        reply.reset(http.post(request, QByteArray(upload, 'u')));
    } else {
        reply.reset(http.get(request));
    }
    co_await waitFor([&reply] { return reply->isFinished(); }, 12000);
    co_return reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
}

QString connectLabel(VeskCoreStatus status) {
    const S s = S::current();
    return status == VeskCoreStatus::connected ? s.stopConnect() : s.startConnect();
}

} // namespace

QCoro::Task<> Journey::run() {
    connect(VeskCoreClient::onStateChanged(), &VeskCoreStatusStream::stateChanged, this,
            [](VeskCoreStatus status) { say(QStringLiteral("status ") + veskCoreStatusText(status)); });
    // Every session token the client holds during the run, for the log check.
    auto* tokens = new QTimer(this);
    connect(tokens, &QTimer::timeout, this, [this] {
        const QString token = GlobalData::appData().token.value_or(QString());
        if (!token.isEmpty() && token != m_lastToken)
            noteSecret(m_lastToken = token);
    });
    tokens->start(10);

    co_await step(QStringLiteral("first window"), &Journey::firstWindow);
    co_await step(QStringLiteral("guest sign-in"), &Journey::guestSignIn);
    co_await step(QStringLiteral("grouped lines with measured latencies"), &Journey::measuredLines);
    co_await step(QStringLiteral("connect by choosing a line"), &Journey::connectByLine);
    co_await step(QStringLiteral("fetch through the tunnel"), &Journey::fetchThroughTunnel);
    co_await step(QStringLiteral("rates shown"), &Journey::ratesShown);
    co_await step(QStringLiteral("disconnect"), &Journey::disconnect);
    co_await step(QStringLiteral("sign up by e-mail"), &Journey::signUpByEmail);
    co_await step(QStringLiteral("exit through the tray"), &Journey::exitThroughTray);
    fail(QStringLiteral("the client still runs after its exit"));
}

QCoro::Task<> Journey::step(QString name, Step body) {
    say(QStringLiteral("step ") + name);
    QElapsedTimer timer;
    timer.start();
    co_await (this->*body)();
    say(QStringLiteral("done ") + name + QStringLiteral(" (%1 ms)").arg(timer.elapsed()));
}

LineController* Journey::line() const {
    auto* controller = InstanceRegistry::find<LineController>();
    expect(controller != nullptr, QStringLiteral("no line controller"));
    return controller;
}

UserController* Journey::user() const {
    auto* controller = InstanceRegistry::find<UserController>();
    expect(controller != nullptr, QStringLiteral("no account controller"));
    return controller;
}

QCoro::Task<> Journey::firstWindow() {
    co_await waitOrFail([] { return mainWindow() && mainWindow()->isVisible(); },
                        QStringLiteral("the main window shows"));
    QWidget* window = mainWindow();
    expect(window->size() == QSize(500, 700),
           QStringLiteral("window is %1 x %2").arg(window->width()).arg(window->height()));
    expect(window->windowTitle() == QLatin1String("VeskVPN"),
           QStringLiteral("title ") + window->windowTitle());
    co_await need(QStringLiteral("home"));
}

QCoro::Task<> Journey::guestSignIn() {
    co_await waitOrFail([] { return !GlobalData::appData().token.value_or(QString()).isEmpty(); },
                        QStringLiteral("a guest session"));
    // The guest's first day brings the free-time reward; the user closes it.
    co_await need(QStringLiteral("rewardDialog"));
    co_await shot(QStringLiteral("reward"));
    co_await click(QStringLiteral("rewardCloseIcon"));
    co_await waitOrFail([] { return first(QStringLiteral("rewardDialog")) == nullptr; },
                        QStringLiteral("the reward closes"));
    expect(!user()->isLogin(), QStringLiteral("a guest counts as signed in"));
    expect(shownText(QStringLiteral("accountLine")).contains(S::current().signInSignUp()),
           QStringLiteral("the account line offers sign-in: ") + shownText(QStringLiteral("accountLine")));
    co_await waitOrFail([] { return !shownText(QStringLiteral("expireTime")).isEmpty(); },
                        QStringLiteral("the guest's expiry time shows"));
}

QCoro::Task<> Journey::measuredLines() {
    // The stand-in's areas with lines for the protocol Auto: "auto" and four countries by their names.
    co_await waitOrFail([] { return visible(QStringLiteral("sectionHeader")).size() >= 5; },
                        QStringLiteral("five line sections"));
    QStringList names;
    for (QWidget* name : visible(QStringLiteral("sectionName")))
        names << shownText(name);
    for (const QString& area : {QStringLiteral("auto"), QStringLiteral("us"), QStringLiteral("jp")})
        expect(names.contains(LineController::areaName(area)),
               QStringLiteral("no section %1 in %2").arg(area, names.join(QLatin1String(", "))));

    // Unfold the United States and wait for the sweep's figures in its rows.
    QWidget* us = nullptr;
    for (QWidget* header : visible(QStringLiteral("sectionHeader")))
        if (shownText(header->findChild<QWidget*>(QStringLiteral("sectionName"))) ==
            LineController::areaName(QStringLiteral("us")))
            us = header;
    expect(us != nullptr, QStringLiteral("no United States header"));
    QWidget* expander = us->findChild<QWidget*>(QStringLiteral("expander"));
    expect(expander != nullptr, QStringLiteral("the United States section does not unfold"));
    co_await click(expander);
    co_await waitOrFail([] { return visible(QStringLiteral("lineRow")).size() >= 2; },
                        QStringLiteral("two US rows"));

    // The sweep measures the TCP lines on loopback (type 3 goes to the ping tool, whose sub-millisecond
    // loopback answer counts as failed); each row shows the bars of its line's figure.
    const auto measured = [this] {
        for (QWidget* row : visible(QStringLiteral("lineRow"))) {
            const qint64 id = row->property("lineId").toLongLong();
            for (const VpnLine& l : line()->list())
                if (l.id == id && l.type != 3) {
                    auto* bars = row->findChild<QWidget*>(QStringLiteral("signalBars"));
                    if (l.pingValue >= 10000 || !bars ||
                        bars->property("level").toInt() != HomePage::signalLevel(l.pingValue))
                        return false;
                }
        }
        return true;
    };
    const bool held = co_await waitFor(measured);
    if (!held) {
        QStringList seen;
        for (QWidget* row : visible(QStringLiteral("lineRow")))
            if (auto* bars = row->findChild<QWidget*>(QStringLiteral("signalBars")))
                seen << QStringLiteral("row %1 level %2")
                            .arg(row->property("lineId").toLongLong())
                            .arg(bars->property("level").toInt());
        for (const VpnLine& l : line()->list())
            seen << QStringLiteral("line %1 type %2 ping %3").arg(l.id).arg(l.type).arg(l.pingValue);
        fail(QStringLiteral("no measured latencies in the rows: ") + seen.join(QLatin1String("; ")));
    }
    co_await shot(QStringLiteral("home-disconnected"));
}

QCoro::Task<> Journey::waitConnected() {
    co_await waitOrFail(
        [] { return shownText(QStringLiteral("connectButton")) == connectLabel(VeskCoreStatus::connected); },
        QStringLiteral("the connect button offers to stop"), 20000);
    expect(coreProcesses() == 1, QStringLiteral("%1 cores run").arg(coreProcesses()));
}

QCoro::Task<> Journey::waitDisconnected() {
    co_await waitOrFail(
        [] {
            return shownText(QStringLiteral("connectButton")) == connectLabel(VeskCoreStatus::disconnected);
        },
        QStringLiteral("the connect button offers to connect"), 20000);
    // The button reads the same while disconnecting; a tap then would disconnect once more.
    co_await waitOrFail([this] { return line()->vpnStatus() == VeskCoreStatus::disconnected; },
                        QStringLiteral("disconnected"), 10000);
    co_await waitOrFail([] { return coreProcesses() == 0; }, QStringLiteral("the core ended"), 5000);
}

QCoro::Task<> Journey::connectByLine() {
    // Choosing a line connects at once: "United States 01", a free line measured by TCP.
    QWidget* row = nullptr;
    for (QWidget* candidate : visible(QStringLiteral("lineRow")))
        if (candidate->property("lineId").toLongLong() == 3)
            row = candidate;
    expect(row != nullptr, QStringLiteral("no row for United States 01"));
    co_await click(row);
    co_await waitConnected();
    expect(shownText(QStringLiteral("currentServer")) == LineController::areaName(QStringLiteral("us")),
           QStringLiteral("current server ") + shownText(QStringLiteral("currentServer")));
}

QCoro::Task<> Journey::fetchThroughTunnel() {
    static PageServer pages; // lives until the process ends
    m_pagePort = pages.port();
    say(QStringLiteral("page server 127.0.0.1:%1").arg(m_pagePort));
    QNetworkAccessManager http;
    http.setProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), line()->proxyPort().toUShort()));
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/through-the-tunnel").arg(m_pagePort));
    QElapsedTimer timer;
    timer.start();
    QByteArray page;
    while (!page.startsWith("page /through-the-tunnel")) {
        expect(timer.elapsed() < 20000, QStringLiteral("no page through the local proxy"));
        page = co_await throughProxy(http, url);
    }
}

QCoro::Task<> Journey::ratesShown() {
    QNetworkAccessManager http;
    http.setProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), line()->proxyPort().toUShort()));
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/more").arg(m_pagePort));
    // The stream reports each second's bytes: keep traffic flowing both ways until both rates show.
    const auto shown = [] {
        return rateIn(shownText(QStringLiteral("uploadRate"))) > 0 &&
               rateIn(shownText(QStringLiteral("downloadRate"))) > 0;
    };
    QElapsedTimer timer;
    timer.start();
    while (!shown()) {
        expect(timer.elapsed() < 20000, QStringLiteral("rates stay at zero: ") +
                                            shownText(QStringLiteral("uploadRate")) + QStringLiteral(", ") +
                                            shownText(QStringLiteral("downloadRate")));
        co_await throughProxy(http, url, 512 * 1024);
    }
    co_await shot(QStringLiteral("home-connected"));
}

QCoro::Task<> Journey::disconnect() {
    co_await click(QStringLiteral("connectButton"));
    co_await waitDisconnected();
}

QCoro::Task<> Journey::openMenuEntry(int index, QString page) {
    SideBarRow* entry = nullptr;
    for (SideBarRow* row : mainWindow()->findChildren<SideBarRow*>())
        if (row->isVisible() && row->index() == index)
            entry = row;
    expect(entry != nullptr, QStringLiteral("no side-menu entry %1").arg(index));
    co_await click(entry);
    co_await need(page);
}

QCoro::Task<> Journey::signUpByEmail() {
    // A guest's account entry opens the sign-in tab.
    co_await openMenuEntry(1, QStringLiteral("loginPage"));
    co_await shot(QStringLiteral("sign-in"));
    co_await click(QStringLiteral("signUpButton"));
    QWidget* confirm = co_await need(QStringLiteral("confirmInput"));
    const QString email = QStringLiteral("journey-%1@example.com").arg(QDateTime::currentMSecsSinceEpoch());
    const QString password =
        QStringLiteral("journey-password-%1").arg(QRandomGenerator::global()->generate());
    noteSecret(password);
    QWidget* emailInput = co_await need(QStringLiteral("emailInput"));
    QWidget* passwordInput = co_await need(QStringLiteral("passwordInput"));
    co_await type(emailInput, email);
    co_await type(passwordInput, password);
    co_await type(confirm, password);
    co_await shot(QStringLiteral("sign-up"));
    co_await click(QStringLiteral("submitButton"));
    // Signed in: back on the home tab, which names the account.
    co_await waitOrFail([this] { return user()->isLogin(); },
                        QStringLiteral("signed in with the new account"));
    co_await need(QStringLiteral("home"));
    // The new account's first day brings its own free-time reward.
    co_await need(QStringLiteral("rewardDialog"));
    co_await click(QStringLiteral("rewardCloseIcon"));
    co_await waitOrFail([] { return first(QStringLiteral("rewardDialog")) == nullptr; },
                        QStringLiteral("the reward closes"));
    // The line elides a long address; its tooltip holds the whole of it.
    // A named predicate: g++ 12 destroys a temporary lambda that holds a QString twice in a co_await.
    std::function<bool()> named = [email] {
        QWidget* line = first(QStringLiteral("accountLine"));
        return line && line->toolTip().contains(email) && shownText(line).startsWith(S::current().email());
    };
    co_await waitOrFail(std::move(named), QStringLiteral("the home page names the account"));
}

QCoro::Task<> Journey::exitThroughTray() {
    // Connected again with the button, so that the exit has a core to stop.
    co_await click(QStringLiteral("connectButton"));
    co_await waitConnected();

    QMenu* menu = VeskApp::instance() ? VeskApp::instance()->trayMenu() : nullptr;
    expect(menu != nullptr, QStringLiteral("no tray menu"));
    QAction* exit = menu->findChild<QAction*>(QStringLiteral("trayExit"));
    expect(exit != nullptr && exit->text() == S::current().exit(), QStringLiteral("no Exit entry"));
    menu->popup(mainWindow()->geometry().center()); // where a right click on the icon opens it
    co_await waitOrFail(
        [menu] { return menu->isVisible() && menu->windowHandle() && menu->windowHandle()->isExposed(); },
        QStringLiteral("the tray menu opens"));
    co_await shot(QStringLiteral("tray-menu"), menu);
    say(QStringLiteral("exit through the tray"));
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      menu->actionGeometry(exit).center());
    co_await pause(15000);
}
