#pragma once

#include <QHash>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <vector>

class QParallelAnimationGroup;

// A stack of pages with named routes, for the tabs that have sub-pages. It starts on the route "/",
// keeps its stack while hidden (another tab shown) and slides pages in from the right.
// A name outside the table is a programming error: std::invalid_argument "Invalid route: <name>".
class Navigator : public QWidget {
    Q_OBJECT
public:
    using Factory = std::function<QWidget*(const QVariantMap& args)>;
    using Routes = QHash<QString, Factory>;

    static constexpr int kSlideMs = 300;

    explicit Navigator(Routes routes, QWidget* parent = nullptr,
                       const QString& initialRoute = QStringLiteral("/"),
                       const QVariantMap& initialArgs = {});
    ~Navigator() override;

    // Builds the page of name with args and shows it on top; answers the page.
    QWidget* pushNamed(const QString& name, const QVariantMap& args = {});
    // Removes the top page unless it is the last one; answers whether it did.
    bool pop();
    bool canPop() const { return m_stack.size() > 1; }
    int depth() const { return static_cast<int>(m_stack.size()); }

    QWidget* currentPage() const;
    QString currentRoute() const;
    QStringList routeStack() const;
    bool hasRoute(const QString& name) const { return m_routes.contains(name); }

    // The arguments a page was opened with.
    static QVariantMap arguments(const QWidget* page);
    // The navigator that holds page (or one of its ancestors); nullptr when none.
    static Navigator* of(const QWidget* widget);
    // The back request's first stop: the innermost shown navigator under root that can pop does so.
    // Answers whether one popped.
    static bool popInnermost(QWidget* root);

Q_SIGNALS:
    void routeChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Entry {
        QString name;
        QPointer<QWidget> page;
    };

    QWidget* build(const QString& name, const QVariantMap& args);
    void finishTransition();
    void slide(QWidget* in, QPoint inFrom, QWidget* out, QPoint outTo, std::function<void()> done);

    Routes m_routes;
    std::vector<Entry> m_stack;
    QPointer<QParallelAnimationGroup> m_transition;
};
