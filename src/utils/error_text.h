#pragma once

#include <QString>

#include <exception>

// What a failure says, as the user or the log is told it.
inline QString errorText(const std::exception& e) {
    return QString::fromUtf8(e.what());
}
