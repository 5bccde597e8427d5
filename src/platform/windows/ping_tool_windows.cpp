#include "platform/ping_tool.h"

QString PingTool::program()
{
    return QStringLiteral("ping");
}

QStringList PingTool::arguments(const QString& host)
{
    return {QStringLiteral("-w"), QStringLiteral("2000"), QStringLiteral("-i"), QStringLiteral("255"),
            QStringLiteral("-4"), QStringLiteral("-n"), QStringLiteral("3"), host};
}
