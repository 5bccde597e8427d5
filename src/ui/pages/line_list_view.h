#pragma once

#include "bean/vpn_line_section.h"

#include <QHash>
#include <QPointer>
#include <QScrollArea>

class LineController;
class Scale;

// The home page's line list: a header for each area section and, under an open one, its lines.
// Rebuilt from the line controller only when what it shows has changed; a tap chooses a line.
class LineListView : public QScrollArea {
    Q_OBJECT
public:
    LineListView(LineController* line, const Scale& scale, QWidget* parent = nullptr);

    // Rebuilds when the sections, the selection, the user's level or a latency differ from the last
    // build, or after invalidate().
    void refresh();
    // The next refresh rebuilds (language, scale or direction changed).
    void invalidate() { m_built = false; }
    bool built() const { return m_built; }
    int rebuildCount() const { return m_rebuilds; }

    // 5 (fast) down to 1 (slow or unmeasured); -1 for 0 ms or less.
    static int signalLevel(qint64 pingMs);
    static bool showsLock(const VpnLine& line);

private:
    void rebuild();
    QHash<qint64, qint64> currentPings() const;
    QWidget* buildHeader(int index, const VpnLineSection& section);
    QWidget* buildItemCell(const VpnLine& line);
    void toggleSection(int index);

    QPointer<LineController> m_line;
    const Scale& m_scale;
    // What the list was last built from; traffic updates alone leave it as it is.
    QList<VpnLineSection> m_builtSections;
    // The sweep writes latencies into the controller's lines, not into the sections' copies: rows
    // show these, by line id.
    QHash<qint64, qint64> m_builtPings;
    VpnLine m_builtSelect;
    qint64 m_builtLevel = -1;
    bool m_built = false;
    int m_rebuilds = 0;
};
