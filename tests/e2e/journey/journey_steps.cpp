/*
 * Walks the client through a fixed journey as a user would, from the first window and guest
 * session through connecting, traffic, e-mail sign-up, the account, messages, a bypass rule and
 * Arabic to exiting from the tray. run starts a status printer and a token poller, then awaits
 * each step in order through step, which brackets it with "step" and "done" lines. The steps share
 * the state of Journey: m_pagePort, set when the tunnel is first used, serves the rate check, and
 * m_email, set at sign-up, is what the account page must show, so the order cannot change freely.
 * Any failed expectation ends the process at once, and the last step is expected to end it through
 * the tray's exit.
 */
#include "journey_steps.h"

#include "app_context.h"
#include "channel/vesk_core_client.h"
#include "common/const.h"
#include "common/global_data.h"
#include "controller/line_controller.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "journey_driver.h"
#include "support/page_server.h"
#include "ui/pages/home_page.h"
#include "ui/pages/sub_page.h"
#include "ui/widget/list_row.h"
#include "ui/widget/sidebar_with_animation.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace journey;

namespace {

// The tray's menu as the client holds it now (it is made anew in each language).
QMenu* trayMenu() {
    // Looked up anew on each call; qobject_cast gives nullptr if the widget of that name is not a
    // QMenu.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("trayMenu"))
            return qobject_cast<QMenu*>(top);
    return nullptr;
}

// Processes running the client's own core file (journey.sh gives the client a private copy).
int coreProcesses() {
    int count = 0;
    // Resolving the core path's symlinks lets it be compared with the resolved /proc/<pid>/exe
    // links. Processes whose link cannot be read give an empty target and are skipped.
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
    // Only the first number counts and its unit is ignored: "Download 6.5kb/s" gives 6.5 and
    // "Upload 0b/s" gives 0, and text with no digits gives 0. Callers only ask whether the figure
    // is above zero.
    const auto m = QRegularExpression(QStringLiteral("([0-9]+(?:\\.[0-9]+)?)")).match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

// A GET, or a POST of `upload` bytes, through the client's local proxy; the answer's body or nothing.
QCoro::Task<QByteArray> throughProxy(QNetworkAccessManager& http, QUrl url, qsizetype upload = 0) {
    // The reply is owned here and deleted when the coroutine ends. Any network error answers an
    // empty array, which callers treat as "try again".
    QNetworkRequest request(url);
    request.setTransferTimeout(10000);
    std::unique_ptr<QNetworkReply> reply;
    if (upload > 0) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        // The upload body is `upload` bytes of the letter 'u'.
        reply.reset(http.post(request, QByteArray(upload, 'u')));
    } else {
        reply.reset(http.get(request));
    }
    co_await waitFor([&reply] { return reply->isFinished(); }, 12000);
    co_return reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
}

// A website the user sends past the tunnel; the page server behind it is on loopback.
constexpr char kBypassedHost[] = "localhost";

// Whether the text holds Arabic letters.
bool isArabic(const QString& text) {
    // Empty text answers false.
    for (const QChar c : text)
        if (c.script() == QChar::Script_Arabic)
            return true;
    return false;
}

QString connectLabel(VeskCoreStatus status) {
    // Only the connected state maps to the stop label; every other state, including connecting and
    // disconnecting, gives the start label.
    const S s = S::current();
    return status == VeskCoreStatus::connected ? s.stopConnect() : s.startConnect();
}

} // namespace

QCoro::Task<> Journey::run() {
    // The connection has this Journey as context, so the printer lives as long as the journey.
    connect(m_context.core().onStateChanged(), &VeskCoreStatusStream::stateChanged, this,
            [](VeskCoreStatus status) { say(QStringLiteral("status ") + veskCoreStatusText(status)); });
    // Every session token the client holds during the run, for the log check.
    auto* tokens = new QTimer(this);
    // The poller runs every 10 ms, so short-lived tokens are caught, and it notes a token only
    // when it differs from the last one noted.
    connect(tokens, &QTimer::timeout, this, [this] {
        const QString token = GlobalData::appData().token.value_or(QString());
        if (!token.isEmpty() && token != m_lastToken)
            noteSecret(m_lastToken = token);
    });
    tokens->start(10);

    // The steps run strictly in sequence; later ones rely on the accounts, connection state and
    // fields left by earlier ones.
    co_await step(QStringLiteral("first window"), &Journey::firstWindow);
    co_await step(QStringLiteral("guest sign-in"), &Journey::guestSignIn);
    co_await step(QStringLiteral("grouped lines with measured latencies"), &Journey::measuredLines);
    co_await step(QStringLiteral("connect by choosing a line"), &Journey::connectByLine);
    co_await step(QStringLiteral("fetch through the tunnel"), &Journey::fetchThroughTunnel);
    co_await step(QStringLiteral("rates shown"), &Journey::ratesShown);
    co_await step(QStringLiteral("disconnect"), &Journey::disconnect);
    co_await step(QStringLiteral("sign up by e-mail"), &Journey::signUpByEmail);
    co_await step(QStringLiteral("the account page shows the account"), &Journey::accountShown);
    co_await step(QStringLiteral("the devices page lists this device"), &Journey::devicesListed);
    co_await step(QStringLiteral("messages and invitation"), &Journey::messagesAndShare);
    co_await step(QStringLiteral("add a bypass website"), &Journey::addBypassWebsite);
    co_await step(QStringLiteral("reconnect with the bypass rule"), &Journey::reconnectWithBypass);
    co_await step(QStringLiteral("switch to Arabic"), &Journey::switchToArabic);
    co_await step(QStringLiteral("exit through the tray"), &Journey::exitThroughTray);
    // The final step clicks Exit and then pauses for 15 s, so reaching this line means the process
    // outlived its exit.
    fail(QStringLiteral("the client still runs after its exit"));
}

// A failure inside body ends the process, so a "done" line appears only for steps that finished.
QCoro::Task<> Journey::step(QString name, Step body) {
    say(QStringLiteral("step ") + name);
    QElapsedTimer timer;
    timer.start();
    co_await (this->*body)();
    say(QStringLiteral("done ") + name + QStringLiteral(" (%1 ms)").arg(timer.elapsed()));
}

// The expectation ends the run before a reference to missing controllers could be taken.
LineController* Journey::line() const {
    expect(m_context.hasControllers(), QStringLiteral("no line controller"));
    return &m_context.line();
}

UserController* Journey::user() const {
    expect(m_context.hasControllers(), QStringLiteral("no account controller"));
    return &m_context.user();
}

QCoro::Task<> Journey::firstWindow() {
    co_await waitOrFail([] { return mainWindow() && mainWindow()->isVisible(); },
                        QStringLiteral("the main window shows"));
    QWidget* window = mainWindow();
    // The first window must open at exactly 500 by 700 and carry the product title.
    expect(window->size() == QSize(500, 700),
           QStringLiteral("window is %1 x %2").arg(window->width()).arg(window->height()));
    expect(window->windowTitle() == QLatin1String("VeskVPN"),
           QStringLiteral("title ") + window->windowTitle());
    co_await need(QStringLiteral("home"));
}

QCoro::Task<> Journey::guestSignIn() {
    // A non-empty session token is taken as the guest session having started.
    co_await waitOrFail([] { return !GlobalData::appData().token.value_or(QString()).isEmpty(); },
                        QStringLiteral("a guest session"));
    // The guest's first day brings the free-time reward; the user closes it.
    co_await need(QStringLiteral("rewardDialog"));
    co_await click(QStringLiteral("rewardCloseIcon"));
    co_await waitOrFail([] { return first(QStringLiteral("rewardDialog")) == nullptr; },
                        QStringLiteral("the reward closes"));
    expect(!user()->isLogin(), QStringLiteral("a guest counts as signed in"));
    // The account line must show the localized sign-in text, not an account.
    expect(shownText(QStringLiteral("accountLine")) == S::current().signInSignUp(),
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
    // The header is found through its sectionName child; if several match, the last one wins.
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
    // On timeout every row's bar level and every line's type and ping go into the message, so the
    // failure shows which figures never arrived.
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
    // Exactly one process running the client's core file must exist once connected.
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
    // Only after the controller reports disconnected is the core process required to be gone,
    // within 5 s.
    co_await waitOrFail([] { return coreProcesses() == 0; }, QStringLiteral("the core ended"), 5000);
}

QCoro::Task<> Journey::connectByLine() {
    // Choosing a line connects at once: "United States 01", a free line measured by TCP.
    QWidget* row = nullptr;
    // The row whose lineId property is 3; the last match wins if several show.
    for (QWidget* candidate : visible(QStringLiteral("lineRow")))
        if (candidate->property("lineId").toLongLong() == 3)
            row = candidate;
    expect(row != nullptr, QStringLiteral("no row for United States 01"));
    co_await click(row);
    co_await waitConnected();
    // Once connected, the current-server label shows the area name of the chosen line.
    expect(shownText(QStringLiteral("currentServer")) == LineController::areaName(QStringLiteral("us")),
           QStringLiteral("current server ") + shownText(QStringLiteral("currentServer")));
}

QCoro::Task<> Journey::fetchThroughTunnel() {
    // Built on the first call and kept; its port is stored for ratesShown, which fetches from the
    // same server.
    static PageServer pages; // lives until the process ends
    m_pagePort = pages.port();
    say(QStringLiteral("page server 127.0.0.1:%1").arg(m_pagePort));
    co_await pageThroughProxy(QUrl(QStringLiteral("http://127.0.0.1:%1/through-the-tunnel").arg(m_pagePort)),
                              QStringLiteral("no page through the local proxy"));
}

QCoro::Task<> Journey::pageThroughProxy(QUrl url, QString why) {
    QNetworkAccessManager http;
    http.setProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), line()->proxyPort().toUShort()));
    // The proxy may refuse while the core is still starting: asked again until the page arrives.
    const QByteArray expected = "page " + url.path().toUtf8();
    QElapsedTimer timer;
    timer.start();
    QByteArray page;
    while (!page.startsWith(expected)) {
        // The 20 s deadline is checked before each try, and a try can take up to about 12 s, so
        // the whole wait may run somewhat past 20 s.
        expect(timer.elapsed() < 20000, why);
        page = co_await throughProxy(http, url);
    }
}

QCoro::Task<> Journey::ratesShown() {
    QNetworkAccessManager http;
    http.setProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), line()->proxyPort().toUShort()));
    // Uses the port set by fetchThroughTunnel, which must therefore have run first.
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/more").arg(m_pagePort));
    // The stream reports each second's bytes: keep traffic flowing both ways until both rates show.
    const auto shown = [] {
        return rateIn(shownText(QStringLiteral("uploadRate"))) > 0 &&
               rateIn(shownText(QStringLiteral("downloadRate"))) > 0;
    };
    QElapsedTimer timer;
    timer.start();
    // Each round posts 524288 bytes (512 × 1024) and reads the answer, giving traffic both ways;
    // the display is checked before each round.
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
    // The last visible side-menu row with that index. As the steps use it, index 0 opens home, 1
    // the sign-in or account page, 2 sharing, 3 messages and 4 settings.
    SideBarRow* entry = nullptr;
    for (SideBarRow* row : mainWindow()->findChildren<SideBarRow*>())
        if (row->isVisible() && row->index() == index)
            entry = row;
    expect(entry != nullptr, QStringLiteral("no side-menu entry %1").arg(index));
    co_await click(entry);
    co_await need(page);
}

QCoro::Task<> Journey::back(QString from, QString to) {
    // The back control of the page on top: a page that slides out keeps its own on screen a while.
    QPointer<QWidget> page = co_await need(from);
    QWidget* control = page->findChild<QWidget*>(QStringLiteral("titleBarBack"));
    expect(control != nullptr, from + QStringLiteral(" has no back control"));
    co_await click(control);
    // Done when the old page is deleted or hidden and the target page shows.
    std::function<bool()> gone = [page, to] { return (!page || !page->isVisible()) && first(to); };
    co_await waitOrFail(std::move(gone), QStringLiteral("back from %1 to %2").arg(from, to));
}

QCoro::Task<> Journey::signUpByEmail() {
    // A guest's account entry opens the sign-in tab.
    co_await openMenuEntry(1, QStringLiteral("loginPage"));
    co_await shot(QStringLiteral("sign-in"));
    // The confirmation field appears only on the sign-up form, so waiting for it shows that the
    // switch happened.
    co_await click(QStringLiteral("signUpButton"));
    QWidget* confirm = co_await need(QStringLiteral("confirmInput"));
    // The millisecond clock makes the address differ from run to run.
    const QString email = QStringLiteral("journey-%1@example.com").arg(QDateTime::currentMSecsSinceEpoch());
    m_email = email;
    const QString password =
        QStringLiteral("journey-password-%1").arg(QRandomGenerator::global()->generate());
    // The password is noted before it is typed, so the log check covers it even if a later step
    // fails.
    noteSecret(password);
    QWidget* emailInput = co_await need(QStringLiteral("emailInput"));
    QWidget* passwordInput = co_await need(QStringLiteral("passwordInput"));
    co_await type(emailInput, email);
    co_await type(passwordInput, password);
    co_await type(confirm, password);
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
        // The tooltip must contain the full address, and the shown text must begin with the
        // localized e-mail label.
        return line && line->toolTip().contains(email) && shownText(line).startsWith(S::current().email());
    };
    co_await waitOrFail(std::move(named), QStringLiteral("the home page names the account"));
}

QCoro::Task<> Journey::accountShown() {
    // Signed in, the account entry opens the account page.
    co_await openMenuEntry(1, QStringLiteral("accountPage"));
    // A fresh e-mail account of the stand-in service is a member (level 1).
    std::function<bool()> shown = [this] {
        const S s = S::current();
        // The e-mail line must read exactly "<localized e-mail label>: <address>", and the
        // membership line the localized premium text.
        return shownText(QStringLiteral("accountEmail")) == s.email() + QStringLiteral(": ") + m_email &&
               shownText(QStringLiteral("accountMembership")) == s.premiumAccount();
    };
    const bool held = co_await waitFor(std::move(shown));
    if (!held)
        fail(QStringLiteral("the account page shows \"%1\", \"%2\"")
                 .arg(shownText(QStringLiteral("accountEmail")),
                      shownText(QStringLiteral("accountMembership"))));
    co_await shot(QStringLiteral("account"));
}

QCoro::Task<> Journey::devicesListed() {
    co_await click(QStringLiteral("accountDeviceManage"));
    co_await need(QStringLiteral("devicePage"));
    // This device's card carries the badge, and no kick-out button.
    const auto own = [] {
        for (QWidget* card : visible(QStringLiteral("deviceCard"))) {
            auto* badge = card->findChild<QWidget*>(QStringLiteral("deviceLocalBadge"));
            if (badge && badge->isVisible() && shownText(badge) == S::current().localDevice() &&
                !card->findChild<QWidget*>(QStringLiteral("deviceKickOut")))
                return true;
        }
        return false;
    };
    co_await waitOrFail(own, QStringLiteral("a device card with the \"Local Device\" badge"));
    co_await shot(QStringLiteral("devices"));
    // Leaves the devices page for the account page it came from.
    co_await back(QStringLiteral("devicePage"), QStringLiteral("accountPage"));
}

QCoro::Task<> Journey::messagesAndShare() {
    // The stand-in service greets every account with messages of its own.
    co_await openMenuEntry(3, QStringLiteral("msg"));
    co_await waitOrFail([] { return !visible(QStringLiteral("msgCard")).isEmpty(); },
                        QStringLiteral("a message card"));
    co_await shot(QStringLiteral("messages"));
    co_await openMenuEntry(2, QStringLiteral("share"));
    // Both the QR widget and an invitation code ending in digits must show.
    co_await waitOrFail(
        [] {
            return first(QStringLiteral("shareQr")) && QRegularExpression(QStringLiteral("[0-9]+$"))
                                                           .match(shownText(QStringLiteral("shareCode")))
                                                           .hasMatch();
        },
        QStringLiteral("the invitation code and its QR code"));
    co_await shot(QStringLiteral("share"));
}

QCoro::Task<> Journey::addBypassWebsite() {
    co_await openMenuEntry(4, QStringLiteral("settingPage"));
    co_await shot(QStringLiteral("settings"));
    co_await click(QStringLiteral("bypasserRow"));
    co_await need(QStringLiteral("bypasserPage"));
    // "Bypass VPN" on: its website and rule rows appear below it.
    co_await click(QStringLiteral("bypassBlockSwitch"));
    // The controller's bypass mode must become 1 after the switch is clicked.
    co_await waitOrFail([this] { return line()->bypasserType() == 1; },
                        QStringLiteral("the bypass mode is on"));
    co_await click(QStringLiteral("bypassSitesRow"));
    QWidget* page = co_await need(QStringLiteral("addWebsitePage"));
    // Typed before the page has loaded its list, the site would land in no list.
    co_await waitOrFail([page] { return static_cast<SubPage*>(page)->hasStarted(); },
                        QStringLiteral("the website page loads"));
    QWidget* field = co_await need(QStringLiteral("websiteField"));
    co_await type(field, QString::fromLatin1(kBypassedHost));
    co_await click(QStringLiteral("confirmButton"));
    co_await waitOrFail(
        [] {
            // Looks for a listed website row whose title is exactly the typed host.
            for (QWidget* row : visible(QStringLiteral("websiteRow")))
                if (static_cast<ListRow*>(row)->title() == QLatin1String(kBypassedHost))
                    return true;
            return false;
        },
        QStringLiteral("the website is listed"));
    // After confirming, the field must be empty again.
    expect(shownText(QStringLiteral("websiteField")).isEmpty(), QStringLiteral("the field keeps its text"));
    co_await back(QStringLiteral("addWebsitePage"), QStringLiteral("bypasserPage"));
    // The sites row's title begins with the count, so "1 " shows that exactly one site is listed.
    co_await waitOrFail(
        [] {
            auto* sites = static_cast<ListRow*>(first(QStringLiteral("bypassSitesRow")));
            return sites && sites->title().startsWith(QStringLiteral("1 "));
        },
        QStringLiteral("the bypass row counts one website"));
    co_await shot(QStringLiteral("split-tunnelling"));
    co_await back(QStringLiteral("bypasserPage"), QStringLiteral("settingPage"));
}

QCoro::Task<> Journey::reconnectWithBypass() {
    // Connecting again makes the core start with a configuration that carries the new rule.
    co_await openMenuEntry(0, QStringLiteral("home"));
    co_await click(QStringLiteral("connectButton"));
    co_await waitConnected();

    // The core's configuration sends the website directly, past the tunnel.
    QFile written(VeskVPNConst::configPath());
    expect(written.open(QIODevice::ReadOnly),
           QStringLiteral("no core configuration at ") + written.fileName());
    // Parsing without exceptions turns invalid JSON into a non-object value, so the rule stays not
    // found and the message dumps what was read.
    const Json config = Json::parse(written.readAll().toStdString(), nullptr, false);
    // Equality is exact: a rule with any extra key, or another domain in its array, does not
    // match.
    const Json direct = {{"domain", Json::array({kBypassedHost})}, {"outbound", "direct"}};
    bool found = false;
    if (config.is_object() && config.contains("route") && config["route"].contains("rules"))
        for (const Json& rule : config["route"]["rules"])
            found = found || rule == direct;
    expect(found, QStringLiteral("no direct rule for %1 in %2")
                      .arg(QLatin1String(kBypassedHost), QString::fromStdString(config.dump())));

    // And the proxy does so: a page of that host arrives, and the exit core never carried it
    // (journey.sh reads the exit core's log for the port).
    static PageServer bypassed;
    say(QStringLiteral("bypassed server %1:%2").arg(QLatin1String(kBypassedHost)).arg(bypassed.port()));
    const QUrl url(
        QStringLiteral("http://%1:%2/bypassed").arg(QLatin1String(kBypassedHost)).arg(bypassed.port()));
    co_await pageThroughProxy(url, QStringLiteral("no page of the bypassed website"));
}

QCoro::Task<> Journey::switchToArabic() {
    co_await openMenuEntry(4, QStringLiteral("settingPage"));
    co_await click(QStringLiteral("languageRow"));
    co_await need(QStringLiteral("languagePage"));
    co_await click(QStringLiteral("language_ar"));
    co_await waitOrFail(
        [] {
            QWidget* window = mainWindow();
            // The application, the main window and the main page must all have turned
            // right-to-left.
            return QGuiApplication::layoutDirection() == Qt::RightToLeft && window &&
                   window->layoutDirection() == Qt::RightToLeft && first(QStringLiteral("mainPage")) &&
                   first(QStringLiteral("mainPage"))->isRightToLeft();
        },
        QStringLiteral("the layout turns right-to-left"));
    const S s = S::current();
    // The settings title stands in for all texts: it must hold Arabic letters.
    expect(isArabic(s.settings()), QStringLiteral("the texts are not Arabic: ") + s.settings());

    // The side menu lies over the right edge; unfolded, each icon is right of its label.
    co_await openMenuEntry(0, QStringLiteral("home"));
    auto* menu = static_cast<SideBarAnimated*>(co_await need(QStringLiteral("sideBar")));
    QWidget* content = menu->parentWidget();
    // QRect::right() is left + width - 1, so a menu flush with the right edge of 500-pixel-wide
    // content has right() 499.
    expect(menu->geometry().right() == content->width() - 1,
           QStringLiteral("the side menu ends at x %1 of %2")
               .arg(menu->geometry().right())
               .arg(content->width()));
    // The fold button unfolds the menu; the wait below needs both the expanded width and row 0's
    // label shown.
    co_await click(menu->foldButton());
    co_await waitOrFail(
        [menu] {
            return !menu->collapsed() && menu->width() == menu->style().expandedWidth && menu->row(0) &&
                   menu->row(0)->labelShown();
        },
        QStringLiteral("the side menu unfolds"));
    expect(menu->geometry().right() == content->width() - 1,
           QStringLiteral("the unfolded menu left the right edge"));
    for (int i = 0; i < static_cast<int>(menu->items().size()); ++i) {
        const QRect icon = menu->iconRect(i);
        const QRect label = menu->labelRect(i);
        // In right-to-left order each icon must lie wholly to the right of its non-empty label.
        expect(icon.left() > label.right() && label.width() > 0,
               QStringLiteral("entry %1: icon at x %2, label ends at x %3")
                   .arg(i)
                   .arg(icon.left())
                   .arg(label.right()));
        expect(isArabic(menu->items()[static_cast<size_t>(i)].text),
               QStringLiteral("entry %1 reads ").arg(i) + menu->items()[static_cast<size_t>(i)].text);
    }
    // Folded again before the picture, waiting until the collapsed width is reached.
    co_await click(menu->foldButton());
    co_await waitOrFail([menu] { return menu->collapsed() && menu->width() == menu->style().collapsedWidth; },
                        QStringLiteral("the side menu folds"));
    co_await shot(QStringLiteral("arabic"));

    // The tray menu is rebuilt in the new language.
    QMenu* tray = trayMenu();
    expect(tray != nullptr, QStringLiteral("no tray menu"));
    // Both entries, found by object name, must carry the new localized text, and that text must be
    // Arabic.
    for (const auto& [name, text] : {std::pair{"trayShow", s.show()}, std::pair{"trayExit", s.exit()}}) {
        QAction* action = tray->findChild<QAction*>(QLatin1String(name));
        expect(action && action->text() == text && isArabic(text),
               QStringLiteral("%1 reads %2").arg(QLatin1String(name), action ? action->text() : QString()));
    }
}

QCoro::Task<> Journey::exitThroughTray() {
    // The exit must have a core to stop.
    if (line()->vpnStatus() != VeskCoreStatus::connected) {
        co_await openMenuEntry(0, QStringLiteral("home"));
        co_await click(QStringLiteral("connectButton"));
    }
    co_await waitConnected();

    QMenu* menu = trayMenu();
    expect(menu != nullptr, QStringLiteral("no tray menu"));
    QAction* exit = menu->findChild<QAction*>(QStringLiteral("trayExit"));
    expect(exit != nullptr && exit->text() == S::current().exit(), QStringLiteral("no Exit entry"));
    // Opened by code, at the centre of the main window.
    menu->popup(mainWindow()->geometry().center()); // where a right click on the icon opens it
    // The click below needs the menu's window exposed on screen.
    co_await waitOrFail(
        [menu] { return menu->isVisible() && menu->windowHandle() && menu->windowHandle()->isExposed(); },
        QStringLiteral("the tray menu opens"));
    say(QStringLiteral("exit through the tray"));
    // Clicks the centre of the Exit action, in coordinates of the menu's own window.
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      menu->actionGeometry(exit).center());
    // The exit is expected to end the process during this pause; if it does not, run's closing
    // failure follows.
    co_await pause(15000);
}
