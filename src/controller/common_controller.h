#pragma once

#include "controller/base_controller.h"

#include <QList>
#include <QString>

#include <optional>

class LaunchAtLogin;

// The shell: the interface languages and the current one, the six tab pages and the selected side-menu
// entry, and the settings auto-connect, start at log-in and start hidden.
class CommonController : public BaseController {
    Q_OBJECT
public:
    struct Language {
        QString value; // English name (the hand-over file is matched against it)
        QString label; // its own name
        QString type;  // language code
    };

    explicit CommonController(LaunchAtLogin& launchAtLogin, QObject* parent = nullptr);

    const QList<Language>& languageList() const { return m_languageList; }
    // The value keys of the tab pages, in page-view order.
    static const QList<QString>& pages();
    int currentPage() const { return m_currentPage; }
    bool autoConnect() const { return m_autoConnect; }
    double itemIndex() const { return m_itemIndex; }
    bool startUp() const { return m_startUp; }
    bool background() const { return m_background; }
    const QString& locale() const { return m_locale; }

    void initLocale();
    void readInitLang();
    void setLocale(const QString& languageCode);
    void toPage(const QString& key);
    std::optional<double> getTabIndex(const QString& key);
    void setItemIndex(double index);
    // Home shown and selected, as at start (a fresh main page); refreshes nothing.
    void resetToHome();
    void setAutoConnect(bool value);
    void setStartUp(bool value);
    void setBackground(bool value);

    // The canonical language code (deprecated codes replaced: "in" -> "id", "iw" -> "he", ...).
    static QString canonicalLanguage(const QString& code);

Q_SIGNALS:
    // The page view must jump to this position.
    void pageChanged(int position);
    // The texts of a language are loaded (before localeChanged): names kept in the old one go stale.
    void languageLoaded();
    // Home, or a tab showing the account, is being opened: their data should be fetched again.
    void homeOpening();
    void accountOpening();
    // The interface language changed: the whole application rebuilds.
    void localeChanged(const QString& languageCode);

private:
    LaunchAtLogin& m_launchAtLogin;
    QList<Language> m_languageList;
    int m_currentPage = 0;
    bool m_autoConnect = false;
    double m_itemIndex = 0;
    bool m_startUp = false;
    bool m_background = false;
    QString m_locale = QStringLiteral("en");
};
