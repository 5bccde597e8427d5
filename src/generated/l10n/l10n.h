#pragma once

#include <QString>

// Text accessor; English until the catalogs are wired in.
class S {
public:
    static S current() { return S(); }
    QString expired() const { return QStringLiteral("Expired"); }
};
