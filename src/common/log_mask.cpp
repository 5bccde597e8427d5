#include "common/log_mask.h"

#include <QRegularExpression>

namespace log_mask {

namespace {
QtMessageHandler g_next = nullptr;

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    g_next(type, context, maskSecrets(message));
}
} // namespace

QString maskSecrets(const QString& text) {
    // Per thread: workers of the toolkit (the SVG loader, the HTTP client) log too. Every parameter
    // whose name ends in "token" (token, id_token, checkToken, ...); its value runs to the next separator.
    thread_local const QRegularExpression parameter(QStringLiteral(R"((token=)[^&#\s'"<>]+)"),
                                                    QRegularExpression::CaseInsensitiveOption);
    // A bearer credential is made of these (and trailing "="), so the line's punctuation stays.
    thread_local const QRegularExpression bearer(QStringLiteral(R"(\b(Bearer\s+)[A-Za-z0-9\-._~+/]+=*)"),
                                                 QRegularExpression::CaseInsensitiveOption);
    if (!text.contains(QLatin1String("token="), Qt::CaseInsensitive) &&
        !text.contains(QLatin1String("bearer"), Qt::CaseInsensitive))
        return text;
    QString out = text;
    out.replace(parameter, QStringLiteral("\\1***"));
    out.replace(bearer, QStringLiteral("\\1***"));
    return out;
}

void install() {
    if (g_next)
        return;
    g_next = qInstallMessageHandler(&handle); // Qt hands back its own default when none was set
}

} // namespace log_mask
