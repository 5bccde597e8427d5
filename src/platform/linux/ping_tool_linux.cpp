/*
 * The Linux ping command line, read by the shared parseLine.
 */
#include "platform/ping_tool.h"

QString PingTool::program() {
    return QStringLiteral("ping");
}

QStringList PingTool::arguments(const QString& host) {
    // -W 2 is each reply's 2000 ms wait; "--" keeps a host beginning with a dash from reading as
    // an option.
    return {QStringLiteral("-c"), QStringLiteral("3"),  QStringLiteral("-W"),
            QStringLiteral("2"),  QStringLiteral("-t"), QStringLiteral("255"),
            QStringLiteral("-4"), QStringLiteral("--"), host};
}

std::function<PingTool::ParsedLine(const QString&)> PingTool::lineReader() {
    return &PingTool::parseLine;
}
