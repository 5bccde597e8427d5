#include "app_main.h"

#include "app_context.h"
#include "app_exit.h"
#include "channel/vesk_core_client.h"
#include "common/const.h"
#include "common/detached.h"
#include "common/global_data.h"
#include "common/log_mask.h"
#include "local_proxy/local_proxy.h"
#include "platform/package_info.h"
#include "platform/single_instance.h"
#include "ui/main_window.h"
#include "vesk_app.h"

#include <QApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QScreen>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

Q_DECLARE_LOGGING_CATEGORY(lcApp) // vesk_app.cpp: start-up is the root application's area

namespace vesk {

namespace {
constexpr int kWidth = 500;
constexpr int kHeight = 700;
// A window that is shown but never painted (no compositor, say) must not hold the requests back.
constexpr int kTokenReadLatestMs = 1000;
constexpr int kPoolIdleMs = 1000;

SingleInstance& singleInstance() {
    static SingleInstance instance;
    return instance;
}

void readTokenNow() {
    runDetached(GlobalData::readToken(), lcApp(), "token read"); // a second call joins the first
}
} // namespace

// The credential store's answer takes tens of milliseconds that the window need not wait for;
// requests wait for it instead (GlobalData::tokenReady).
void readTokenAfterFirstFrame(QWidget* window, bool startHidden) {
    auto* main = qobject_cast<MainWindow*>(window);
    if (startHidden || !main) {
        readTokenNow();
        return;
    }
    QObject::connect(main, &MainWindow::firstFramePainted, main, &readTokenNow, Qt::SingleShotConnection);
    QTimer::singleShot(kTokenReadLatestMs, main, &readTokenNow);
}

void prepareMainWindow(QWidget* window, bool startHidden) {
    window->setMinimumSize(kWidth, kHeight);
    window->resize(kWidth, kHeight);
    window->setMaximumSize(kWidth, kHeight);
    if (QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->move(area.center() - QPoint(kWidth / 2, kHeight / 2));
    }
    window->setWindowTitle(QStringLiteral("VeskVPN"));
    if (!startHidden)
        window->show();
}

QCoro::Task<> startUp(AppContext& context) {
    GlobalData::restoreRecord(); // the token follows the first frame

    const QString support = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(support);
    VeskVPNConst::setAppSupportPath(support);

    if (!singleInstance().isFirstInstance()) {
        QCoreApplication::exit(0);
        co_return;
    }

    // Only the first instance may: a later one would end the running client's core.
    co_await context.core().endLeftCore();

    context.createControllers();
    followCoreNotices(context.presenter(), context.core(), [lines = &context.line()] { return lines; });
    // Lives as long as the process, as the context does.
    auto* app = new VeskApp(ViewContext{&context.user(), &context.line(), &context.common(),
                                        context.platform().shareSheet.get(), context.platform().webView.get(),
                                        &context.presenter(), &context.api()});
    QObject::connect(app, &VeskApp::exitRequested, app, [&context] {
        runDetached(exitApp(context.core(), &context.line()), lcApp(), "exit"); // not awaited
    });

    const PackageInfo info = PackageInfo::current();
    context.platform().launchAtLogin->setup(info.appName, QCoreApplication::applicationFilePath());

    co_await LocalProxy(context.localProxy()).getProxySettings();

    // Nothing is drawn before the first loop turn after the root view exists.
    QTimer::singleShot(0, app, [app] {
        const bool startHidden = GlobalData::appData().background;
        prepareMainWindow(app->window(), startHidden);
        readTokenAfterFirstFrame(app->window(), startHidden);
    });
}

void limitSharedPool() {
    // The toolkit scales the start's pictures on its shared pool, one thread per core by default,
    // each then idle for half a minute with a stack and a heap arena of its own; the main thread
    // waits for the scaling anyway, so one thread does it as fast.
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(kPoolIdleMs);
}

int runClient(int argc, char** argv, const std::function<void(PlatformFacilities&)>& facilities,
              const std::function<void(AppContext&)>& alongside) {
    log_mask::install(); // before anything, the toolkit's own start-up included, writes a line
    QApplication qapp(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VeskVPN"));
    QGuiApplication::setQuitOnLastWindowClosed(false);
    limitSharedPool();
    PlatformFacilities platform = PlatformFacilities::ofThisSystem();
    if (facilities)
        facilities(platform);
    // Lives as long as the process: the client ends through exitApp, with cores and tasks still
    // holding parts of it.
    auto* context = new AppContext(std::move(platform));
    // Runs inside the event loop; the task keeps itself alive.
    QTimer::singleShot(0, [context] { runDetached(startUp(*context), lcApp(), "start-up"); });
    if (alongside)
        QTimer::singleShot(0, [context, alongside] { alongside(*context); });
    const int code = qapp.exec();
    // The dialogs the window's presenter keeps go while the application that shows them still exists.
    context->presenter().unplug();
    return code;
}

} // namespace vesk
