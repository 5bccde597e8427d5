/*
 * Builds the settings tab's navigator from a fixed table of six routes, each mapped to a factory
 * that creates a new page of one type, all sharing copies of the same view context.
 */
#include "ui/pages/setting_navigator.h"

#include "ui/pages/add_rule_page.h"
#include "ui/pages/add_website_page.h"
#include "ui/pages/bypasser_page.h"
#include "ui/pages/language_page.h"
#include "ui/pages/protocol_page.h"
#include "ui/pages/setting_page.h"

namespace {
// The view context is captured by value, so the factory outlives the constructor's argument. The
// route arguments are ignored, so every push of a route makes a new page.
template <class Page> Navigator::Factory page(const ViewContext& view) {
    return [view](const QVariantMap&) -> QWidget* { return new Page(view); };
}
} // namespace

SettingNavigator::SettingNavigator(const ViewContext& view, QWidget* parent)
    : Navigator(routes(view), parent) {
    setObjectName(QStringLiteral("setting"));
}

Navigator::Routes SettingNavigator::routes(const ViewContext& view) {
    return {
        {QStringLiteral("/"), page<SettingPage>(view)},
        {QStringLiteral("/language"), page<LanguagePage>(view)},
        {QStringLiteral("/protocol"), page<ProtocolPage>(view)},
        {QStringLiteral("/bypasser"), page<BypasserPage>(view)},
        {QStringLiteral("/addRule"), page<AddRulePage>(view)},
        {QStringLiteral("/addWebsite"), page<AddWebsitePage>(view)},
    };
}
