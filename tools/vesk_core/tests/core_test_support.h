#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <atomic>
#include <memory>

// Waits that guard against a hang; never a measure of speed.
constexpr int hangGuardMs = 20000;

// A vesk_core process with its own copy of the executable and its own folder, so that ending cores
// by executable path can never reach another test's core. Ended by its pid.
class CoreProcess {
public:
    CoreProcess();
    ~CoreProcess();

    // Writes the configuration and starts the core; true once it printed its start line.
    bool start(const QByteArray& config, const QStringList& extraArguments = {});
    // Starts a core that is expected to end by itself; answers its exit code, or -1 when it did not end.
    int runToEnd(const QByteArray& config, const QStringList& extraArguments = {});
    void signal(int number);
    // Asks the core to end as its system does: SIGTERM, or under Wine the console's Ctrl+C (Wine
    // turns SIGINT into that event, while its SIGTERM ends a program without a word).
    void stop();
    // Starts this core's executable with other arguments in `process` (through Wine where it runs).
    void startCommand(QProcess& process, const QStringList& arguments) const;
    static bool underWine();
    int waitForExit(); // exit code, -1 for a crash or a hang

    QString folder() const { return m_dir.path(); }
    QString configPath() const { return m_dir.filePath("config.json"); }
    QString executable() const { return m_executable; }
    QString startLine() const { return m_startLine; }
    QList<quint16> ports() const; // the listening ports of the start line, in its order
    QByteArray standardError();
    QByteArray standardOutput(); // all read so far, start line included
    // Reads standard output until it holds `needle` after `from`; false when the core ends first.
    bool waitForOutput(const QByteArray& needle, qsizetype from);
    QProcess& process() { return m_process; }

private:
    void launch(const QByteArray& config, const QStringList& extraArguments);

    QTemporaryDir m_dir;
    QString m_executable;
    QProcess m_process;
    QByteArray m_stdout;
    QByteArray m_stderr;
    QString m_startLine;
};

// A small HTTP/1.1 server on 127.0.0.1 and ::1 (when the machine has it), in a thread of its own:
//   any path      -> 200, body "origin <method> <path> host=<Host> body=<request body>"
//   /bytes/<n>    -> 200 with n bytes
//   /chunked      -> 200 in three chunks, body "alpha-beta-gamma"
// It keeps connections alive unless asked to close, and counts the connections it accepted.
class LoopbackOrigin {
public:
    LoopbackOrigin();
    ~LoopbackOrigin();
    quint16 port() const; // the same port on both addresses
    bool hasIPv6() const;
    int connections() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

struct HttpReply {
    int status = 0;
    QByteArray head;
    QByteArray body;
    bool complete = false; // the whole message arrived as framed
};

bool connectTo(QTcpSocket& socket, quint16 port, const QHostAddress& address = QHostAddress::LocalHost);
bool writeAll(QTcpSocket& socket, const QByteArray& data);
QByteArray readExactly(QTcpSocket& socket, qsizetype n);
// `headOnly` for answers without a body (HEAD, a CONNECT that succeeded).
HttpReply readHttpReply(QTcpSocket& socket, bool headOnly = false);
// Greeting and CONNECT; answers the reply code (0 success), or -1 when the server closed or spoke nonsense.
int socks5Connect(QTcpSocket& socket, const QByteArray& host, quint16 port);
// Reads until the peer closes; true when it did.
bool waitForClose(QTcpSocket& socket);
