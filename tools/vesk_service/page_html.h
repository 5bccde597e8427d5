#pragma once

#include <QString>

// The pieces of HTML the service's pages are made of. Every text from a request or the database goes
// through esc() (or enc() in a link): the pages carry no script and no markup of the caller's.
namespace page_html {

inline QString esc(const QString& text) {
    return text.toHtmlEscaped();
}

QString enc(const QString& value); // percent-encoded for a query or fragment
QString hidden(const char* name, const QString& value);
QString formRow(const char* label, const char* name, const char* type, const QString& value = QString());

} // namespace page_html
