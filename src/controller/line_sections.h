#pragma once

#include "bean/vpn_line_section.h"
#include "generated/json/base/json_convert_content.h"

#include <QList>

#include <optional>

// The line list grouped by area for the chosen protocol, and the choice of a line that fits it.
// Pure logic over the lines it is given; the controller stores and announces the results.
class LineSections {
public:
    const QList<VpnLineSection>& list() const { return m_sections; }
    // Sections set from outside: the indices of the last grouping stay, checked by shape when used.
    void set(QList<VpnLineSection> sections) { m_sections = std::move(sections); }

    // Groups the lines that fit the protocol type; throws std::runtime_error for an area with no
    // country, leaving the sections as they were.
    void rebuild(const QList<VpnLine>& lines, qint64 protocolType, qint64 userLevel);
    // Names the sections again in the current language; their lines and open sections stay.
    QList<VpnLineSection> renamed() const;
    // The sections and the selection hold copies of the list's lines: a finished sweep brings the
    // measured latencies into them, so rows, headers and the current server show this sweep.
    void carrySweepResults(const QList<VpnLine>& lines, VpnLine& selected);

    // The display name of an area ("Auto Select" for "auto"); throws for an area with no country.
    static QString areaName(const QString& area);
    // The "type" of a protocol record, 0 when it has none (or is no record).
    static qint64 protocolType(const Json& protocol);
    static bool fits(const VpnLine& line, qint64 type);
    // The line to choose instead of `current` for the protocol type; none when it fits or when there
    // is no list it could have come from.
    static std::optional<VpnLine> replacementFor(const VpnLine& current, const QList<VpnLine>& lines,
                                                 qint64 type);

private:
    QList<VpnLineSection> m_sections;
    // For each section, the list indices its header and its lines were copied from.
    struct SectionSource {
        int header = -1;
        QList<int> lines;
    };
    QList<SectionSource> m_sources;
};
