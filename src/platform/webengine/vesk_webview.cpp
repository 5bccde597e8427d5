// vesk_webview: one sign-in window of the client over Qt WebEngine, started by the client for each
// attempt and spoken to over its standard streams (platform/web_view_protocol.h). It never writes an
// address to its own output: addresses may carry codes and tokens.
#include "platform/web_view_protocol.h"
#include "platform/webengine/helper_channel.h"
#include "platform/webengine/helper_window.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLockFile>
#include <QWebEngineProfile>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <unistd.h>

namespace protocol = web_view_protocol;

namespace {

QCommandLineOption option(const char* name, const char* value = nullptr) {
    return value ? QCommandLineOption(QString::fromLatin1(name), QString(), QString::fromLatin1(value))
                 : QCommandLineOption(QString::fromLatin1(name), QString());
}

// The folder's own profile when this window may keep its data there (it holds the folder's lock),
// otherwise one that stores nothing: two windows never share one store.
QWebEngineProfile* profileFor(const QString& folder, bool clear, QLockFile& lock, QObject* parent) {
    QDir().mkpath(folder);
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) {
        std::fputs("vesk_webview: another window keeps its data in the folder; this one stores nothing\n",
                   stderr);
        return new QWebEngineProfile(parent);
    }
    if (clear && !protocol::removeStoredData(folder))
        std::fputs("vesk_webview: could not clear all stored data\n", stderr);
    auto* profile = new QWebEngineProfile(QStringLiteral("VeskVPN"), parent);
    profile->setPersistentStoragePath(folder);
    profile->setCachePath(QDir(folder).filePath(QStringLiteral("cache")));
    profile->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
    return profile;
}

int run(int argc, char** argv, HelperChannel& channel) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption data = option(protocol::kDataOption, "folder");
    const QCommandLineOption clear = option(protocol::kClearOption);
    const QCommandLineOption size = option(protocol::kSizeOption, "WxH");
    const QCommandLineOption titleBar = option(protocol::kTitleBarOption, "height");
    const QCommandLineOption title = option(protocol::kTitleOption, "text");
    const QCommandLineOption maximized = option(protocol::kMaximizedOption);
    parser.addOptions({data, clear, size, titleBar, title, maximized});
    if (!parser.parse(app.arguments()) || parser.value(data).isEmpty()) {
        std::fputs("usage: vesk_webview --data <folder> [--clear] [--size WxH] [--title-bar <height>] "
                   "[--title <text>] [--maximized]\n",
                   stderr);
        return 2;
    }

    HelperWindowOptions options;
    options.title = parser.value(title);
    if (const QStringList wh = parser.value(size).split(QLatin1Char('x')); wh.size() == 2)
        options.size = QSize(wh[0].toInt(), wh[1].toInt()).expandedTo(QSize(100, 100));
    if (parser.isSet(titleBar))
        options.titleBarHeight = qMax(0, parser.value(titleBar).toInt());
    options.maximized = parser.isSet(maximized);

    const QString folder = parser.value(data);
    QLockFile lock(QDir(folder).filePath(QLatin1String(protocol::kLockFile)));
    int code = 0;
    {
        QWebEngineProfile* profile = profileFor(folder, parser.isSet(clear), lock, &app);
        auto window = std::make_unique<HelperWindow>(channel, profile, options);
        QObject::connect(window.get(), &HelperWindow::closed, &app, &QCoreApplication::quit);
        QObject::connect(&channel, &HelperChannel::inputClosed, window.get(), &QWidget::close);
        QObject::connect(&channel, &HelperChannel::command, window.get(),
                         [&window](const protocol::Json& command) {
                             const QString cmd = protocol::text(command, "cmd");
                             if (cmd == QLatin1String("load"))
                                 window->load(protocol::text(command, "url"));
                             else if (cmd == QLatin1String("close"))
                                 window->close();
                         });
        channel.start();
        code = app.exec();
        // The page and its profile go before the application, so the profile writes what it keeps.
        window.reset();
        delete profile;
    }
    return code;
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// The engine frees some of its own objects through a base type; that is not this program's fault.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
#endif

int main(int argc, char** argv) {
    // The engine needs shared GL contexts, and its sandbox cannot start for the root user (then, and
    // only then, it is switched off).
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    auto* channel = new HelperChannel; // before anything may write to standard output
    const int code = run(argc, argv, *channel);
    // The channel's reader may still wait on the client's pipe, holding its stream: end without
    // flushing every stream (that would wait for it) or running destructors. Events are flushed as sent.
    std::_Exit(code);
}
