// vesk_service --port <port> --db <sqlite file> --settings <ini file>
#include "line_catalog.h"
#include "service_settings.h"
#include "service_store.h"
#include "vesk_service.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

// Requests, codes and the start line go to standard output, problems to standard error, one line
// each and flushed, so that whoever reads the pipe sees them at once.
void consoleHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Debug and info messages go to standard output; warnings, critical and fatal messages go to
    // standard error. Only warnings get a "warning: " prefix, so a critical message is printed
    // bare.
    FILE* stream = type == QtDebugMsg || type == QtInfoMsg ? stdout : stderr;
    std::fprintf(stream, "%s%s\n", type == QtWarningMsg ? "warning: " : "",
                 message.toLocal8Bit().constData());
    std::fflush(stream);
}

// Prints the message to standard error under the program's name and returns exit status 1, so main
// can end with a single return fail(...).
int fail(const QString& message) {
    std::fprintf(stderr, "vesk_service: %s\n", message.toLocal8Bit().constData());
    return 1;
}

#ifdef Q_OS_UNIX
// Index 0 is read by the event loop's notifier and index 1 is written by the signal handler; both
// stay -1 until socketpair succeeds.
int signalPipe[2] = {-1, -1};

// A signal handler may call only async-signal-safe functions. This one therefore just writes a
// byte, and quit runs later inside the event loop. The write's result is ignored because a handler
// has nothing to do about a failure.
void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// SIGTERM and SIGINT leave the event loop, so the database is closed and the process ends cleanly.
void quitOnSignals(QCoreApplication& app) {
    // If socketpair fails, no handler is installed, and SIGTERM and SIGINT keep their default
    // action of ending the process without leaving the event loop.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    // Parented to app, so the notifier lives exactly as long as the application object.
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls that the signal interrupted instead of making them fail with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}
#endif

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vesk_service"));
    // Installed before any option or load step can log, so every message follows the one-line,
    // flushed format.
    qInstallMessageHandler(consoleHandler);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The stand-in backend service on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port; 0 picks a free one."),
                                        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption dbOption(QStringLiteral("db"), QStringLiteral("SQLite database file."),
                                      QStringLiteral("file"));
    const QCommandLineOption settingsOption(QStringLiteral("settings"),
                                            QStringLiteral("Settings (INI) file."), QStringLiteral("file"));
    parser.addOptions({portOption, dbOption, settingsOption});
    parser.process(app);

    bool portOk = false;
    // Non-numbers and negative text make toUInt fail. The range check then rejects values such as
    // 70000; an omitted --port falls back to the default "0".
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535)
        return fail(QStringLiteral("--port needs a port number (0 picks a free one)"));
    // Neither the database nor the settings file has a default, so both must be given.
    if (!parser.isSet(dbOption) || !parser.isSet(settingsOption))
        return fail(
            QStringLiteral("usage: vesk_service --port <port> --db <sqlite file> --settings <ini file>"));

    QString error;
    // The second argument is a path to data/service/lines.json under the executable's directory.
    // The catalog below is loaded from settings->linesFile, so settings must load first.
    auto settings = ServiceSettings::load(
        parser.value(settingsOption),
        QCoreApplication::applicationDirPath() + QStringLiteral("/data/service/lines.json"), &error);
    if (!settings)
        return fail(error);
    auto lines = LineCatalog::load(settings->linesFile, settings->exitPort, settings->statisticsPort, &error);
    if (!lines)
        return fail(error);
    // The store's constructor reports failure by throwing StoreError. It is caught here so the
    // process exits with status 1 and a message, like every other start-up failure.
    std::unique_ptr<ServiceStore> store;
    try {
        store = std::make_unique<ServiceStore>(parser.value(dbOption));
    } catch (const StoreError& e) {
        return fail(QString::fromStdString(e.what()));
    }

    VeskService service(std::move(*settings), std::move(*lines), std::move(store));
    // Listen returns the bound port, or 0 on failure. With --port 0 the bound port is whatever
    // port the system picked, for example 54321, and the start line reports it.
    const quint16 bound = service.listen(quint16(port));
    if (bound == 0)
        return fail(QStringLiteral("cannot listen on 127.0.0.1:%1 (address busy?)").arg(port));
#ifdef Q_OS_UNIX
    quitOnSignals(app);
#endif
    // This line goes through printf rather than the message handler and is flushed at once, so a
    // process reading the pipe learns the port right away.
    std::printf("vesk_service listening on http://127.0.0.1:%u\n", unsigned(bound));
    std::fflush(stdout);
    // Runs until quit, which a signal can trigger. The service and store are then destroyed as
    // main returns.
    return app.exec();
}
