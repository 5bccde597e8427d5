#pragma once

#include "ui/view_context.h"

#include "ui/pages/sub_page.h"

#include <QPointer>

class CheckMark;
class LineController;
class ListRow;
class Presenter;
class QLabel;
class QLineEdit;
class UserController;

// The settings tab's first page: support, language, the three start-up flags, proxy port, protocol,
// split tunnelling, and the product's version with the manual update check.
class SettingPage : public SubPage {
    Q_OBJECT
public:
    explicit SettingPage(const ViewContext& view, QWidget* parent = nullptr);

    QLineEdit* portField() const { return m_port; }

    // "V " + version name + "." + version code.
    static QString versionLine();

protected:
    void refresh() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ListRow* addRow(const char* name, bool separator = true);
    ListRow* addCheckRow(const char* name, CheckMark** mark);
    void push(const QString& route);
    // The port field lost its focus: store a valid text, else toast and restore the stored port.
    void takeOverPort();

    Presenter& m_presenter;
    QPointer<LineController> m_line;
    QPointer<UserController> m_user;

    ListRow* m_supportHeader;
    ListRow* m_support;
    ListRow* m_languageHeader;
    ListRow* m_language;
    ListRow* m_generalHeader;
    ListRow* m_autoConnect;
    ListRow* m_startUp;
    ListRow* m_background;
    CheckMark* m_autoConnectMark = nullptr;
    CheckMark* m_startUpMark = nullptr;
    CheckMark* m_backgroundMark = nullptr;
    ListRow* m_advancedHeader;
    ListRow* m_portRow;
    QLineEdit* m_port;
    ListRow* m_protocol;
    ListRow* m_bypasser;
    ListRow* m_aboutHeader;
    ListRow* m_about;
    QLabel* m_version;
    QWidget* m_checkUpdate;
};
