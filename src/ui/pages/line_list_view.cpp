/*
 * Builds the line list as a scroll area whose body widget is thrown away and rebuilt whole from
 * the line controller's sections. refresh compares a snapshot of the sections, the selected line,
 * the user's level and every line's latency with the controller, and calls rebuild only when one
 * of them differs. rebuild stores the new snapshot first, because the header and row builders read
 * the chosen line and latencies from it rather than from the controller. A tap on a header or row
 * passes that VpnLine to selectVpnLine. The expander flips a section's expand flag through
 * setSectionList, and the scroll position is carried across each rebuild.
 */
#include "ui/pages/line_list_view.h"

#include "common/global_data.h"
#include "controller/line_controller.h"
#include "ui/scale.h"
#include "ui/style/text_style.h"
#include "ui/widget/drawn.h"
#include "ui/widget/picture.h"
#include "ui/widget/plain_label.h"
#include "ui/widget/tappable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace {
// Turned into a colour with QColor::fromRgba; used for the chosen header's name and the chosen
// row's radio.
constexpr quint32 kChosenGreen = 0xFF25CE64; // the connect button's green
const QColor kGreen(0x4C, 0xAF, 0x50);
const QColor kRed(0xF4, 0x43, 0x36, 128);
const QColor kOrange(0xFF, 0x98, 0x00, 128);
const QColor kGrey(0, 0, 0, 51);

// The area's flag, or null when there is no flag for it (nor for "auto" and no area).
QWidget* flagBox(const QString& area) {
    // An empty asset path means there is no flag; callers test for null and add nothing, so the
    // name moves to the row's start.
    const QString asset = Picture::flagAsset(area);
    if (asset.isEmpty())
        return nullptr;
    auto* flag = new PictureBox(asset, QSize(20, 16));
    flag->setObjectName(QStringLiteral("flag"));
    flag->setCover(true, 2);
    flag->setOutline(QColor(0, 0, 0, 48)); // white flags (Japan, Singapore) on white rows
    return flag;
}

QWidget* lockBox() {
    auto* lock = new PictureBox(QStringLiteral("assets/images/icon_lock.png"), QSize(14, 14));
    lock->setObjectName(QStringLiteral("lock"));
    return lock;
}

// The colour of bar 1..5 for a level from signalLevel. Level 3 gives green for bars 1-3 and grey
// for 4-5. Level 1 gives a red bar 1 and the rest grey. Level -1 gives a red bar 1 and the rest
// orange. Levels 2 to 5 never show red.
QColor barColor(int level, int bar) {
    if (level >= 2 && level >= bar)
        return kGreen;
    if (bar == 1)
        return kRed;
    return level < 0 ? kOrange : kGrey;
}

// Five bars, each 2 px wide at a 3 px step, standing on the bottom edge with heights 2+2k, so 4,
// 6, 8, 10 and 12 px. Antialiasing is off so the thin bars keep hard edges.
QWidget* buildSigView(int level) {
    auto* box = new PaintBox(QSize(30, 12), [level](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        for (int k = 1; k <= 5; ++k) {
            const int h = 2 + 2 * k;
            p.setBrush(barColor(level, k));
            p.drawRect(QRectF(r.left() + (k - 1) * 3, r.bottom() + 1 - h, 2, h));
        }
    });
    box->setObjectName(QStringLiteral("signalBars"));
    box->setProperty("level", level);
    return box;
}

// Same fixed size as the signal bars, so rows without bars keep the radio column aligned with the
// rows that have them.
QWidget* emptyBars() {
    auto* gap = new QWidget;
    gap->setFixedSize(30, 12);
    gap->setObjectName(QStringLiteral("noSignal"));
    return gap;
}

// An outline circle inset 1 px with a 1.5 px pen, plus a filled centre dot of radius 4, both in
// the one colour; only the colour tells chosen from not.
QWidget* buildRadio(const QColor& color) {
    return new PaintBox(QSize(18, 18), [color](QPainter& p, const QRectF& r) {
        p.setPen(QPen(color, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(r.center(), 4, 4);
    });
}

// The name with its lock (or a gap) and, under it, the description when there is one.
QVBoxLayout* nameBlock(QLabel* name, bool lock, const QString& desc, const TextStyle& descStyle) {
    // When there is no lock, a 6 px spacing keeps the gap after the name. The description label
    // takes the name's parent, the row, because this layout is not yet set on any widget.
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(6);
    nameRow->addWidget(name);
    if (lock)
        nameRow->addWidget(lockBox());
    else
        nameRow->addSpacing(6);
    nameRow->addStretch();
    texts->addLayout(nameRow);
    if (!desc.isEmpty()) {
        QLabel* label = plainLabel(name->parentWidget());
        label->setText(desc);
        descStyle.applyTo(label);
        texts->addWidget(label, 0, Qt::AlignLeading);
    }
    return texts;
}

// Scales only the alpha. For example, opaque black at 0.7 ends with alpha about 0.7, which gives
// the header's description its lighter tone.
QColor faded(QColor c, double opacity) {
    c.setAlphaF(float(c.alphaF() * opacity));
    return c;
}
} // namespace

// The viewport is painted white; the body built in rebuild does not fill its own background, so
// this white shows between and below the rows.
LineListView::LineListView(LineController* line, const Scale& scale, QWidget* parent)
    : QScrollArea(parent)
    , m_line(line)
    , m_scale(scale) {
    setObjectName(QStringLiteral("lineList"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    viewport()->setPalette(white);
    viewport()->setAutoFillBackground(true);
}

// m_line is a QPointer, so once the controller is destroyed refresh does nothing. currentPings is
// rebuilt from every line on each call to compare the latencies; if nothing differs, the widgets
// stay as they are.
void LineListView::refresh() {
    if (!m_line)
        return;
    const qint64 level = GlobalData::appData().userData.level;
    if (!m_built || m_builtSections != m_line->sectionList() || !(m_builtSelect == m_line->selectLine()) ||
        m_builtLevel != level || m_builtPings != currentPings())
        rebuild();
}

// Thresholds in ms: 120 gives 5, 180 gives 4, 300 gives 3, 400 gives 2, and 500 or more gives 1.
// Zero and negative values give -1, which barColor draws as a red first bar and orange others.
int LineListView::signalLevel(qint64 p) {
    if (p <= 0)
        return -1;
    if (p < 150)
        return 5;
    if (p < 250)
        return 4;
    if (p < 350)
        return 3;
    if (p < 500)
        return 2;
    return 1;
}

// Only level-3 lines get a lock, and only while the user's level is below 2.
bool LineListView::showsLock(const VpnLine& line) {
    return line.level == 3 && GlobalData::appData().userData.level < 2;
}

// Keyed by line id; if two lines share an id, QHash::insert keeps the later one's latency.
QHash<qint64, qint64> LineListView::currentPings() const {
    QHash<qint64, qint64> pings;
    for (const VpnLine& l : m_line->list())
        pings.insert(l.id, l.pingValue);
    return pings;
}

// The snapshot is stored before any widget is built, because buildHeader and buildItemCell read
// m_builtSelect and m_builtPings. Storing it also makes the next refresh a no-op until the
// controller changes again.
void LineListView::rebuild() {
    m_builtSections = m_line->sectionList();
    m_builtPings = currentPings();
    m_builtSelect = m_line->selectLine();
    m_builtLevel = GlobalData::appData().userData.level;
    m_built = true;
    ++m_rebuilds;

    // Read before setWidget swaps the body, then written back, so a rebuild does not jump the list
    // to the top; QScrollBar clamps the value to the new range.
    const int scroll = verticalScrollBar()->value();
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("lineListBody"));
    body->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // A collapsed section adds only its header; its lines are skipped entirely.
    for (int i = 0; i < m_builtSections.size(); ++i) {
        const VpnLineSection& section = m_builtSections.at(i);
        column->addWidget(buildHeader(i, section));
        if (section.expand)
            for (const VpnLine& line : section.lines)
                column->addWidget(buildItemCell(line));
    }
    // The trailing stretch keeps the rows packed at the top when they are shorter than the
    // viewport.
    column->addStretch();
    setWidget(body); // deletes the previous body
    verticalScrollBar()->setValue(scroll);
}

QWidget* LineListView::buildHeader(int index, const VpnLineSection& section) {
    // Copied by value into the tap lambda, so the tap still selects this header after
    // m_builtSections is replaced by a later rebuild.
    const VpnLine header = section.header;
    auto* row = new Tappable(this, [this, header] {
        if (m_line)
            m_line->selectVpnLine(header);
    });
    row->setObjectName(QStringLiteral("sectionHeader"));
    row->setProperty("section", index);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(m_scale.px(30), m_scale.px(10), m_scale.px(30), m_scale.px(10));
    layout->setSpacing(8);
    if (QWidget* flag = flagBox(header.area))
        layout->addWidget(flag);

    // A header counts as chosen when the selected line's area equals its own, so the whole area is
    // highlighted whichever of its lines is selected.
    const bool chosen = m_builtSelect.area == header.area;
    const QColor hue = chosen ? QColor::fromRgba(kChosenGreen) : QColor(0, 0, 0);
    QLabel* name = plainLabel(row);
    name->setObjectName(QStringLiteral("sectionName"));
    name->setText(section.name);
    MyTextStyle::semiBold(chosen ? hue.rgba() : 0x8A000000, TextSize::kEmphasis).applyTo(name);
    QVBoxLayout* texts = nameBlock(name, showsLock(header), header.desc,
                                   MyTextStyle::regular(faded(hue, 0.7).rgba(), TextSize::kSmall));
    layout->addLayout(texts, 1);

    // Sections with fewer than two lines get no expander.
    if (section.lines.size() >= 2) {
        const bool open = section.expand;
        auto* expander = new PictureButton(open ? QStringLiteral("assets/images/icon_expand_yes.svg")
                                                : QStringLiteral("assets/images/icon_expand_no.svg"),
                                           QSize(24, 24), row);
        expander->setObjectName(QStringLiteral("expander"));
        expander->setProperty("expanded", open);
        // toggleSection ends in a rebuild whose setWidget deletes the body holding this button.
        // Posting it to the event loop lets the clicked signal finish before the button goes away.
        connect(expander, &QAbstractButton::clicked, this,
                [this, index] { QTimer::singleShot(0, this, [this, index] { toggleSection(index); }); });
        layout->addWidget(expander);
    }
    // A header with a negative id gets a blank of the bars' size; otherwise the bars show the
    // section's minPing.
    layout->addWidget(header.id < 0 ? emptyBars() : buildSigView(signalLevel(section.minPing)));
    return row;
}

QWidget* LineListView::buildItemCell(const VpnLine& line) {
    // The line is captured by value for the same reason as the header: the tap must not depend on
    // the snapshot that existed when the row was built.
    auto* row = new Tappable(this, [this, line] {
        if (m_line)
            m_line->selectVpnLine(line);
    });
    row->setObjectName(QStringLiteral("lineRow"));
    row->setProperty("lineId", line.id);
    row->setAutoFillBackground(true);
    QPalette palette = row->palette();
    palette.setColor(QPalette::Window, QColor(0xFFF5F6F8));
    row->setPalette(palette);
    auto* layout = new QHBoxLayout(row);
    // Layout margins are not mirrored by the toolkit: the indent goes on the reading side.
    const int indent = m_scale.px(50), end = m_scale.px(30);
    layout->setContentsMargins(isRightToLeft() ? end : indent, m_scale.px(8), isRightToLeft() ? indent : end,
                               m_scale.px(8));
    layout->setSpacing(8);
    // A line whose area is "auto" shows the fixed "Auto Select" name instead of its own name.
    const bool isAuto = line.area == QLatin1String("auto");
    if (QWidget* flag = flagBox(line.area))
        layout->addWidget(flag);
    QLabel* name = plainLabel(row);
    name->setObjectName(QStringLiteral("lineName"));
    name->setText(isAuto ? QStringLiteral("Auto Select") : line.name);
    MyTextStyle::medium(0xDE000000, TextSize::kBody).applyTo(name);
    QVBoxLayout* texts =
        nameBlock(name, showsLock(line), line.desc, MyTextStyle::regular(0x80000000, TextSize::kSmall));
    layout->addLayout(texts, 1);
    // The latency comes from the snapshot by id; a line missing from it falls back to its own
    // pingValue.
    const qint64 ping = m_builtPings.value(line.id, line.pingValue);
    layout->addWidget(line.id < 0 ? emptyBars() : buildSigView(signalLevel(ping)));
    // Rows are matched to the selection by id, unlike headers, which match by area.
    const bool chosen = line.id == m_builtSelect.id;
    QWidget* radio = buildRadio(chosen ? QColor::fromRgba(kChosenGreen) : kGrey);
    radio->setObjectName(chosen ? QStringLiteral("radioOn") : QStringLiteral("radioOff"));
    layout->addWidget(radio);
    return row;
}

// The index was captured when the header was built, so it is checked against the controller's
// current list before use. The controller's list is copied, changed and handed back whole.
void LineListView::toggleSection(int index) {
    if (!m_line)
        return;
    QList<VpnLineSection> sections = m_line->sectionList();
    if (index < 0 || index >= sections.size())
        return;
    sections[index].expand = !sections[index].expand;
    m_line->setSectionList(std::move(sections)); // notifies the views, so the list rebuilds
}
