#include "platform/ping_tool.h"
#include "platform/windows/system_tools.h"

QString PingTool::program() {
    return systemToolPath(QStringLiteral("PING.EXE"));
}

QStringList PingTool::arguments(const QString& host) {
    return {QStringLiteral("-w"), QStringLiteral("2000"), QStringLiteral("-i"), QStringLiteral("255"),
            QStringLiteral("-4"), QStringLiteral("-n"),   QStringLiteral("3"),  host};
}
