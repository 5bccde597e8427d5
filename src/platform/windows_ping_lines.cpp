#include "platform/windows_ping_lines.h"

#include <QRegularExpression>

PingTool::ParsedLine WindowsPingLines::parse(const QString& line) {
    const QString text = line.trimmed();
    if (text.isEmpty()) {
        if (m_place == Place::Results)
            m_place = Place::Statistics;
        return {};
    }
    if (m_place == Place::BeforeTarget) {
        m_place = Place::Results;
        return {};
    }
    if (m_place == Place::Statistics)
        return {};
    // The time stands right before the TTL, its unit (ms, мс, ...) glued to it or a space apart:
    // "time=14ms TTL=55", "Zeit<1ms TTL=128", "temps=14 ms TTL=55", "時間 =14ms TTL=55".
    static const QRegularExpression reply(QStringLiteral("([=<])\\s*([0-9]+)\\s*[^\\s0-9=<]*\\s+TTL=[0-9]+"));
    const auto m = reply.match(text);
    PingTool::ParsedLine result;
    result.kind = m.hasMatch() ? PingTool::LineKind::Reply : PingTool::LineKind::Failure;
    if (m.hasMatch()) // "<1ms" carries no measurable time: it counts as 0
        result.millis = m.captured(1) == QLatin1String("<") ? 0.0 : m.captured(2).toDouble();
    return result;
}
