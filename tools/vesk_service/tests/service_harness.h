#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest/qtestcase.h>

#include <memory>
#include <optional>

using nlohmann::ordered_json;

// Settings every test service starts with; the secrets are the test's own, not defaults.
struct HarnessSecrets {
    static constexpr const char* aesKey = "k3y-For-T3sts-16";
    static constexpr const char* aesIv = "iv-For-T3sts-016";
    static constexpr const char* googleClientId = "test-client.apps.local";
    static constexpr const char* googleClientSecret = "local-test-secret-of-35-characters!";
    static constexpr int exitPort = 1099;
};

// The real vesk_service process on a free loopback port, with its own database and settings.
class ServiceProcess {
public:
    explicit ServiceProcess(QString dir)
        : m_dir(std::move(dir)) {}
    ~ServiceProcess();

    // Settings lines ("group/key=value") replace the defaults of the same key; an empty value removes it.
    void writeSettings(const QStringList& overrides = {});
    QString settingsPath() const { return m_dir + QStringLiteral("/service.ini"); }
    QString dbPath() const { return m_dir + QStringLiteral("/service.db"); }

    // Another build of the service (a benchmark's "before"); by default the one built with these tests.
    void setProgram(QString program) { m_program = std::move(program); }

    bool start(); // waits for the start line
    int stop();   // SIGTERM, then the exit code (-1 when it did not end by itself)
    // Runs the service to its end without expecting it to listen: for start failures.
    int runToExit(QByteArray* standardError);

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    QByteArray output(); // everything written so far to standard output and error
    // The last output line that starts with `prefix`, after waiting until one exists.
    QString waitForLine(const QString& prefix);

private:
    void collect();

    QString m_dir;
    QString m_program;
    std::unique_ptr<QProcess> m_process;
    QByteArray m_output;
    quint16 m_port = 0;
};

struct Answer {
    int status = 0;
    ordered_json body; // discarded when the body is not JSON
    ordered_json data; // the envelope's "data", null when there is none
    QByteArray raw;
    QByteArray location;
    QByteArray retryAfter;

    int code() const;
    QString msg() const;
};

// A client of the service's HTTP interface that waits for each answer.
class ServiceClient {
public:
    explicit ServiceClient(QString base);

    Answer get(const QString& path, const std::optional<QString>& token = std::nullopt);
    Answer post(const QString& path, const ordered_json& body,
                const std::optional<QString>& token = std::nullopt);
    Answer postRaw(const QString& path, const QByteArray& body, const QByteArray& contentType,
                   const std::optional<QString>& token = std::nullopt);
    Answer postForm(const QString& path, const QList<QPair<QString, QString>>& fields);

    // Sign-ins; `device` defaults to a full device record with that uuid.
    Answer login(const ordered_json& body, const std::optional<QString>& token = QString());
    Answer guest(const QString& uuid);
    Answer signIn(const char* type, const QString& email, const QString& password, const QString& uuid);

    static ordered_json device(const std::optional<QString>& uuid);
    static QString token(const Answer& answer);

private:
    Answer send(const QString& method, const QString& path, const QByteArray& body,
                const QByteArray& contentType, const std::optional<QString>& token);

    QString m_base;
    QNetworkAccessManager m_manager;
};

// A service of a test's own, started with its settings overrides.
struct OwnService {
    QTemporaryDir dir;
    std::unique_ptr<ServiceProcess> process;
    std::unique_ptr<ServiceClient> client;

    bool start(const QStringList& overrides);
    QString base() const { return process->base(); }
};

// HTTP over one raw loopback socket, for requests sent many at once or hung up on.
std::unique_ptr<QTcpSocket> connectTo(const QString& base);
QByteArray httpPost(const QString& path, const ordered_json& body);
Answer readAnswer(QTcpSocket& socket); // status 0 when no answer came

QString uniqueName(const char* prefix);
QByteArray aesDecrypt(const QByteArray& base64, const QByteArray& key, const QByteArray& iv);
QString text(const ordered_json& value);
QStringList keysOf(const ordered_json& object);

namespace QTest {
template <> inline char* toString(const ordered_json& value) {
    return qstrdup(value.dump().c_str());
}
} // namespace QTest
