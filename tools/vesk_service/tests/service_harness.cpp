/*
 * Runs the built service executable as a child process in a test directory, using an ini file
 * written beforehand. It learns the service's port from its start line and then talks to it over
 * HTTP. ServiceProcess owns the process and gathers its standard output and error into one buffer,
 * which waitForLine and output read. ServiceClient sends each request through a
 * QNetworkAccessManager, blocks until the reply ends, and turns it into an Answer with the JSON
 * envelope's code, msg and data split out. The raw-socket helpers write and parse HTTP/1.1 by hand
 * for requests the access manager cannot express. The order of calls is writeSettings, then start,
 * then requests, then stop.
 */
#include "service_harness.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <openssl/evp.h>

namespace {
// One limit serves every wait here: process start and stop, each reply, socket connects and waits
// for an output line.
constexpr int waitMs = 60000; // generous: the service runs under the sanitizers
}

// Stops the process only if it is still running, so a test that already called stop does not
// terminate it a second time.
ServiceProcess::~ServiceProcess() {
    if (m_process && m_process->state() != QProcess::NotRunning)
        stop();
}

// Removing the file first leaves the ini holding only these keys, with nothing left from an
// earlier run in the same directory.
void ServiceProcess::writeSettings(const QStringList& overrides) {
    QFile::remove(settingsPath());
    QSettings ini(settingsPath(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("aes/key"), QString::fromLatin1(HarnessSecrets::aesKey));
    ini.setValue(QStringLiteral("aes/iv"), QString::fromLatin1(HarnessSecrets::aesIv));
    ini.setValue(QStringLiteral("lines/exitPort"), HarnessSecrets::exitPort);
    ini.setValue(QStringLiteral("google/clientId"), QString::fromLatin1(HarnessSecrets::googleClientId));
    ini.setValue(QStringLiteral("google/clientSecret"),
                 QString::fromLatin1(HarnessSecrets::googleClientSecret));
    ini.setValue(QStringLiteral("version/newAppVersion"), QStringLiteral("1.2.0"));
    ini.setValue(QStringLiteral("version/newAppBuild"), 120);
    ini.setValue(QStringLiteral("version/updateContent"), QStringLiteral("Faster connections."));
    ini.setValue(QStringLiteral("version/isForce"), false);
    ini.setValue(QStringLiteral("version/hasNewVersion"), true);
    ini.setValue(QStringLiteral("version/appUrl"), QStringLiteral("http://127.0.0.1:9/feed.xml"));
    // Each override splits at its first '=': "a/b=x=y" sets a/b to "x=y". Both "a/b=" and a line
    // with no '=' at all remove a/b, because their value part is empty.
    for (const QString& line : overrides) {
        const QString key = line.section(QLatin1Char('='), 0, 0), value = line.section(QLatin1Char('='), 1);
        if (value.isEmpty())
            ini.remove(key);
        else
            ini.setValue(key, value);
    }
    // sync writes the file to disk before start launches the process that reads it.
    ini.sync();
}

bool ServiceProcess::start() {
    // Clearing the buffer keeps waitForLine from finding the start line of an earlier run of this
    // object.
    m_output.clear();
    m_process = std::make_unique<QProcess>();
    // Both streams feed the same buffer. The connections take the process as their context, so
    // they end with it when m_process is replaced.
    QObject::connect(m_process.get(), &QProcess::readyReadStandardOutput, m_process.get(),
                     [this] { collect(); });
    QObject::connect(m_process.get(), &QProcess::readyReadStandardError, m_process.get(),
                     [this] { collect(); });
    // Port 0 lets the service choose a free port, which is read back from its start line.
    m_process->start(m_program.isEmpty() ? QStringLiteral(VESK_SERVICE_EXE) : m_program,
                     {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"), dbPath(),
                      QStringLiteral("--settings"), settingsPath()});
    const QString line = waitForLine(QStringLiteral("vesk_service listening on "));
    const auto match =
        QRegularExpression(QStringLiteral("^vesk_service listening on http://127\\.0\\.0\\.1:(\\d+)$"))
            .match(line);
    m_port = match.hasMatch() ? quint16(match.captured(1).toUInt()) : 0;
    return m_port != 0;
}

int ServiceProcess::stop() {
    if (!m_process)
        return -1;
    // terminate asks the process to end. If it has not ended within waitMs, it is killed and -1 is
    // returned, whatever its exit code.
    m_process->terminate();
    if (!m_process->waitForFinished(waitMs)) {
        m_process->kill();
        m_process->waitForFinished(waitMs);
        return -1;
    }
    // Picks up the last output written before the process exited.
    collect();
    // A crash gives -1, so callers can tell it apart from a code the service returned itself.
    return m_process->exitStatus() == QProcess::NormalExit ? m_process->exitCode() : -1;
}

// Uses its own QProcess and always the built executable, ignoring setProgram. Its output does not
// reach m_output, and standardError must not be null.
int ServiceProcess::runToExit(QByteArray* standardError) {
    QProcess process;
    process.start(QStringLiteral(VESK_SERVICE_EXE),
                  {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"), dbPath(),
                   QStringLiteral("--settings"), settingsPath()});
    if (!process.waitForFinished(waitMs)) {
        process.kill();
        process.waitForFinished(waitMs);
        return -1;
    }
    *standardError = process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Appends both streams in the order they are drained, so stdout and stderr lines written at the
// same time can land in a different order than they were written.
void ServiceProcess::collect() {
    m_output += m_process->readAllStandardOutput();
    m_output += m_process->readAllStandardError();
}

QByteArray ServiceProcess::output() {
    // processEvents first delivers any pending readyRead signals, and collect then drains whatever
    // is left.
    QCoreApplication::processEvents();
    collect();
    return m_output;
}

QString ServiceProcess::waitForLine(const QString& prefix) {
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        collect();
        // The whole buffer is split and scanned again on each pass. Scanning from the last line
        // backwards makes the most recent matching line win.
        const QStringList lines = QString::fromUtf8(m_output).split(QLatin1Char('\n'));
        for (auto it = lines.crbegin(); it != lines.crend(); ++it)
            if (it->startsWith(prefix))
                return *it;
        // Gives up with an empty string at the deadline or once the process has ended. Output
        // written before the exit was already collected at the top of this pass.
        if (deadline.hasExpired() || m_process->state() == QProcess::NotRunning)
            return QString();
        // Waits at most 100 ms for more output before scanning again.
        m_process->waitForReadyRead(100);
    }
}

ServiceClient::ServiceClient(QString base)
    : m_base(std::move(base)) {
    // Loopback only, whatever proxy the environment names.
    m_manager.setProxy(QNetworkProxy::NoProxy);
}

Answer ServiceClient::send(const QString& method, const QString& path, const QByteArray& body,
                           const QByteArray& contentType, const std::optional<QString>& token) {
    // The path is appended to the base as it is, so callers put query strings and percent-encoding
    // in it themselves.
    QNetworkRequest request(QUrl(m_base + path));
    // Manual redirects keep a 302 answer as it is, so tests can read its Location header.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    // A present but empty token still sends "Bearer " with nothing after it. nullopt sends no
    // Authorization header.
    if (token)
        request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    // Every method other than "GET" is sent as a POST.
    QNetworkReply* reply =
        method == QLatin1String("GET") ? m_manager.get(request) : m_manager.post(request, body);
    // The spy runs an event loop until the reply finishes or waitMs passes; a reply that is
    // already finished skips the wait. After a timeout the status attribute is unset, and toInt
    // makes it 0.
    if (!reply->isFinished()) {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        finished.wait(waitMs);
    }
    Answer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.raw = reply->readAll();
    answer.location = reply->rawHeader("Location");
    answer.retryAfter = reply->rawHeader("Retry-After");
    // Parsing without exceptions turns a non-JSON body into a discarded value, for which code()
    // returns -1 and msg() returns empty.
    answer.body = ordered_json::parse(answer.raw.constBegin(), answer.raw.constEnd(), nullptr, false);
    // data stays null when the body is not an object or has no "data" key.
    if (answer.body.is_object() && answer.body.contains("data"))
        answer.data = answer.body["data"];
    // deleteLater frees the reply on a later event loop pass, after the answer has copied
    // everything it needs.
    reply->deleteLater();
    return answer;
}

Answer ServiceClient::get(const QString& path, const std::optional<QString>& token) {
    return send(QStringLiteral("GET"), path, {}, {}, token);
}

Answer ServiceClient::post(const QString& path, const ordered_json& body,
                           const std::optional<QString>& token) {
    // body.dump() is compact JSON, and the content type is set to application/json.
    return send(QStringLiteral("POST"), path, QByteArray::fromStdString(body.dump()), "application/json",
                token);
}

Answer ServiceClient::postRaw(const QString& path, const QByteArray& body, const QByteArray& contentType,
                              const std::optional<QString>& token) {
    return send(QStringLiteral("POST"), path, body, contentType, token);
}

// Builds an application/x-www-form-urlencoded body: {"a b","x&y"} and {"c","1"} give
// "a%20b=x%26y&c=1", and an empty list gives an empty body. It never sends a token.
Answer ServiceClient::postForm(const QString& path, const QList<QPair<QString, QString>>& fields) {
    QByteArray body;
    for (const auto& [key, value] : fields)
        body +=
            (body.isEmpty() ? "" : "&") + QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    return send(QStringLiteral("POST"), path, body, "application/x-www-form-urlencoded", std::nullopt);
}

// The header's default token is QString(), a present empty optional, so a login without a token
// sends "Bearer " with nothing behind it.
Answer ServiceClient::login(const ordered_json& body, const std::optional<QString>& token) {
    return post(QStringLiteral("/v1/user/login"), body, token);
}

// The uuid serves both as the account and as the device record's uuid.
Answer ServiceClient::guest(const QString& uuid) {
    return login({{"loginType", "guest"},
                  {"account", uuid.toStdString()},
                  {"device", device(uuid)},
                  {"referrer", "Windows"}});
}

Answer ServiceClient::signIn(const char* type, const QString& email, const QString& password,
                             const QString& uuid) {
    return login({{"loginType", type},
                  {"account", email.toStdString()},
                  {"password", password.toStdString()},
                  {"device", device(uuid)},
                  {"referrer", "Windows"}});
}

// A nullopt uuid becomes a JSON null uuid, which is what a client without an installation id
// sends.
ordered_json ServiceClient::device(const std::optional<QString>& uuid) {
    // The client's whole device record, 22 keys, absent ones as null.
    return {{"model", "Test Model"},
            {"osVersion", "23H2"},
            {"language", "en_US"},
            {"deviceCountryCode", "US"},
            {"brand", "Windows"},
            {"osType", "Windows"},
            {"appVersionName", "1.0.0"},
            {"appVersionCode", 100},
            {"osName", "Windows"},
            {"ipAddress", nullptr},
            {"isp", nullptr},
            {"countryCode", nullptr},
            {"country", nullptr},
            {"region", nullptr},
            {"city", nullptr},
            {"deviceName", "TEST-PC"},
            {"deviceCountry", nullptr},
            {"uuid", uuid ? ordered_json(uuid->toStdString()) : ordered_json()},
            {"packageName", "VeskVPN"},
            {"flavor", "Windows"},
            {"lat", 0.0},
            {"lon", 0.0}};
}

// Empty unless the code is 0 and data is an object holding "token". A token that is not a string
// also gives empty, through text.
QString ServiceClient::token(const Answer& answer) {
    return answer.code() == 0 && answer.data.is_object() && answer.data.contains("token")
               ? text(answer.data.at("token"))
               : QString();
}

// -1 when the body is not an object, has no "code", or its code is not an integer, for example "0"
// as a string.
int Answer::code() const {
    const auto it = body.is_object() ? body.find("code") : body.end();
    return body.is_object() && it != body.end() && it->is_number_integer() ? it->get<int>() : -1;
}

// Empty when there is no "msg" or it is not a string.
QString Answer::msg() const {
    const auto it = body.is_object() ? body.find("msg") : body.end();
    return body.is_object() && it != body.end() ? text(*it) : QString();
}

// Fails before starting anything if the temporary directory could not be made. client is created
// only after the service listens, so after a failed start it is null.
bool OwnService::start(const QStringList& overrides) {
    if (!dir.isValid())
        return false;
    process = std::make_unique<ServiceProcess>(dir.path());
    process->writeSettings(overrides);
    if (!process->start())
        return false;
    client = std::make_unique<ServiceClient>(process->base());
    return true;
}

// Takes the port from the base URL. It returns null when no connection is made within waitMs, and
// the caller owns the socket it returns.
std::unique_ptr<QTcpSocket> connectTo(const QString& base) {
    auto socket = std::make_unique<QTcpSocket>();
    socket->setProxy(QNetworkProxy::NoProxy);
    socket->connectToHost(QHostAddress::LocalHost, quint16(QUrl(base).port()));
    if (!socket->waitForConnected(waitMs))
        return nullptr;
    return socket;
}

QByteArray httpPost(const QString& path, const ordered_json& body) {
    // Content-Length is the byte count of the dumped JSON. With no Connection header, HTTP/1.1
    // keeps the connection open by default.
    const QByteArray json = QByteArray::fromStdString(body.dump());
    return "POST " + path.toUtf8() +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
           QByteArray::number(json.size()) + "\r\n\r\n" + json;
}

// Reads until the head plus Content-Length bytes of body have arrived, the deadline passes, or the
// peer has closed with nothing left buffered.
Answer readAnswer(QTcpSocket& socket) {
    QByteArray data;
    qsizetype headEnd = -1;
    qint64 length = -1;
    const QDeadlineTimer deadline(waitMs);
    while (!deadline.hasExpired()) {
        data += socket.readAll();
        // The assignment inside the condition runs only until the head's end is first found, so
        // the head is parsed once.
        if (headEnd < 0 && (headEnd = data.indexOf("\r\n\r\n")) >= 0) {
            const QRegularExpression field(QStringLiteral("\r\nContent-Length: *(\\d+)"),
                                           QRegularExpression::CaseInsensitiveOption);
            const auto match = field.match(QString::fromLatin1(data.left(headEnd)));
            // A head without Content-Length counts as a body of 0 bytes.
            length = match.hasMatch() ? match.captured(1).toLongLong() : 0;
        }
        // The head ends at headEnd, followed by 4 bytes of "\r\n\r\n" and then the body. For
        // example, headEnd 100 with length 20 needs 124 bytes.
        if (headEnd >= 0 && data.size() >= headEnd + 4 + length)
            break;
        if (!socket.waitForReadyRead(100) && socket.state() != QAbstractSocket::ConnectedState &&
            socket.bytesAvailable() == 0)
            break;
    }
    Answer answer;
    // Anything other than an HTTP/1.1 status line leaves status 0, which means no answer came.
    if (headEnd < 0 || !data.startsWith("HTTP/1.1 "))
        return answer;
    // The status is the three characters after "HTTP/1.1 ": "HTTP/1.1 429 Too Many Requests" gives
    // 429.
    answer.status = data.mid(9, 3).toInt();
    // Header lines are split at '\n' and matched without regard to case. mid(12) skips
    // "retry-after:", and trimmed drops the trailing '\r'.
    for (const QByteArray& line : data.left(headEnd).split('\n'))
        if (line.toLower().startsWith("retry-after:"))
            answer.retryAfter = line.mid(12).trimmed();
    // Bytes beyond the body, such as a second answer on the same connection, are dropped.
    answer.raw = data.mid(headEnd + 4, length);
    answer.body = ordered_json::parse(answer.raw.constBegin(), answer.raw.constEnd(), nullptr, false);
    if (answer.body.is_object() && answer.body.contains("data"))
        answer.data = answer.body["data"];
    return answer;
}

// The prefix plus the first 12 hex digits of a random UUID, so names do not repeat across tests
// that share one service database.
QString uniqueName(const char* prefix) {
    return QString::fromLatin1(prefix) + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

// Decrypts base64 data with AES-128-CBC; the final step checks the padding. key and iv must each
// hold at least 16 bytes. Any failure, including bad padding, gives an empty result.
QByteArray aesDecrypt(const QByteArray& base64, const QByteArray& key, const QByteArray& iv) {
    const QByteArray data = QByteArray::fromBase64(base64);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // CBC decryption writes at most the input's length; the extra 16 bytes are headroom.
    QByteArray out(data.size() + 16, '\0');
    int n = 0, tail = 0;
    const bool ok =
        EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.constData()),
                           reinterpret_cast<const unsigned char*>(iv.constData())) == 1 &&
        EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                          reinterpret_cast<const unsigned char*>(data.constData()), int(data.size())) == 1 &&
        EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &tail) == 1;
    EVP_CIPHER_CTX_free(ctx);
    return ok ? out.left(n + tail) : QByteArray();
}

// Null, numbers and missing values all give an empty QString, so callers cannot tell them from an
// empty string.
QString text(const ordered_json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// Keys come back in the object's own order, which ordered_json keeps as parsed, so tests can
// compare key order too. A non-object gives an empty list.
QStringList keysOf(const ordered_json& object) {
    QStringList keys;
    if (object.is_object())
        for (const auto& item : object.items())
            keys << QString::fromStdString(item.key());
    return keys;
}
