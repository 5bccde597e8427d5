// The stand-in service under a flood and under load, on loopback.
//  - SignInIdle: one e-mail sign-in on an idle service: the floor of the next.
//  - SignInDuringHungUpFlood: e-mail sign-ins while 1,000 sign-ups arrive in 11 s whose clients hang up
//    at once (each asks for a password hash nobody waits for).
//  - Load: 200 clients at once, each repeating sign-in, line list and device list, for 60 s.
// VESK_BENCH_SERVICE names another build of the service (the figures before a change);
// VESK_LOAD_CLIENTS and VESK_LOAD_SECONDS shrink the load for a quick look.
#include "service_harness.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Used both for the sign-ups and for every later sign-in with the same accounts.
const QString password = QStringLiteral("a password long enough");

// Falls back when the variable is unset, not an integer, zero or negative; VESK_LOAD_CLIENTS=0
// gives 200 clients.
int envInt(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// Nearest-rank percentile on a sorted copy: the index is p times the count, rounded down and
// clamped to the last element; with 20 values p=0.5 picks index 10, and p=1.0 gives index 20,
// clamped to 19, the maximum; empty input gives 0.
double percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

// Same loop as in the other benchmarks: no timeout, a 5 ms wake-up.
void spinUntil(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// One keep-alive HTTP/1.1 connection that sends a request when the last answer has come.
class Connection {
public:
    using Done = std::function<void(const Answer&, double ms)>;

    // The port comes from the base URL and the host is always loopback; both a disconnect and a
    // socket error end the pending request with an empty answer.
    explicit Connection(const QString& base)
        : m_port(quint16(QUrl(base).port())) {
        m_socket.setProxy(QNetworkProxy::NoProxy);
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { read(); });
        QObject::connect(&m_socket, &QTcpSocket::disconnected, [this] { fail(); });
        QObject::connect(&m_socket, &QTcpSocket::errorOccurred, [this] { fail(); });
    }

    // Replaces the callback, clears the buffer and restarts the clock; it reconnects only when the
    // socket is not connected, and then the figure includes the connection set-up.
    void send(const QByteArray& request, Done done) {
        m_done = std::move(done);
        m_buffer.clear();
        m_clock.start();
        if (m_socket.state() != QAbstractSocket::ConnectedState) {
            m_socket.abort();
            m_socket.connectToHost(QHostAddress::LocalHost, m_port);
        }
        m_socket.write(request);
    }

private:
    // Waits for the end of the header block, then reads Content-Length case-insensitively, with 0
    // when it is missing, and returns until the whole body has arrived; data arriving while no
    // request is pending stays in the buffer until the next send() clears it.
    void read() {
        m_buffer += m_socket.readAll();
        const qsizetype head = m_buffer.indexOf("\r\n\r\n");
        if (head < 0 || !m_done)
            return;
        // The offset 15 is the length of "content-length:", so the value is the text from there to
        // the line's carriage return.
        const qsizetype at = m_buffer.toLower().indexOf("content-length:");
        const qint64 length =
            at < 0 ? 0 : m_buffer.mid(at + 15, m_buffer.indexOf('\r', at) - at - 15).trimmed().toLongLong();
        if (m_buffer.size() < head + 4 + length)
            return;
        Answer answer;
        // The status code is bytes 9 to 11 of the status line: "HTTP/1.1 200 OK" gives 200.
        answer.status = m_buffer.mid(9, 3).toInt();
        answer.raw = m_buffer.mid(head + 4, length);
        // Parsing without exceptions gives a discarded value on a body that is not JSON, so such
        // an answer has no data and is not counted as signed in.
        answer.body = ordered_json::parse(answer.raw.constBegin(), answer.raw.constEnd(), nullptr, false);
        if (answer.body.is_object() && answer.body.contains("data"))
            answer.data = answer.body["data"];
        finish(answer);
    }

    void fail() {
        if (m_done)
            finish(Answer{});
    }

    // The callback is moved out and cleared before it runs, so it may call send() again to chain
    // the next request without that new callback being wiped afterwards.
    void finish(const Answer& answer) {
        Done done = std::move(m_done);
        m_done = nullptr;
        done(answer, double(m_clock.nsecsElapsed()) / 1e6);
    }

    quint16 m_port;
    QTcpSocket m_socket;
    QByteArray m_buffer;
    QElapsedTimer m_clock;
    Done m_done;
};

QByteArray signInRequest(const char* type, const QString& email, const QString& uuid) {
    return httpPost(QStringLiteral("/v1/user/login"), {{"loginType", type},
                                                       {"account", email.toStdString()},
                                                       {"password", password.toStdString()},
                                                       {"device", ServiceClient::device(uuid)},
                                                       {"referrer", "Windows"}});
}

// Replaces each "\r\nHost: " with the Authorization header followed by it, putting the bearer
// token just before the Host header.
QByteArray authorized(QByteArray request, const QString& token) {
    const QByteArray header = "\r\nAuthorization: Bearer " + token.toLatin1() + "\r\nHost: ";
    return request.replace("\r\nHost: ", header);
}

// A GET with no body, so its header block ends the request.
QByteArray getRequest(const QString& path, const QString& token) {
    return "GET " + path.toUtf8() + " HTTP/1.1\r\nAuthorization: Bearer " + token.toLatin1() +
           "\r\nHost: 127.0.0.1\r\n\r\n";
}

// A service with its default limits, of this build or of VESK_BENCH_SERVICE.
struct Service {
    OwnService own;
    // Fails when the temporary directory could not be made or the service does not start; the
    // program handed to the process comes from VESK_BENCH_SERVICE.
    bool start() {
        if (!own.dir.isValid())
            return false;
        own.process = std::make_unique<ServiceProcess>(own.dir.path());
        own.process->setProgram(qEnvironmentVariable("VESK_BENCH_SERVICE"));
        own.process->writeSettings();
        if (!own.process->start())
            return false;
        own.client = std::make_unique<ServiceClient>(own.process->base());
        return true;
    }
};

// A sign-in or call counts as good only with HTTP 200 and application code 0.
bool signedIn(const Answer& a) {
    return a.status == 200 && a.code() == 0;
}

// The account is created before the loop; each iteration is one e-mail sign-in on the same
// keep-alive connection, a failed one recorded as -1 and counted in `errors`.
void BM_SignInIdle(benchmark::State& state) {
    Service s;
    if (!s.start())
        return state.SkipWithError("the service did not start");
    const QString email = uniqueName("idle-") + QStringLiteral("@example.com");
    s.own.client->signIn("regEmail", email, password, uniqueName("dev-"));
    Connection connection(s.own.base());
    std::vector<double> times;
    for (auto _ : state) {
        bool done = false;
        connection.send(signInRequest("email", email, QStringLiteral("idle-device")),
                        [&](const Answer& a, double ms) {
                            done = true;
                            times.push_back(signedIn(a) ? ms : -1);
                        });
        spinUntil([&] { return done; });
        // Manual time is in seconds, so the milliseconds are divided by 1000.
        state.SetIterationTime(times.back() / 1000);
    }
    state.counters["p50_ms"] = percentile(times, 0.5);
    state.counters["max_ms"] = percentile(times, 1.0);
    state.counters["errors"] = double(std::count(times.begin(), times.end(), -1.0));
}
BENCHMARK(BM_SignInIdle)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_SignInDuringHungUpFlood(benchmark::State& state) {
    constexpr int hungUp = 1000;
    constexpr int spreadMs = 11000;
    // Every iteration gets its own service and account, made with the timer paused.
    for (auto _ : state) {
        state.PauseTiming();
        Service s;
        if (!s.start())
            return state.SkipWithError("the service did not start");
        const QString email = uniqueName("legit-") + QStringLiteral("@example.com");
        s.own.client->signIn("regEmail", email, password, uniqueName("dev-"));
        state.ResumeTiming();

        // The flood: a new connection every 11 ms, its sign-up written, then closed.
        int sent = 0;
        std::vector<std::unique_ptr<QTcpSocket>> gone;
        QTimer flood;
        QElapsedTimer clock;
        clock.start();
        QObject::connect(&flood, &QTimer::timeout, [&] {
            // Paces the flood at one connection per 11 ms: the k-th is sent once elapsed times
            // 1000 reaches k times 11000, so by 55 ms connections 0 to 5 are out; the 1 ms timer
            // sends several at once when it falls behind.
            while (sent < hungUp && clock.elapsed() * hungUp >= qint64(sent) * spreadMs) {
                auto socket = std::make_unique<QTcpSocket>();
                socket->setProxy(QNetworkProxy::NoProxy);
                QTcpSocket* raw = socket.get();
                // Each socket writes its own sign-up, numbered by the process id and n, as soon as
                // it connects, and aborts as soon as the bytes are written, so the service works
                // on a request whose client is gone.
                QObject::connect(raw, &QTcpSocket::connected, raw, [raw, n = sent] {
                    raw->write(signInRequest("regEmail",
                                             QStringLiteral("flood-%1-%2@example.com")
                                                 .arg(QCoreApplication::applicationPid())
                                                 .arg(n),
                                             QStringLiteral("flood-device")));
                });
                QObject::connect(raw, &QTcpSocket::bytesWritten, raw, [raw] { raw->abort(); });
                raw->connectToHost(QHostAddress::LocalHost, quint16(QUrl(s.own.base()).port()));
                // Sockets are kept until the iteration ends, so none is destroyed before its
                // abort.
                gone.push_back(std::move(socket));
                ++sent;
            }
            if (sent == hungUp)
                flood.stop();
        });
        flood.start(1);

        // Meanwhile a legitimate sign-in, one after the other, as long as the flood is sent.
        std::vector<double> times;
        int errors = 0;
        bool busy = false;
        Connection legit(s.own.base());
        // The legitimate client starts a new sign-in whenever the last one has answered and 11 s
        // have not passed; the wait ends when it is idle, the 11 s are over and all 1,000 flood
        // connections are sent.
        spinUntil([&] {
            if (!busy && clock.elapsed() < spreadMs) {
                busy = true;
                legit.send(signInRequest("email", email, QStringLiteral("legit-device")),
                           [&](const Answer& a, double ms) {
                               busy = false;
                               times.push_back(ms);
                               errors += !signedIn(a);
                           });
            }
            return !busy && clock.elapsed() >= spreadMs && sent == hungUp;
        });
        state.PauseTiming();
        state.counters["signin_p50_ms"] = percentile(times, 0.5);
        state.counters["signin_max_ms"] = percentile(times, 1.0);
        state.counters["signins"] = double(times.size());
        state.counters["errors"] = errors;
        const QByteArray output = s.own.process->output();
        // Counts the lines in the service's output that report a request dropped because its
        // client had gone.
        state.counters["dropped"] = double(output.count("dropped: the client has gone"));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SignInDuringHungUpFlood)->Unit(benchmark::kMillisecond)->Iterations(1);

// Each client: sign in, list the lines, list the devices, again, until the time is over.
void BM_Load(benchmark::State& state) {
    const int clients = envInt("VESK_LOAD_CLIENTS", 200);
    const int seconds = envInt("VESK_LOAD_SECONDS", 60);
    for (auto _ : state) {
        state.PauseTiming();
        Service s;
        if (!s.start())
            return state.SkipWithError("the service did not start");
        QStringList emails;
        for (int i = 0; i < clients; ++i) {
            emails << uniqueName("load-") + QStringLiteral("@example.com");
            // All clients sign up before timing starts; a single failed sign-up skips the
            // benchmark.
            if (!signedIn(s.own.client->signIn("regEmail", emails.last(), password, uniqueName("dev-"))))
                return state.SkipWithError("a sign-up failed");
        }
        state.ResumeTiming();

        std::vector<double> signIns, lines, devices;
        int errors = 0, running = clients;
        QElapsedTimer clock;
        clock.start();
        std::vector<std::unique_ptr<Connection>> connections;
        // One step function per client, sized once and never resized, since every callback reaches
        // its client's step through this vector by index.
        std::vector<std::function<void()>> loops(static_cast<size_t>(clients), std::function<void()>());
        for (int i = 0; i < clients; ++i) {
            connections.push_back(std::make_unique<Connection>(s.own.base()));
            Connection* c = connections.back().get();
            const QString uuid = QStringLiteral("load-device-%1").arg(i);
            // A round is sign-in, line list and device list on the client's own connection; a
            // sign-in without a token counts one error and starts the next round at once, and the
            // time limit is checked only at the start of a round, so rounds in flight finish and
            // each client lowers `running` once.
            loops[size_t(i)] = [&, c, i, uuid] {
                if (clock.elapsed() >= seconds * 1000LL) {
                    --running;
                    return;
                }
                c->send(signInRequest("email", emails[i], uuid), [&, c, i](const Answer& a, double ms) {
                    signIns.push_back(ms);
                    const QString token = signedIn(a) ? text(a.data["token"]) : QString();
                    if (token.isEmpty()) {
                        ++errors;
                        return loops[size_t(i)]();
                    }
                    c->send(authorized(httpPost(QStringLiteral("/v2/vpn/line/list"), ordered_json::object()),
                                       token),
                            [&, c, i, token](const Answer& a, double ms) {
                                lines.push_back(ms);
                                errors += !signedIn(a);
                                c->send(getRequest(QStringLiteral("/v1/user/user_session"), token),
                                        [&, i](const Answer& a, double ms) {
                                            devices.push_back(ms);
                                            errors += !signedIn(a);
                                            loops[size_t(i)]();
                                        });
                            });
                });
            };
        }
        // Every client's first round starts here, so all requests begin together.
        for (auto& loop : loops)
            loop();
        spinUntil([&] { return running == 0; });
        state.PauseTiming();
        state.counters["clients"] = clients;
        // Requests counts every answered call, failed ones included.
        state.counters["requests"] = double(signIns.size() + lines.size() + devices.size());
        state.counters["errors"] = errors;
        state.counters["signin_p50_ms"] = percentile(signIns, 0.5);
        state.counters["signin_p99_ms"] = percentile(signIns, 0.99);
        state.counters["lines_p50_ms"] = percentile(lines, 0.5);
        state.counters["lines_p99_ms"] = percentile(lines, 0.99);
        state.counters["devices_p99_ms"] = percentile(devices, 0.99);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
