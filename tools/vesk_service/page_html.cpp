// The frame every page of the service shares, its redirects and its form fields: plain HTML without
// scripts.
#include "vesk_service.h"

#include "page_html.h"

#include <QUrl>

using page_html::esc;

// Only unreserved characters stay literal, so an "&", "=" or "#" in a value cannot split the query
// or fragment it is placed in.
QString page_html::enc(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// The name comes from the code as a literal and is not escaped; only the value is escaped.
QString page_html::hidden(const char* name, const QString& value) {
    return QStringLiteral("<input type=\"hidden\" name=\"%1\" value=\"%2\">")
        .arg(QLatin1String(name), esc(value));
}

QString page_html::formRow(const char* label, const char* name, const char* type, const QString& value) {
    return QStringLiteral("<p><label>%1<br><input type=\"%2\" name=\"%3\" value=\"%4\"></label></p>")
        .arg(QLatin1String(label), QLatin1String(type), QLatin1String(name), esc(value));
}

// The title is escaped and used twice, as the title element and the heading. bodyHtml is inserted
// unchanged, so callers escape its parts themselves.
VeskService::Reply VeskService::page(const QString& title, const QString& bodyHtml, int status) {
    Reply reply;
    reply.status = status;
    reply.contentType = "text/html; charset=utf-8";
    reply.body =
        QStringLiteral("<!doctype html><html><head><meta charset=\"utf-8\"><title>%1</title>"
                       "<style>body{font-family:sans-serif;max-width:36em;margin:2em auto;padding:0 1em}"
                       "</style></head><body><h1>%1</h1>%2</body></html>")
            .arg(esc(title), bodyHtml)
            .toUtf8();
    return reply;
}

// Sends 302 with a Location header, plus a page with a link for a client that does not follow it.
// The location is escaped in the href but sent as-is in the header.
VeskService::Reply VeskService::redirect(const QString& location) {
    Reply reply = page(QStringLiteral("Redirecting"),
                       QStringLiteral("<p><a href=\"%1\">Continue</a></p>").arg(esc(location)), 302);
    reply.headers.append(qMakePair(QByteArray("Location"), location.toUtf8()));
    return reply;
}
