/*
 * A sub-page that offers the three transport choices (Auto, UDP and TCP) as rows with radio marks.
 * The rows are built by fill on a short timer after construction, from buildChoices in the
 * language current at that moment. A row tap or a radio click hands that choice's map to the line
 * controller. refresh sets the title and checks the radio whose type matches the controller's
 * current protocol, so the marks follow the controller's updates.
 */
#include "ui/pages/protocol_page.h"

#include "controller/line_controller.h"
#include "generated/l10n/l10n.h"
#include "ui/widget/check_mark.h"
#include "ui/widget/list_row.h"
#include "ui/widget/title_bar.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Any shape other than an object holding a string at key gives an empty string.
QString textOf(const Json& map, const char* key) {
    if (!map.is_object() || !map.contains(key) || !map[key].is_string())
        return {};
    return QString::fromStdString(map[key].get<std::string>());
}

// Builds one choice as the map stored by the line controller, with its type number and three
// texts.
Json choice(qint64 type, const QString& title, const QString& desc, const QString& subTitle) {
    Json map = Json::object();
    map["type"] = type;
    map["title"] = title.toStdString();
    map["desc"] = desc.toStdString();
    map["subTitle"] = subTitle.toStdString();
    return map;
}
} // namespace

ProtocolPage::ProtocolPage(const ViewContext& view, QWidget* parent)
    : SubPage(view, parent)
    , m_line(view.line) {
    setObjectName(QStringLiteral("protocolPage"));
    // Rows are inserted above this trailing stretch, which keeps them at the top.
    column()->addStretch();
    if (m_line)
        connect(m_line, &BaseController::updated, this, &ProtocolPage::requestRefresh);
    // The texts are those of the language current when the list is filled, not later ones.
    setStarted(false);
    // The timer is bound to the page, so a page destroyed within kFillDelayMs never fills.
    QTimer::singleShot(kFillDelayMs, this, &ProtocolPage::fill);
    // Before fill there are no radios yet, so this first refresh only sets the title.
    requestRefresh();
}

QList<Json> ProtocolPage::buildChoices() {
    const S s = S::current();
    return {
        choice(0, s.auto_(), s.veskvpnWillSelectProtocolThatIsMostAppropriateForYour(),
               QStringLiteral("( ") + s.currents() + L10n::labelSeparator() + QStringLiteral("UDP )")),
        choice(1, QStringLiteral("UDP"), s.simpleAndFastmaybeUnstableUnderCertainNetworkConditions(),
               QStringLiteral("( ") + s.recommended() + QStringLiteral(" )")),
        choice(2, QStringLiteral("TCP"), s.theBalanceOfSpeedAndStabilityuniversalForAllNetworks(), QString()),
    };
}

void ProtocolPage::fill() {
    m_protocolList = buildChoices();
    for (const Json& map : std::as_const(m_protocolList)) {
        auto* row = new ListRow;
        // Names become protocol_0, protocol_1 and protocol_2, taken from each choice's type.
        row->setObjectName(QStringLiteral("protocol_%1").arg(LineSections::protocolType(map)));
        row->setChevronVisible(false);
        row->setTitleStyle(MyTextStyle::semiBold(0xFF000000, 15));
        row->setTitle(textOf(map, "title"));
        row->setTitleNote(textOf(map, "subTitle"));
        row->setCaption(textOf(map, "desc"));
        MyTextStyle::regular(0xFFB0B0B0, 12).applyTo(row->captionLabel());
        auto* radio = new CheckMark(CheckMark::Style::Radio);
        radio->setObjectName(row->objectName() + QStringLiteral("Radio"));
        row->setTrailing(radio);
        // Both handlers capture their own copy of the map, so each still points to its choice
        // after m_protocolList is replaced.
        connect(row, &ListRow::tapped, this, [this, map] { choose(map); });
        connect(radio, &QAbstractButton::clicked, this, [this, map] { choose(map); });
        // Inserted just before the last layout item, which is the stretch.
        column()->insertWidget(column()->count() - 1, row);
        m_rows << row;
        m_radios << radio;
    }
    setStarted(true);
    // Now that the radios exist, the current protocol gets its check mark.
    requestRefresh();
}

void ProtocolPage::choose(const Json& choice) {
    // Without a controller the choice is ignored.
    if (m_line)
        m_line->setProtocol(choice); // stored whole and saved; the chosen line is checked again
}

void ProtocolPage::refresh() {
    titleBar()->setTitle(S::current().protocol());
    // With no controller, type 0 (Auto) is treated as current.
    const qint64 current = m_line ? LineSections::protocolType(m_line->protocol()) : 0;
    // The radios and m_protocolList share indexes, because fill appends to both in the same order.
    for (int i = 0; i < m_radios.size(); ++i)
        m_radios[i]->setChecked(LineSections::protocolType(m_protocolList[i]) == current);
}
