#include "platform/ping_tool.h"

#include <QProcess>
#include <QRegularExpression>

#include <qcoro/qcoroprocess.h>

#include <stdexcept>

namespace {
constexpr double kReplyWaitMs = 2000.0;
}

PingTool::ParsedLine PingTool::parseLine(const QString& line) {
    // "64 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=0.058 ms" / "Reply from 1.2.3.4: bytes=32 time=14ms
    // TTL=55" / "Reply from 1.2.3.4: bytes=32 time<1ms TTL=128"
    static const QRegularExpression reply(
        QStringLiteral("(?:bytes from|Reply from).*time([=<])([0-9]+(?:\\.[0-9]+)?) ?ms"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression failure(
        QStringLiteral("Request timed out|Destination (?:host|net|port) unreachable|General failure|"
                       "transmit failed|could not find host|Time to live exceeded|no answer yet"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sequence(QStringLiteral("icmp_seq[= ]([0-9]+)"));
    ParsedLine parsed;
    const auto m = reply.match(line);
    if (m.hasMatch()) {
        // "time<1ms" carries no measurable time: it counts as 0.
        parsed = {LineKind::Reply, m.captured(1) == QLatin1String("<") ? 0.0 : m.captured(2).toDouble(), {}};
    } else if (failure.match(line).hasMatch()) {
        parsed.kind = LineKind::Failure;
    } else {
        return {};
    }
    if (const auto seq = sequence.match(line); seq.hasMatch())
        parsed.sequence = seq.captured(1).toInt();
    return parsed;
}

bool PingTool::FirstResult::feed(const ParsedLine& line) {
    if (m_decided || line.kind == LineKind::NotAResult)
        return m_decided;
    if (line.sequence && *line.sequence != 1) {
        // A later request's result; from the third on, the first request's wait is over.
        if (*line.sequence >= 3)
            m_decided = true;
        return m_decided;
    }
    m_decided = true;
    // A reply later than the wait is a time-out, as a tool that obeys the wait would report it.
    if (line.kind == LineKind::Reply && line.millis && *line.millis < kReplyWaitMs)
        m_millis = line.millis;
    return true;
}

std::optional<double> PingTool::firstResultOf(const QString& output) {
    const auto read = lineReader();
    FirstResult result;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (result.feed(read(line.trimmed())))
            break;
    }
    return result.millis();
}

QCoro::Task<std::optional<double>> PingTool::firstReply(QString host) {
    const auto read = lineReader();
    QProcess proc;
    proc.setProgram(program());
    proc.setArguments(arguments(host));
    proc.setProcessChannelMode(QProcess::MergedChannels);
    auto p = qCoro(proc);
    const bool started = co_await p.start();
    if (!started)
        throw std::runtime_error("ping tool could not be started");
    QByteArray pending;
    FirstResult result;
    while (!result.decided()) {
        const int newline = pending.indexOf('\n');
        if (newline >= 0) {
            result.feed(read(QString::fromLocal8Bit(pending.left(newline)).trimmed()));
            pending.remove(0, newline + 1);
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
        proc.kill(); // only the first request matters
        co_await p.waitForFinished(1000);
    }
    // The tool ended: a last line without a newline may still hold the result. iputils prints
    // nothing for a lost request; when no line decided, the first request had no reply.
    if (!result.decided())
        result.feed(read(QString::fromLocal8Bit(pending).trimmed()));
    co_return result.millis();
}
