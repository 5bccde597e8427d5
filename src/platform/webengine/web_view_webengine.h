#pragma once

#include "platform/web_view.h"

#include <QHash>
#include <QPointer>

class QWebEngineProfile;

// The web view over Qt WebEngine (Chromium). Every user-data folder has one profile for the process.
class WebEngineWebView : public WebView {
public:
    // Before the application object exists: the engine needs shared GL contexts, and its sandbox cannot
    // start for the root user, so it is switched off then (and only then).
    static void prepareProcess();
    // prepareProcess, then makes this facility WebView::instance().
    static void install();

    bool isAvailable() const override { return true; }
    QCoro::Task<> clearBrowsingData(QString userDataFolder) override;
    WebViewWindow* open(const WebViewOptions& options) override;

private:
    QWebEngineProfile* profile(const QString& folder);

    QHash<QString, QPointer<QWebEngineProfile>> m_profiles;
};
