#pragma once

#include "ui/view_context.h"
#include "ui/widget/navigator.h"

// The settings tab: a nested navigator over the settings page with the language, protocol and
// split-tunnelling pages. It lives as long as the application, so its stack survives tab switches.
class SettingNavigator : public Navigator {
    Q_OBJECT
public:
    explicit SettingNavigator(const ViewContext& view, QWidget* parent = nullptr);

    // "/", "/language", "/protocol", "/bypasser", "/addRule", "/addWebsite".
    static Routes routes(const ViewContext& view);
};
