#pragma once

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

// The system ping tool: 3 echo requests, 2000 ms wait each, TTL 255, IPv4 only.
class PingTool {
public:
    virtual ~PingTool() = default;

    // The round-trip time of the first result in milliseconds, or nullopt when that result carried none.
    // Throws when the tool cannot be started or ends without reporting any result.
    virtual QCoro::Task<std::optional<double>> firstReply(QString host);

    // The program and its arguments for a host (platform specific).
    static QString program();
    static QStringList arguments(const QString& host);

    // Reads one line of the tool's output: a reply's time, a failed result, or not a result at all,
    // with the request's sequence number when the tool prints one.
    enum class LineKind { NotAResult, Reply, Failure };
    struct ParsedLine {
        LineKind kind = LineKind::NotAResult;
        std::optional<double> millis;
        std::optional<int> sequence;
    };
    static ParsedLine parseLine(const QString& line);
    // How this platform reads its tool's output, line after line: parseLine, or on Windows, whose
    // tool writes in the system's language, WindowsPingLines.
    static std::function<ParsedLine(const QString&)> lineReader();

    // Follows the tool's output, line by line, to the result of the first echo request only. A tool
    // that numbers its lines (iputils) prints nothing for a lost request and goes on with later
    // replies: the first request's reply is its own sequence number, and a result of the third
    // request (sent when the first one's 2000 ms were over) says the first had none. A tool that
    // prints one line per request in order (Windows) has its first result line decide.
    class FirstResult {
    public:
        // True once the first request's result is known.
        bool feed(const ParsedLine& line);
        bool decided() const { return m_decided; }
        // The first request's round-trip time; nullopt when it had none (also when undecided).
        std::optional<double> millis() const { return m_millis; }

    private:
        bool m_decided = false;
        std::optional<double> m_millis;
    };
    // The first request's time in a whole captured output (nullopt when it had none).
    static std::optional<double> firstResultOf(const QString& output);
};
