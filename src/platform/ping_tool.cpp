#include "platform/ping_tool.h"

#include <QProcess>
#include <QRegularExpression>

#include <qcoro/qcoroprocess.h>

#include <stdexcept>

namespace {
std::unique_ptr<PingTool>& slot()
{
    static std::unique_ptr<PingTool> tool;
    return tool;
}
} // namespace

PingTool& PingTool::instance()
{
    if (!slot())
        slot() = std::make_unique<PingTool>();
    return *slot();
}

void PingTool::setInstance(std::unique_ptr<PingTool> tool)
{
    slot() = std::move(tool);
}

PingTool::ParsedLine PingTool::parseLine(const QString& line)
{
    // "64 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=0.058 ms" / "Reply from 1.2.3.4: bytes=32 time=14ms TTL=55"
    // / "Reply from 1.2.3.4: bytes=32 time<1ms TTL=128"
    static const QRegularExpression reply(QStringLiteral("(?:bytes from|Reply from).*time([=<])([0-9]+(?:\\.[0-9]+)?) ?ms"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression failure(
        QStringLiteral("Request timed out|Destination (?:host|net) unreachable|General failure|"
                       "transmit failed|could not find host|Time to live exceeded|no answer yet"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = reply.match(line);
    if (m.hasMatch()) {
        // "time<1ms" carries no measurable time: it counts as 0.
        const double ms = m.captured(1) == QLatin1String("<") ? 0.0 : m.captured(2).toDouble();
        return {LineKind::Reply, ms};
    }
    if (failure.match(line).hasMatch())
        return {LineKind::Failure, std::nullopt};
    return {};
}

QCoro::Task<std::optional<double>> PingTool::firstReply(QString host)
{
    const auto read = lineReader();
    QProcess proc;
    proc.setProgram(program());
    proc.setArguments(arguments(host));
    proc.setProcessChannelMode(QProcess::MergedChannels);
    auto p = qCoro(proc);
    if (!co_await p.start())
        throw std::runtime_error("ping tool could not be started");
    QByteArray pending;
    std::optional<ParsedLine> result;
    while (!result) {
        const int newline = pending.indexOf('\n');
        if (newline >= 0) {
            const ParsedLine parsed = read(QString::fromLocal8Bit(pending.left(newline)).trimmed());
            pending.remove(0, newline + 1);
            if (parsed.kind != LineKind::NotAResult)
                result = parsed;
            continue;
        }
        if (proc.state() != QProcess::Running && proc.bytesAvailable() == 0)
            break;
        const QByteArray more = co_await qCoro(static_cast<QIODevice&>(proc)).readAll();
        if (more.isEmpty() && proc.state() != QProcess::Running)
            break;
        pending += more;
    }
    if (proc.state() == QProcess::Running) {
        proc.kill(); // only the first result matters
        co_await p.waitForFinished(1000);
    }
    if (!result) {
        // The tool ended: a last line without a newline may still hold the first result.
        const ParsedLine parsed = read(QString::fromLocal8Bit(pending).trimmed());
        if (parsed.kind == LineKind::NotAResult)
            // iputils prints nothing per request on time-out; its summary says no reply arrived.
            co_return std::nullopt;
        result = parsed;
    }
    co_return result->millis;
}
