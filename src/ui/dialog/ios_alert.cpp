/*
 * Builds an alert card in the iOS look and opens it in a route that is not dismissible. showAlert
 * builds the card, fixes its width so the wrapped labels set its height, wraps it in a DialogRoute
 * and points Escape at one of its buttons. The constructor puts the title and message above
 * buttons split by hairlines, and picks a row or a stack from the button count and the label
 * widths. Every button click goes to tapped(), which acts only once: it closes the route, emits
 * closed(index), then runs that action's callback.
 */
#include "ui/dialog/ios_alert.h"

#include "ui/dialog/dialog_route.h"
#include "ui/style/text_style.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
// The left and right inset of the title and message, which share one inner column.
constexpr int kTextPadding = 16;

// A one-pixel separator. A vertical one has a fixed width and sits between side-by-side buttons; a
// horizontal one has a fixed height and sits above a button. HexArgb keeps the colour's alpha, so
// the style sheet gets the translucent grey and not an opaque one.
QFrame* hairline(bool vertical, QWidget* parent) {
    auto* line = new QFrame(parent);
    if (vertical)
        line->setFixedWidth(1);
    else
        line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;")
                            .arg(QColor::fromRgba(IosAlert::kHairlineColor).name(QColor::HexArgb)));
    return line;
}

// index is used only to name a button whose action has no objectName; the third action, for
// example, becomes "alertButton2".
QPushButton* actionButton(const IosAlert::Action& action, int index, QWidget* parent) {
    auto* button = new QPushButton(action.label, parent);
    button->setObjectName(action.objectName.isEmpty() ? QStringLiteral("alertButton%1").arg(index)
                                                      : action.objectName);
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    button->setMinimumHeight(IosAlert::kButtonHeight);
    // Only the action marked default answers Enter, whichever button has the focus.
    button->setAutoDefault(false);
    button->setDefault(action.isDefault);
    // The default action is drawn at weight 600 and the others at 400. A press lays a faint
    // translucent black over the button.
    button->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: none;"
                                         " padding: 0 8px; font-size: 17px; font-weight: %2; }"
                                         "QPushButton:pressed { background: rgba(0, 0, 0, 20); }")
                              .arg(QColor::fromRgba(IosAlert::kActionColor).name())
                              .arg(action.isDefault ? 600 : 400));
    return button;
}
} // namespace

// The "QPlatformTheme" context looks the text up in Qt's own catalog; without a translation,
// translate returns the source text "OK".
QString IosAlert::toolkitOk() {
    return QCoreApplication::translate("QPlatformTheme", "OK");
}

QString IosAlert::toolkitCancel() {
    const QString text = QCoreApplication::translate("QPlatformTheme", "Cancel");
    if (text.isEmpty())
        return text;
    // Only the case changes: a catalog text "CANCEL" becomes "Cancel". An empty translation is
    // returned as it is.
    return text.left(1).toUpper() + text.mid(1).toLower();
}

IosAlert* IosAlert::showAlert(QWidget* context, const QString& title, const QString& message,
                              std::vector<Action> actions) {
    auto* alert = new IosAlert(title, message, std::move(actions));
    // Runs before the route exists, because the route centres its content at its size hint, and
    // only fitWidth makes that hint include the wrapped height.
    alert->fitWidth(kWidth);
    auto* route = new DialogRoute(context, alert, false);
    // Escape is the alert's own cancel: the first button that is not the default one, or the only one.
    int cancel = -1;
    // Stops at the first match. [Cancel, OK*] gives 0; a lone [OK*] gives 0 because the size is 1;
    // [A*, B*] gives -1, and Escape then does nothing (* marks the default action).
    for (size_t i = 0; i < alert->m_actions.size() && cancel < 0; ++i)
        if (!alert->m_actions[i].isDefault || alert->m_actions.size() == 1)
            cancel = static_cast<int>(i);
    if (cancel >= 0)
        route->setEscapeAction([alert, cancel] { alert->tapped(cancel); });
    // The result of openRoute is not checked; the alert is returned even if the route waits or
    // fails to show.
    route->openRoute();
    return alert;
}

IosAlert::IosAlert(const QString& title, const QString& message, std::vector<Action> actions, QWidget* parent)
    : RouteCard(QColor::fromRgba(kCardColor), kRadius, parent)
    , m_actions(std::move(actions)) {
    setObjectName(QStringLiteral("iosAlert"));
    setFixedWidth(kWidth);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(kTextPadding, 19, kTextPadding, 19);
    texts->setSpacing(4);
    m_title = new QLabel(title, this);
    m_title->setObjectName(QStringLiteral("alertTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignCenter);
    // An empty title or message is hidden, so it takes no room in the text column.
    m_title->setVisible(!title.isEmpty());
    MyTextStyle::semiBold(kTextColor, 17).applyTo(m_title);
    m_message = new QLabel(message, this);
    m_message->setObjectName(QStringLiteral("alertMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setVisible(!message.isEmpty());
    MyTextStyle::regular(kTextColor, 13).applyTo(m_message);
    texts->addWidget(m_title);
    texts->addWidget(m_message);
    column->addLayout(texts);

    for (size_t i = 0; i < m_actions.size(); ++i)
        m_buttons.push_back(actionButton(m_actions[i], static_cast<int>(i), this));
    // Side by side while every label fits its half; stacked otherwise (as the look does).
    const int half = kWidth / 2;
    // More than two buttons always stack. Two buttons stack when either one's size hint is wider
    // than 135 px, half of the 270 px card.
    m_stacked = m_buttons.size() > 2;
    for (QPushButton* button : m_buttons)
        m_stacked = m_stacked || button->sizeHint().width() > half;

    // Built without a parent. In stacked mode nothing is added to it, so it is deleted by hand;
    // otherwise the column takes it over.
    QBoxLayout* row = new QBoxLayout(m_stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        // Stacked: a hairline above every button. Side by side: one hairline above the whole row,
        // added on the first pass.
        if (m_stacked || i == 0)
            column->addWidget(hairline(false, this));
        if (m_stacked) {
            column->addWidget(m_buttons[i]);
            continue;
        }
        // A vertical hairline goes before every button but the first, so there is one between each
        // pair.
        if (i > 0)
            row->addWidget(hairline(true, this));
        // The stretch factor 1 gives each row button an equal share of the width.
        row->addWidget(m_buttons[i], 1);
    }
    if (m_stacked)
        delete row;
    else
        column->addLayout(row);

    for (size_t i = 0; i < m_buttons.size(); ++i)
        connect(m_buttons[i], &QPushButton::clicked, this, [this, i] { tapped(static_cast<int>(i)); });
}

void IosAlert::tapped(int index) {
    // Guards against a second run, such as Escape after a click or a quick double click.
    if (m_done)
        return;
    m_done = true;
    // Copied out before dismiss() schedules the route's deletion, so the callback runs from a
    // local. The order is close, signal, then action.
    auto then = m_actions[static_cast<size_t>(index)].onTap;
    dismiss();
    Q_EMIT closed(index);
    if (then)
        then();
}
