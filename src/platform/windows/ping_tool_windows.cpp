/*
 * Runs the system folder's PING.EXE and reads its output with one WindowsPingLines per run.
 */
#include "platform/ping_tool.h"
#include "platform/windows/system_tools.h"
#include "platform/windows_ping_lines.h"

QString PingTool::program() {
    return systemToolPath(QStringLiteral("PING.EXE"));
}

QStringList PingTool::arguments(const QString& host) {
    // A 2000 ms wait per reply, a TTL of 255, IPv4 only and three requests, with the host last.
    return {QStringLiteral("-w"), QStringLiteral("2000"), QStringLiteral("-i"), QStringLiteral("255"),
            QStringLiteral("-4"), QStringLiteral("-n"),   QStringLiteral("3"),  host};
}

std::function<PingTool::ParsedLine(const QString&)> PingTool::lineReader() {
    auto lines = std::make_shared<WindowsPingLines>(); // one per run of the tool: it follows the layout
    // The shared_ptr lets every copy of the function advance one parser.
    return [lines](const QString& line) { return lines->parse(line); };
}
