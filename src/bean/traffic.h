#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Current upload and download rates with their units.
struct Traffic {
    double upSpeed = 0;
    double downSpeed = 0;
    QString upUnit = QStringLiteral("kb/s");
    QString downUnit = QStringLiteral("kb/s");

    // One report of the core's statistics stream ({"up": n, "down": n}); throws on anything else.
    static Traffic fromReport(const QByteArray& chunk);

    bool operator==(const Traffic&) const = default;
};
