/*
 * Shows the account controller's messages as cards in a scroll area, or a centred picture when
 * there are none. refresh runs when the controller reports an update and again on show when
 * m_shown reports a skipped refresh; it rebuilds the whole card column only when the list differs
 * from the last one built. A tap on a card is deferred one loop turn and resolved by the card's
 * position in the controller's current list. openMessage shows an alert and marks the message
 * read. Type 1 messages offer a second button that runs the link through linkWithToken, which
 * accepts only http and https addresses, before the presenter opens it.
 */
#include "ui/pages/msg_page.h"

#include "common/global_data.h"
#include "controller/presenter.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "ui/dialog/ios_alert.h"
#include "ui/style/text_style.h"
#include "ui/widget/elided_label.h"
#include "ui/widget/page_scroll_area.h"
#include "ui/widget/picture.h"
#include "ui/widget/rounded_card.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcMsgPage, "vesk.ui.account")

namespace {
constexpr int kCardRadius = 8;
constexpr int kDotSize = 8;
constexpr quint32 kPageColor = 0xFFF5F6F8;
constexpr quint32 kTitleColor = 0xDE000000;
constexpr quint32 kContentColor = 0x8A000000;

// One message: a white rounded card, the unread dot in its trailing top corner; a release inside it
// opens the message (on the next loop turn: opening may rebuild the list this card belongs to).
class MessageCard : public RoundedCard {
public:
    // onTap may be empty; a release then does nothing but is still accepted.
    MessageCard(bool unread, std::function<void()> onTap, QWidget* parent = nullptr)
        : RoundedCard(Qt::white, kCardRadius, parent)
        , m_unread(unread)
        , m_onTap(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
    }
    bool unread() const { return m_unread; }

protected:
    // A light tint while the pointer is over the card; leaving restores white.
    void enterEvent(QEnterEvent*) override { setColor(QColor(0xFFFAFAFA)); }
    void leaveEvent(QEvent*) override { setColor(Qt::white); }
    void paintEvent(QPaintEvent* event) override {
        RoundedCard::paintEvent(event);
        if (!m_unread)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(MsgPage::kDotColor));
        const int inset = 8;
        // The dot follows the layout direction. Left to right with width 300 it is drawn at x =
        // 300 - 8 - 8 = 284; right to left it sits at x = 8.
        const int x = isRightToLeft() ? inset : width() - inset - kDotSize;
        p.drawEllipse(QRect(x, inset, kDotSize, kDotSize));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A release outside the card does not tap, so pressing and dragging off cancels. Because
        // the card is the timer's context, a card deleted by a rebuild before the timer fires
        // never runs onTap.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
            QTimer::singleShot(0, this, m_onTap);
        // Accepted in every case, so the release never reaches the parent widgets.
        event->accept();
    }

private:
    bool m_unread;
    std::function<void()> m_onTap;
};
} // namespace

// Binds view.presenter as a reference, so the context must carry a presenter.
MsgPage::MsgPage(const ViewContext& view, QWidget* parent)
    : QWidget(parent)
    , m_presenter(*view.presenter)
    , m_user(view.user) {
    setObjectName(QStringLiteral("msg"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgba(kPageColor));
    setPalette(pal);

    // Empty state or list, one at a time; not a stacked layout: a scroll area resized while hidden
    // keeps a bar it no longer needs.
    m_stack = new QVBoxLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_empty = new QLabel(this);
    m_empty->setObjectName(QStringLiteral("msgEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(m_empty, 1);

    m_scroll = new PageScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("msgList"));
    // Without its own fill, the viewport lets the page colour show between the cards.
    m_scroll->viewport()->setAutoFillBackground(false);
    m_stack->addWidget(m_scroll, 1);
    m_scroll->hide();

    // With no controller the page only ever shows the empty state.
    if (m_user)
        connect(m_user, &BaseController::updated, this, &MsgPage::refresh);
    refresh();
}

MsgPage::~MsgPage() = default;

void MsgPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_shown.pending())
        refresh();
}

void MsgPage::refresh() {
    // Skipped while m_shown says a refresh is not due; showEvent retries when one is pending.
    if (!m_shown.due(this, m_builtOnce))
        return;
    const QList<MessageItem> list = m_user ? m_user->messageList() : QList<MessageItem>();
    // An unchanged list keeps the existing cards untouched. The first pass always builds, even for
    // an empty list, so the empty picture is set at least once.
    if (m_builtOnce && list == m_built)
        return;
    m_builtOnce = true;
    m_built = list;

    if (list.isEmpty()) {
        // The picture is requested at the widget's device pixel ratio, so it stays sharp on
        // high-density screens.
        const QPixmap pm = assetPicture(QString::fromLatin1(kEmptyPicture), 160, devicePixelRatioF());
        m_empty->setPixmap(pm);
        m_scroll->hide();
        m_empty->show();
        return;
    }
    // Each change builds a fresh column of cards rather than patching the old ones.
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("msgBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    // The position in the list is passed on, because a tap is resolved through it.
    for (int i = 0; i < list.size(); ++i)
        column->addWidget(buildItemCell(list[i], i));
    // The trailing stretch keeps a short list at the top instead of spreading the cards out.
    column->addStretch();
    m_empty->hide();
    m_scroll->show();
    m_scroll->setWidget(body); // deletes the old body
    m_body = body;
}

QWidget* MsgPage::buildItemCell(const MessageItem& item, int index) {
    // Tapped by position, read from the list at that moment: a rebuild between press and release
    // must not open a message that is gone.
    auto* card = new MessageCard(item.isRead.has_value() && !*item.isRead, [this, index] {
        // If the list has shrunk since the card was built, the tap is dropped. For example, a card
        // built at index 2 does nothing once the list holds two messages.
        if (m_user && index < m_user->messageList().size())
            openMessage(m_user->messageList()[index]);
    });
    card->setObjectName(QStringLiteral("msgCard"));
    // These properties let each card be found or styled by position and read state.
    card->setProperty("msgIndex", index);
    card->setProperty("unread", card->unread());
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 12, 24, 12);
    column->setSpacing(6);
    auto* title = new ElidedLabel(1, card);
    title->setObjectName(QStringLiteral("msgTitle"));
    // A missing title or content shows as empty text.
    title->setText(item.title.value_or(QString()));
    MyTextStyle::medium(kTitleColor, 15).applyTo(title);
    auto* content = new ElidedLabel(2, card);
    content->setObjectName(QStringLiteral("msgContent"));
    content->setText(item.content.value_or(QString()));
    MyTextStyle::regular(kContentColor, 13).applyTo(content);
    column->addWidget(title);
    column->addWidget(content);
    return card;
}

void MsgPage::openMessage(const MessageItem& item) {
    const QString title = item.title.value_or(QString());
    const QString content = item.content.value_or(QString());
    // A missing type counts as 0, which gets the single OK button.
    if (item.type.value_or(0) == 1) {
        // The button keeps its own copy, because item may refer into a list that a later update
        // replaces.
        const MessageItem copy = item;
        // The guarded pointer turns a button pressed after the page is gone into a no-op.
        QPointer<MsgPage> self(this);
        IosAlert::showAlert(this, title, content,
                            {{IosAlert::toolkitCancel(), {}, false, QStringLiteral("alertCancel")},
                             {S::current().learnMore(),
                              [self, copy] {
                                  if (self)
                                      self->openLink(copy);
                              },
                              true, QStringLiteral("alertLearnMore")}});
    } else {
        // The OK button carries no action of its own.
        IosAlert::showAlert(this, title, content,
                            {{IosAlert::toolkitOk(), {}, true, QStringLiteral("alertOk")}});
    }
    // Marked at once, whatever the alert's answer.
    if (m_user)
        m_user->read(item.id.value_or(0));
}

// The token comes from the global app data at the moment of the tap.
void MsgPage::openLink(const MessageItem& item) {
    const std::optional<QString> link =
        linkWithToken(item.url.value_or(QString()), GlobalData::appData().token);
    // Invalid or non-web links are only logged; nothing opens.
    if (!link) {
        qCInfo(lcMsgPage) << "message" << item.id.value_or(0) << "has no link that can be opened";
        return;
    }
    m_presenter.openUrl(*link);
}

std::optional<QString> MsgPage::linkWithToken(const QString& url, const std::optional<QString>& token) {
    // Surrounding spaces are dropped, and strict parsing rejects malformed addresses.
    const QUrl parsed(url.trimmed(), QUrl::StrictMode);
    // Only web addresses: a backend text must not start other programs through other schemes.
    const QString scheme = parsed.scheme().toLower();
    // A host is required as well, so an address such as "http:foo" is also refused.
    if (!parsed.isValid() || parsed.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;

    // One value per name, in the order the names first appear; a later value of a name wins.
    QList<QPair<QString, QString>> items;
    // Kept alongside items so that a bare "a" and an empty "a=" are rebuilt as they came.
    QList<bool> hasValue;
    // The query is read fully encoded, so an encoded ampersand or equals sign stays inside its
    // part and is not split on.
    const QString raw = parsed.query(QUrl::FullyEncoded);
    // Empty parts such as those in "a&&b" are dropped.
    for (const QString& part : raw.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? part : part.left(eq);
        const QString value = eq < 0 ? QString() : part.mid(eq + 1);
        // Names are compared as they appear in the encoded query, so "a" and "%61" count as
        // different names here.
        qsizetype at = -1;
        for (qsizetype i = 0; i < items.size(); ++i)
            if (items[i].first == name)
                at = i;
        if (at < 0) {
            items.append({name, value});
            hasValue.append(eq >= 0);
        } else {
            items[at].second = value;
            hasValue[at] = eq >= 0;
        }
    }
    const QString tokenName = QStringLiteral("token");
    // The token is percent-encoded before insertion. With no token the value is empty and hasValue
    // is false, so only the bare name "token" remains.
    const QString tokenValue = token ? QString::fromLatin1(QUrl::toPercentEncoding(*token)) : QString();
    bool replaced = false;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Names are compared decoded, so an encoded spelling of "token" is replaced too; every
        // matching entry takes the new value.
        if (QUrl::fromPercentEncoding(items[i].first.toUtf8()) == tokenName) {
            items[i].second = tokenValue;
            hasValue[i] = token.has_value();
            replaced = true;
        }
    }
    // Without an existing token parameter, one is added at the end.
    if (!replaced) {
        items.append({tokenName, tokenValue});
        hasValue.append(token.has_value());
    }
    QStringList parts;
    for (qsizetype i = 0; i < items.size(); ++i)
        parts << (hasValue[i] ? items[i].first + QLatin1Char('=') + items[i].second : items[i].first);
    QUrl rebuilt = parsed;
    rebuilt.setQuery(parts.join(QLatin1Char('&')), QUrl::StrictMode);
    return rebuilt.toString(QUrl::FullyEncoded);
}
