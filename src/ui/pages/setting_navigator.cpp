#include "ui/pages/setting_navigator.h"

#include "ui/pages/add_rule_page.h"
#include "ui/pages/add_website_page.h"
#include "ui/pages/bypasser_page.h"
#include "ui/pages/language_page.h"
#include "ui/pages/protocol_page.h"
#include "ui/pages/setting_page.h"

namespace {
template <class Page> Navigator::Factory page() {
    return [](const QVariantMap&) -> QWidget* { return new Page; };
}
} // namespace

SettingNavigator::SettingNavigator(QWidget* parent)
    : Navigator(routes(), parent) {
    setObjectName(QStringLiteral("setting"));
}

Navigator::Routes SettingNavigator::routes() {
    return {
        {QStringLiteral("/"), page<SettingPage>()},
        {QStringLiteral("/language"), page<LanguagePage>()},
        {QStringLiteral("/protocol"), page<ProtocolPage>()},
        {QStringLiteral("/bypasser"), page<BypasserPage>()},
        {QStringLiteral("/addRule"), page<AddRulePage>()},
        {QStringLiteral("/addWebsite"), page<AddWebsitePage>()},
    };
}
