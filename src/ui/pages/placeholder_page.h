#pragma once

#include "ui/view_context.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class Scale;

// A tab page that is not built yet: its name, centred, in the current language.
class PlaceholderPage : public QWidget {
    Q_OBJECT
public:
    using TitleFn = std::function<QString()>;
    PlaceholderPage(const QString& key, TitleFn title, const Scale& scale, QWidget* parent = nullptr);

    QString key() const { return objectName(); }
    QLabel* titleLabel() const { return m_label; }
    void retranslate();

private:
    TitleFn m_title;
    QLabel* m_label;
};

// The tab page of a page key ("home", "setting", "account", "share", "login", "msg").
QWidget* createTabPage(const QString& key, const ViewContext& view, QWidget* parent = nullptr);
// The page's name in the current language.
QString tabPageTitle(const QString& key);
