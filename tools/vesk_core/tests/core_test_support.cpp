/*
 * Test helpers that run the core as a child process and talk to it over TCP. CoreProcess copies
 * the core into its own bin folder, writes a configuration and starts the core, directly or
 * through a launcher named in the environment. It collects output and parses listening ports from
 * the first stdout line. LoopbackOrigin runs a small keep-alive HTTP origin on one background
 * thread. The free functions are blocking QTcpSocket helpers, each wait bounded by hangGuardMs.
 */
#include "core_test_support.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/v6_only.hpp>
#include <asio/read.hpp>
#include <asio/read_until.hpp>
#include <asio/redirect_error.hpp>
#include <asio/use_awaitable.hpp>
#include <asio/write.hpp>

#include <csignal>
#include <map>
#include <thread>

#include <signal.h>
#include <sys/types.h>

namespace {

// The environment may name another build of the core and a program that runs it (Wine).
QString coreUnderTest() {
    // Without the variable, the path fixed at build time is used.
    return qEnvironmentVariable("VESK_CORE_EXECUTABLE", QStringLiteral(VESK_CORE_EXECUTABLE));
}

QString coreLauncher() {
    // This is empty when unset, and underWine() treats empty as running the core directly.
    return qEnvironmentVariable("VESK_CORE_LAUNCHER");
}

} // namespace

CoreProcess::CoreProcess() {
    const QString source = coreUnderTest();
    // The copy keeps the source's file name under m_dir's bin folder and is made owner-executable.
    m_executable = m_dir.filePath("bin/" + QFileInfo(source).fileName());
    QDir().mkpath(m_dir.filePath("bin"));
    QFile::copy(source, m_executable);
    QFile::setPermissions(m_executable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

CoreProcess::~CoreProcess() {
    if (m_process.state() != QProcess::NotRunning) {
        // The core first gets SIGTERM. If it is still running after hangGuardMs, it gets SIGKILL
        // and a second wait.
        signal(SIGTERM);
        if (!m_process.waitForFinished(hangGuardMs)) {
            signal(SIGKILL);
            m_process.waitForFinished(hangGuardMs);
        }
    }
}

void CoreProcess::launch(const QByteArray& config, const QStringList& extraArguments) {
    QFile file(configPath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(config);
    file.close();
    // The command line is: run -c <config file> -D <folder()>, followed by the extra arguments.
    startCommand(m_process, QStringList{"run", "-c", configPath(), "-D", folder()} + extraArguments);
}

bool CoreProcess::underWine() {
    return !coreLauncher().isEmpty();
}

void CoreProcess::startCommand(QProcess& process, const QStringList& arguments) const {
    // The launcher receives the copied executable's path as its first argument.
    if (underWine())
        process.start(coreLauncher(), QStringList{m_executable} + arguments);
    else
        process.start(m_executable, arguments);
}

void CoreProcess::stop() {
    // Through the launcher the core is sent SIGINT; otherwise it is sent SIGTERM.
    signal(underWine() ? SIGINT : SIGTERM);
}

bool CoreProcess::start(const QByteArray& config, const QStringList& extraArguments) {
    launch(config, extraArguments);
    if (!m_process.waitForStarted(hangGuardMs))
        return false;
    // Output is gathered until the first newline. Anything after it stays in m_stdout for
    // standardOutput() and waitForOutput().
    while (!m_stdout.contains('\n')) {
        if (!m_process.waitForReadyRead(hangGuardMs))
            return false; // ended (or hung) before its start line
        m_stdout += m_process.readAllStandardOutput();
    }
    m_startLine = QString::fromUtf8(m_stdout.left(m_stdout.indexOf('\n')));
    // Success requires the first line to start with "vesk_core started". ports() later parses that
    // same line.
    return m_startLine.startsWith("vesk_core started");
}

int CoreProcess::runToEnd(const QByteArray& config, const QStringList& extraArguments) {
    launch(config, extraArguments);
    return waitForExit();
}

void CoreProcess::signal(int number) {
    // processId() is 0 when no process runs, so nothing is sent then.
    if (const qint64 pid = m_process.processId(); pid > 0)
        ::kill(static_cast<pid_t>(pid), number);
}

int CoreProcess::waitForExit() {
    // It returns -1 both on timeout and on a crash exit; otherwise it returns the exit code.
    if (!m_process.waitForFinished(hangGuardMs))
        return -1;
    m_stdout += m_process.readAllStandardOutput();
    m_stderr += m_process.readAllStandardError();
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

QList<quint16> CoreProcess::ports() const {
    QList<quint16> out;
    static const QRegularExpression endpoint(R"((?:\d+\.\d+\.\d+\.\d+|\[[0-9a-f:.]+\]):(\d+))");
    for (auto it = endpoint.globalMatch(m_startLine); it.hasNext();)
        out << it.next().captured(1).toUShort();
    return out;
}

QByteArray CoreProcess::standardError() {
    m_stderr += m_process.readAllStandardError();
    return m_stderr;
}

QByteArray CoreProcess::standardOutput() {
    m_stdout += m_process.readAllStandardOutput();
    return m_stdout;
}

// `from` lets a test look only at output after a known offset. The result is false once
// hangGuardMs passes with no new output.
bool CoreProcess::waitForOutput(const QByteArray& needle, qsizetype from) {
    for (;;) {
        m_stdout += m_process.readAllStandardOutput();
        if (m_stdout.indexOf(needle, from) >= 0)
            return true;
        if (!m_process.waitForReadyRead(hangGuardMs))
            return false;
    }
}

// ---------------------------------------------------------------------------------------------------

namespace {

using asio::awaitable;
using asio::ip::tcp;

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// The io_context, with concurrency hint 1, is run only by `thread`. accepted is counted there and
// read from the test thread through the atomic.
struct LoopbackOrigin::Impl {
    asio::io_context io{1};
    tcp::acceptor v4{io};
    tcp::acceptor v6{io};
    bool ipv6 = false;
    std::atomic<int> accepted{0};
    std::thread thread;

    awaitable<void> acceptLoop(tcp::acceptor& acceptor) {
        for (;;) {
            std::error_code ec;
            // An accept error ends the loop, for example when the acceptor closes as the context
            // stops.
            tcp::socket s = co_await acceptor.async_accept(asio::redirect_error(asio::use_awaitable, ec));
            if (ec)
                co_return;
            ++accepted;
            asio::co_spawn(io, serve(std::move(s)), asio::detached);
        }
    }

    // Answers requests one after another on the same connection until Connection: close, a read
    // fails or parsing throws.
    static awaitable<void> serve(tcp::socket s) {
        std::string buffer;
        try {
            for (;;) {
                const std::size_t headSize = co_await asio::async_read_until(s, asio::dynamic_buffer(buffer),
                                                                             "\r\n\r\n", asio::use_awaitable);
                const std::string head = buffer.substr(0, headSize);
                buffer.erase(0, headSize);
                const auto firstEnd = head.find("\r\n");
                const std::string requestLine = head.substr(0, firstEnd);
                // The request line is split at its first and last space: "GET /a b HTTP/1.1" gives
                // method "GET" and target "/a b".
                const auto sp1 = requestLine.find(' '), sp2 = requestLine.rfind(' ');
                const std::string method = requestLine.substr(0, sp1);
                const std::string target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
                std::map<std::string, std::string> fields;
                // Field names are lowercased and leading spaces are stripped from values. A
                // repeated name keeps its last value.
                for (std::size_t at = firstEnd + 2; at < head.size();) {
                    const auto end = head.find("\r\n", at);
                    const std::string line = head.substr(at, end - at);
                    at = end + 2;
                    if (const auto colon = line.find(':'); colon != std::string::npos) {
                        std::string value = line.substr(colon + 1);
                        value.erase(0, value.find_first_not_of(' '));
                        fields[lower(line.substr(0, colon))] = value;
                    }
                }
                std::string body;
                // readMore reads until the buffer holds at least n bytes. Bytes beyond n stay
                // buffered for the next request.
                const auto readMore = [&](std::size_t n) -> awaitable<void> {
                    if (buffer.size() < n)
                        co_await asio::async_read(s, asio::dynamic_buffer(buffer),
                                                  asio::transfer_at_least(n - buffer.size()),
                                                  asio::use_awaitable);
                };
                if (lower(fields["transfer-encoding"]) == "chunked") {
                    for (;;) {
                        const std::size_t lineEnd = co_await asio::async_read_until(
                            s, asio::dynamic_buffer(buffer), "\r\n", asio::use_awaitable);
                        // The size line is hex, so "1a" is 26. lineEnd includes the CRLF; then
                        // size + 2 bytes cover the data and its CRLF. A zero chunk consumes just
                        // the next two bytes.
                        const std::size_t size = std::stoul(buffer.substr(0, lineEnd), nullptr, 16);
                        buffer.erase(0, lineEnd);
                        co_await readMore(size + 2);
                        body += buffer.substr(0, size);
                        buffer.erase(0, size + 2);
                        if (size == 0)
                            break;
                    }
                } else if (fields.count("content-length")) {
                    const std::size_t n = std::stoul(fields["content-length"]);
                    co_await readMore(n);
                    body = buffer.substr(0, n);
                    buffer.erase(0, n);
                }
                std::string response;
                // This fixed chunked body decodes to "alpha-beta-gamma".
                if (target == "/chunked") {
                    response = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                               "6\r\nalpha-\r\n5\r\nbeta-\r\n5\r\ngamma\r\n0\r\n\r\n";
                } else {
                    std::string content;
                    // "/bytes/N" returns N copies of 'x'. Any other target echoes the method,
                    // target, Host field and request body.
                    if (target.rfind("/bytes/", 0) == 0)
                        content.assign(std::stoul(target.substr(7)), 'x');
                    else
                        content =
                            "origin " + method + " " + target + " host=" + fields["host"] + " body=" + body;
                    // A HEAD request gets the Content-Length of the body it would have had, but no
                    // body.
                    response = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                               std::to_string(content.size()) + "\r\n\r\n" +
                               (method == "HEAD" ? "" : content);
                }
                co_await asio::async_write(s, asio::buffer(response), asio::use_awaitable);
                // operator[] yields an empty value for a missing field, so the connection stays
                // open unless Connection: close was sent.
                if (lower(fields["connection"]) == "close")
                    co_return;
            }
        } catch (const std::exception&) {
            // The client went away; nothing to report.
        }
    }
};

LoopbackOrigin::LoopbackOrigin()
    : m_impl(std::make_unique<Impl>()) {
    auto& d = *m_impl;
    // Port 0 lets the system choose a free port, and the IPv6 acceptor then tries to bind that
    // same port on ::1.
    d.v4 = tcp::acceptor(d.io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    std::error_code ec;
    d.v6.open(tcp::v6(), ec);
    if (!ec)
        d.v6.set_option(asio::ip::v6_only(true), ec);
    if (!ec)
        d.v6.bind(tcp::endpoint(asio::ip::make_address("::1"), d.v4.local_endpoint().port()), ec);
    if (!ec)
        d.v6.listen(asio::socket_base::max_listen_connections, ec);
    d.ipv6 = !ec;
    asio::co_spawn(d.io, d.acceptLoop(d.v4), asio::detached);
    if (d.ipv6)
        asio::co_spawn(d.io, d.acceptLoop(d.v6), asio::detached);
    // The thread holds a reference to *m_impl, which lives until the destructor has joined it.
    d.thread = std::thread([&d] { d.io.run(); });
}

LoopbackOrigin::~LoopbackOrigin() {
    // Stopping the context ends run() so the join returns; the acceptors and sockets are destroyed
    // with Impl afterwards.
    m_impl->io.stop();
    m_impl->thread.join();
}

quint16 LoopbackOrigin::port() const {
    // When IPv6 is available, this port is also the ::1 port.
    return m_impl->v4.local_endpoint().port();
}

bool LoopbackOrigin::hasIPv6() const {
    return m_impl->ipv6;
}

int LoopbackOrigin::connections() const {
    return m_impl->accepted.load();
}

// ---------------------------------------------------------------------------------------------------

bool connectTo(QTcpSocket& socket, quint16 port, const QHostAddress& address) {
    socket.connectToHost(address, port);
    return socket.waitForConnected(hangGuardMs);
}

bool writeAll(QTcpSocket& socket, const QByteArray& data) {
    // The whole buffer must be queued in one write, then flushed. The result is false if any flush
    // wait passes hangGuardMs.
    if (socket.write(data) != data.size())
        return false;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(hangGuardMs))
            return false;
    }
    return true;
}

QByteArray readExactly(QTcpSocket& socket, qsizetype n) {
    QByteArray out;
    while (out.size() < n) {
        // On a timeout this returns fewer than n bytes, so callers compare sizes.
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(hangGuardMs))
            break;
        out += socket.read(n - out.size());
    }
    return out;
}

namespace {

// A line of the reply, without its CRLF; empty QByteArray() with isNull when the peer closed.
QByteArray readLine(QTcpSocket& socket) {
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(hangGuardMs))
            return {};
    }
    QByteArray line = socket.readLine();
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    // Returning a non-null "" for a blank line keeps it apart from the null result that means the
    // peer closed.
    return line.isNull() ? QByteArray("") : line;
}

} // namespace

// Reads the status line and fields, then the body by chunks, by Content-Length or up to the close.
// complete stays false when the connection ends mid-head, at a chunk size line, or short of the
// length.
HttpReply readHttpReply(QTcpSocket& socket, bool headOnly) {
    HttpReply reply;
    qint64 length = -1;
    bool chunked = false;
    bool first = true;
    for (;;) {
        const QByteArray line = readLine(socket);
        if (line.isNull())
            return reply;
        reply.head += line + "\r\n";
        if (first) {
            // The status is the second space-separated token: "HTTP/1.1 200 OK" gives 200.
            reply.status = line.split(' ').value(1).toInt();
            first = false;
            continue;
        }
        if (line.isEmpty())
            break;
        const QByteArray name = line.left(line.indexOf(':')).trimmed().toLower();
        const QByteArray value = line.mid(line.indexOf(':') + 1).trimmed();
        if (name == "content-length")
            length = value.toLongLong();
        if (name == "transfer-encoding" && value.toLower() == "chunked")
            chunked = true;
    }
    // With headOnly, as for a HEAD request, no body is read even if a length was announced.
    if (headOnly) {
        reply.complete = true;
    } else if (chunked) {
        for (;;) {
            const QByteArray sizeLine = readLine(socket);
            if (sizeLine.isNull())
                return reply;
            const qsizetype size = sizeLine.toLongLong(nullptr, 16);
            if (size == 0) {
                // After the zero chunk, one line is read: the blank line that ends the body.
                readLine(socket);
                break;
            }
            reply.body += readExactly(socket, size);
            // This consumes the CRLF that follows each chunk's data.
            readLine(socket);
        }
        reply.complete = true;
    } else if (length >= 0) {
        reply.body = readExactly(socket, length);
        // The reply is complete only if all announced bytes arrived.
        reply.complete = reply.body.size() == length;
    } else {
        // With neither length nor chunks, the body runs to the close. Bytes that arrive while
        // waiting stay buffered for readAll().
        waitForClose(socket);
        reply.body = socket.readAll();
        reply.complete = true;
    }
    return reply;
}

int socks5Connect(QTcpSocket& socket, const QByteArray& host, quint16 port) {
    // The greeting offers only no authentication, and the server must choose it (05 00).
    if (!writeAll(socket, QByteArray::fromHex("050100")))
        return -1;
    if (readExactly(socket, 2) != QByteArray::fromHex("0500"))
        return -1;
    QByteArray request = QByteArray::fromHex("050100");
    QHostAddress address;
    // An IPv4 host is sent as type 1 with big-endian bytes, any other parseable address as type 4,
    // and anything else as a domain of type 3 with a length byte.
    if (address.setAddress(QString::fromLatin1(host)) &&
        address.protocol() == QAbstractSocket::IPv4Protocol) {
        request += char(1);
        const quint32 v4 = address.toIPv4Address();
        for (int shift : {24, 16, 8, 0})
            request += char((v4 >> shift) & 0xff);
    } else if (address.setAddress(QString::fromLatin1(host))) {
        request += char(4);
        const Q_IPV6ADDR v6 = address.toIPv6Address();
        request += QByteArray(reinterpret_cast<const char*>(v6.c), 16);
    } else {
        request += char(3);
        request += char(host.size());
        request += host;
    }
    request += char(port >> 8);
    request += char(port & 0xff);
    if (!writeAll(socket, request))
        return -1;
    const QByteArray reply = readExactly(socket, 5);
    if (reply.size() != 5 || reply[0] != 5)
        return -1;
    const int atyp = reply[3];
    // Five bytes were read, so rest is 3 + 2 for IPv4, 15 + 2 for IPv6, or the name length + 2 for
    // a domain. An unknown type gives -1.
    const qsizetype rest = atyp == 1 ? 5 : atyp == 4 ? 17 : atyp == 3 ? quint8(reply[4]) + 2 : -1;
    if (rest < 0 || readExactly(socket, rest).size() != rest)
        return -1;
    // It returns the server's reply code, 0 meaning success. Any I/O or framing failure returned
    // -1 before this point.
    return quint8(reply[1]);
}

bool waitForClose(QTcpSocket& socket) {
    // The result is true once the socket leaves the connected state, and false if it is still
    // connected after a wait in which nothing arrived.
    while (socket.state() == QAbstractSocket::ConnectedState) {
        if (!socket.waitForReadyRead(hangGuardMs))
            return socket.state() != QAbstractSocket::ConnectedState;
    }
    return true;
}
