#pragma once

#include "platform/ping_tool.h"

#include <QString>

// Reads the output of Windows' ping without depending on the system's language. The tool writes in
// the language of the user's interface and in the console's code page, so its words are never
// compared; what it never translates is: its layout (an empty line, one line that names the target
// or says that the name is unknown, then one line per request, in order, then an empty line and the
// statistics), and the "=32" / "=14ms" / "<1ms" / "TTL=55" of a reply. A result line that carries a
// time followed by a TTL is a reply; any other result line (a time-out, an unreachable host, a
// transmission failure, an expired TTL) is a failure. Plain code: tested on every system.
class WindowsPingLines {
public:
    // Reads the next line of the output.
    PingTool::ParsedLine parse(const QString& line);

private:
    enum class Place { BeforeTarget, Results, Statistics };
    Place m_place = Place::BeforeTarget;
};
