/*
 * Groups the line list into per-area sections for a protocol type and records, for each section,
 * the list indices its header and rows were copied from. A later sweep uses those indices to write
 * fresh ping values into the copies. set replaces the sections without touching the indices, so
 * carrySweepResults compares counts before using them. The static helpers name areas, read a
 * protocol's type and pick a replacement line that fits.
 */
#include "controller/line_sections.h"

#include "common/global_data.h"
#include "platform/country_table.h"

#include <stdexcept>

QString LineSections::areaName(const QString& area) {
    if (area == QLatin1String("auto"))
        return QStringLiteral("Auto Select");
    // The area is upper-cased before the lookup, so "xy" and "XY" give the same name, in the
    // locale held by the app data.
    const auto name = CountryTable::name(area.toUpper(), GlobalData::appData().currentLocale);
    if (!name)
        throw std::runtime_error("No country for the area \"" + area.toStdString() + "\"");
    return *name;
}

qint64 LineSections::protocolType(const Json& protocol) {
    if (!protocol.is_object() || !protocol.contains("type"))
        return 0;
    // A type that converts to no number also gives 0.
    return jsonConvert().convert<qint64>(protocol["type"]).value_or(0);
}

QList<VpnLineSection> LineSections::renamed() const {
    // Works on a copy, so m_sections keeps its old names until the caller stores the result.
    QList<VpnLineSection> sections = m_sections;
    for (VpnLineSection& section : sections) {
        try {
            section.name = areaName(section.header.area);
        } catch (const std::runtime_error&) {
            // not grouped here (set from outside): the name stays as it was
        }
    }
    return sections;
}

void LineSections::rebuild(const QList<VpnLine>& lines, qint64 t, qint64 level) {
    QList<VpnLineSection> sections;
    QList<SectionSource> sources;
    for (int i = 0; i < lines.size(); ++i) {
        const VpnLine& line = lines[i];
        // Types 0 and 1 drop lines of type 1, 2 and 4, and any other type drops types 3 and 5.
        // Type 0, and any type outside 1 to 5, stays for every protocol type.
        if (t == 0 || t == 1) {
            if (line.type == 1 || line.type == 2 || line.type == 4)
                continue;
        } else if (line.type == 3 || line.type == 5) {
            continue;
        }
        qsizetype group = -1;
        for (qsizetype g = 0; g < sections.size(); ++g) {
            if (sections[g].header.area.toUpper() == line.area.toUpper()) {
                group = g;
                break;
            }
        }
        if (group >= 0) {
            VpnLineSection& s = sections[group];
            SectionSource& source = sources[group];
            // A level-3 line may head a section only for a user level of 2 or more; lines below
            // level 3 always may.
            const bool mayHead = line.level < 3 || (line.level == 3 && level >= 2);
            // Only a strictly lower ping takes the header. With a header at 80 and a level-1 line
            // at 50, the line heads and minPing becomes 50; a tie keeps the earlier header.
            if (line.pingValue < s.minPing && mayHead) {
                s.header = line;
                s.minPing = line.pingValue;
                source.header = i;
            }
            // A level-3 header that a user below level 2 may not use is replaced by the current
            // line, whatever its ping.
            if (s.header.level == 3 && level < 2) {
                s.header = line;
                s.minPing = line.pingValue;
                source.header = i;
            }
            // A type-0 line joins an existing section only as a possible header, never as a row.
            // The line that opens a section is a row whatever its type.
            if (line.type != 0) {
                s.lines.push_back(line);
                source.lines.push_back(i);
            }
        } else {
            VpnLineSection s;
            s.minPing = line.pingValue;
            s.lines = {line};
            s.header = line;
            // May throw. sections and sources are locals moved into the members only at the end,
            // so a throw leaves the previous grouping in place.
            s.name = areaName(line.area);
            sections.push_back(std::move(s));
            sources.push_back({i, {i}});
        }
    }
    m_sources = std::move(sources);
    m_sections = std::move(sections);
}

void LineSections::carrySweepResults(const QList<VpnLine>& lines, VpnLine& selected) {
    const auto carry = [&lines](VpnLine& copy, int index) {
        // The ping is copied only when the index is in range and the entry there still has the
        // copy's id, so a reordered or shortened list leaves that copy unchanged.
        if (index >= 0 && index < lines.size() && lines[index].id == copy.id)
            copy.pingValue = lines[index].pingValue;
    };
    // Sections replaced from outside with another shape keep what they hold.
    if (m_sources.size() == m_sections.size()) {
        for (qsizetype g = 0; g < m_sections.size(); ++g) {
            VpnLineSection& s = m_sections[g];
            const SectionSource& source = m_sources[g];
            carry(s.header, source.header);
            s.minPing = s.header.pingValue;
            // Rows are carried only while their count still matches the recorded indices.
            if (source.lines.size() == s.lines.size())
                for (qsizetype k = 0; k < s.lines.size(); ++k)
                    carry(s.lines[k], source.lines[k]);
        }
    }
    // The selection is the list's entry of its id (the later one of two, as a refresh chooses).
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (lines[i].id == selected.id) {
            selected.pingValue = lines[i].pingValue;
            break;
        }
    }
}

bool LineSections::fits(const VpnLine& line, qint64 type) {
    if (type == 0 || type == 1)
        return line.type == 0 || line.type == 3 || line.type == 5;
    return line.type == 0 || line.type == 1 || line.type == 2 || line.type == 4;
}

std::optional<VpnLine> LineSections::replacementFor(const VpnLine& current, const QList<VpnLine>& lines,
                                                    qint64 type) {
    if (fits(current, type))
        return std::nullopt;
    // With no list the selection did not come from one: keep it.
    if (lines.isEmpty())
        return std::nullopt;
    // Example: current is level 2, area A and type 1, which does not fit protocol type 0. The
    // candidates are the level-2 lines of type 0, 3 or 5, and one in area A wins. Failing that,
    // the first of those candidates is taken, then the first level-2 line, then the list's first
    // line.
    QList<VpnLine> sameLevel;
    for (const VpnLine& l : lines)
        if (l.level == current.level)
            sameLevel.push_back(l);
    if (sameLevel.isEmpty())
        return lines.first();
    QList<VpnLine> fitting;
    for (const VpnLine& l : sameLevel)
        if (fits(l, type))
            fitting.push_back(l);
    if (fitting.isEmpty())
        return sameLevel.first();
    for (const VpnLine& l : fitting)
        if (l.area == current.area)
            return l;
    return fitting.first();
}
