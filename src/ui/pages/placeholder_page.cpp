/*
 * Builds the widget for a tab page key. Login, setting, account, msg and share get their own
 * pages; any other key gets a PlaceholderPage showing the page name in the current language. The
 * placeholder keeps a title function rather than a fixed string, so retranslate can fetch the name
 * again when the language changes.
 */
#include "ui/pages/placeholder_page.h"

#include "generated/l10n/l10n.h"
#include "ui/pages/account_navigator.h"
#include "ui/pages/login_navigator.h"
#include "ui/pages/msg_page.h"
#include "ui/pages/setting_navigator.h"
#include "ui/pages/share_page.h"
#include "ui/scale.h"
#include "ui/style/text_style.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(const QString& key, TitleFn title, const Scale& scale, QWidget* parent)
    : QWidget(parent)
    , m_title(std::move(title))
    , m_label(new QLabel(this)) {
    setObjectName(key);
    auto* layout = new QVBoxLayout(this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setObjectName(QStringLiteral("pageTitle"));
    // The font size is scaled once, here, from the scale given at construction.
    MyTextStyle::semiBold(0xFF212121, scale.sp(36)).applyTo(m_label);
    layout->addWidget(m_label);
    // The first text goes through the same path as later language changes.
    retranslate();
}

void PlaceholderPage::retranslate() {
    // An empty title function leaves the label blank.
    m_label->setText(m_title ? m_title() : QString());
}

QString tabPageTitle(const QString& key) {
    const S s = S::current();
    if (key == QLatin1String("home"))
        return s.home();
    if (key == QLatin1String("setting"))
        return s.settings();
    if (key == QLatin1String("account"))
        return s.myAccount();
    if (key == QLatin1String("share"))
        return s.referFriendsEarn();
    if (key == QLatin1String("login"))
        return s.signIn();
    if (key == QLatin1String("msg"))
        return s.messageCenter();
    // An unknown key is shown as the key itself.
    return key;
}

QWidget* createTabPage(const QString& key, const ViewContext& view, QWidget* parent) {
    if (key == QLatin1String("login"))
        return new LoginNavigator(view, parent);
    if (key == QLatin1String("setting"))
        return new SettingNavigator(view, parent);
    if (key == QLatin1String("account"))
        return new AccountNavigator(view, parent);
    if (key == QLatin1String("msg"))
        return new MsgPage(view, parent);
    if (key == QLatin1String("share"))
        return new SharePage(view, parent);
    // "home" and any unknown key end up here. The key is captured by value, so each retranslate
    // looks the name up again in the new language.
    return new PlaceholderPage(
        key, [key] { return tabPageTitle(key); }, *view.scale, parent);
}
