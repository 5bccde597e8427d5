#pragma once

#include "ui/view_context.h"

#include "model/message_data.h"
#include "ui/widget/shown_refresh.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class Presenter;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class UserController;

// The message centre: the account controller's messages as cards (title, two lines of content, a
// red dot while unread), or the empty picture. A tap opens the message in an alert and marks it read;
// a message with a link (type 1) offers "Learn More", which opens the link with the session token.
class MsgPage : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kEmptyPicture = "assets/images/no_message.png";
    static constexpr quint32 kDotColor = 0xFFF44336;

    explicit MsgPage(const ViewContext& view, QWidget* parent = nullptr);
    ~MsgPage() override;

    // The link of a message with "token" set to token (replacing one the link carries; without a token
    // the name alone), every other parameter kept in its order. Nothing for a link that is not an http
    // or https address.
    static std::optional<QString> linkWithToken(const QString& url, const std::optional<QString>& token);

    // Opens the message's alert and marks it read (as a tap on its card does).
    void openMessage(const MessageItem& item);

    QScrollArea* list() const { return m_scroll; }
    QLabel* emptyPicture() const { return m_empty; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    QWidget* buildItemCell(const MessageItem& item, int index);
    void openLink(const MessageItem& item);

    Presenter& m_presenter;
    QPointer<UserController> m_user;
    QVBoxLayout* m_stack;
    QLabel* m_empty;
    QScrollArea* m_scroll;
    QWidget* m_body = nullptr;
    QList<MessageItem> m_built;
    bool m_builtOnce = false;
    ShownRefresh m_shown;
};
