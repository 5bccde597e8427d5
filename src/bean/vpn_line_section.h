#pragma once

#include "model/vpn_line_list.h"

// One area group of the line list, as the home page shows it.
struct VpnLineSection {
    bool expand = false;
    qint64 minPing = 0;
    QList<VpnLine> lines;
    VpnLine header;
    QString name;

    bool operator==(const VpnLineSection&) const = default;
};
