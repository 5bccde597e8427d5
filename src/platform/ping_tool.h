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

    // Reads one line of the tool's output: a reply's time, a failed result, or not a result at all.
    enum class LineKind { NotAResult, Reply, Failure };
    struct ParsedLine {
        LineKind kind = LineKind::NotAResult;
        std::optional<double> millis;
    };
    static ParsedLine parseLine(const QString& line);
    // How this platform reads its tool's output, line after line: parseLine, or on Windows, whose
    // tool writes in the system's language, WindowsPingLines.
    static std::function<ParsedLine(const QString&)> lineReader();

    static PingTool& instance();
    static void setInstance(std::unique_ptr<PingTool> tool);
};
