#pragma once

#include "generated/json/base/json_convert_content.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

struct AppData;

// One ready-made rule set that comes with the application.
struct SrsRow {
    QString icon; // picture under assets/images/tag/
    QString name; // shown as it is, not translated
    QString tag;
    QString path; // file name under assets/core/srs/

    // The row as the rule chooser and the configuration know it: {"icon", "name", "data": {...}}.
    Json toMap() const;
    // {"tag", "type": "local", "format": "binary", "path"}
    Json data() const;
};

namespace RuleSets {

// The fifteen rows, in their fixed order.
const QList<SrsRow>& table();

// A website entry as a core reads it: blanks, scheme, user info, port and path dropped, a Unicode name
// in its ASCII form, lower case, "*.name" as name. Empty when what remains is no domain name.
QString coreDomain(const QString& entry);

// Rewrites the core configuration for the user's split-tunnelling choices (cache file off; bypass or
// route rules; rule-set entries with full paths under srsDirectory). Websites go in as coreDomain() gives
// them; one that is no domain name is left out, with a log line. Throws std::runtime_error when the
// text is not JSON or lacks "experimental", "route" or "route"."rules".
QString rewriteConfig(const QString& text, const AppData& appData, const QString& srsDirectory);

// Copies every rule-set asset into the folder, in table order; stops at the first failing row. A file
// the folder already holds with the same content is left as it is. Answers the number of files in place.
int copyAssets(const QString& assetsSrsDir, const QString& targetDir);

} // namespace RuleSets
