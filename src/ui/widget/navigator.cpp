/*
 * Keeps a stack of named pages built by route factories and animates the moves between them.
 * pushNamed and pop each first complete any running transition, then change m_stack, then hand the
 * incoming and outgoing widgets to slide. The completion callback of slide hides or deletes the
 * page that left. Every page is reparented to the navigator, sized to its rect and restacked with
 * raise. Static helpers find the navigator that encloses a widget, read back a page's arguments
 * from a dynamic property, and pick the deepest visible navigator that can pop for a back request.
 */
#include "ui/widget/navigator.h"

#include "ui/widget/animations.h"

#include <QLoggingCategory>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QResizeEvent>

#include <stdexcept>

Q_LOGGING_CATEGORY(lcNavigator, "vesk.ui")

namespace {
// Dynamic property name under which build stores the args, so that arguments() can return them
// later.
constexpr const char* kArgsProperty = "veskRouteArguments";
}

Navigator::Navigator(Routes routes, QWidget* parent, const QString& initialRoute,
                     const QVariantMap& initialArgs)
    : QWidget(parent)
    , m_routes(std::move(routes)) {
    // An unknown initial route throws out of the constructor. The first page is placed without
    // animation.
    QWidget* first = build(initialRoute, initialArgs);
    first->setGeometry(rect());
    first->show();
    m_stack.push_back({initialRoute, first});
}

Navigator::~Navigator() = default;

QWidget* Navigator::build(const QString& name, const QVariantMap& args) {
    const auto it = m_routes.constFind(name);
    // A route whose factory is empty is rejected just like a name missing from the table.
    if (it == m_routes.constEnd() || !*it)
        throw std::invalid_argument(QStringLiteral("Invalid route: %1").arg(name).toStdString());
    QWidget* page = (*it)(args);
    if (!page)
        page = new QWidget; // a factory that built nothing still gets a (blank) page to pop
    page->setParent(this);
    page->setProperty(kArgsProperty, args);
    page->setAutoFillBackground(true); // the page that slides in must hide the one beneath it
    return page;
}

QWidget* Navigator::pushNamed(const QString& name, const QVariantMap& args) {
    // Completing the previous transition first leaves every page at its final position. Without
    // it, the page below would be captured mid-slide.
    finishTransition();
    QWidget* page = build(name, args); // throws before anything changes
    QWidget* below = currentPage();
    m_stack.push_back({name, page});
    // The new page starts one full width to the right while the page below moves a third of the
    // width left. Example: at width 900, the new page goes from 900 to 0 and the old one from 0 to
    // −300.
    page->setGeometry(QRect(QPoint(width(), 0), size()));
    page->raise();
    page->show();
    slide(page, QPoint(width(), 0), below, QPoint(-width() / 3, 0), [below] {
        // Once covered, the page below is hidden and moved back to 0,0, so a later pop starts from
        // a known place.
        if (below) {
            below->hide();
            below->move(0, 0);
        }
    });
    Q_EMIT routeChanged(name);
    return page;
}

bool Navigator::pop() {
    if (!canPop())
        return false;
    finishTransition();
    // A QPointer, so the raise and the callback skip a page that was deleted elsewhere in the
    // meantime.
    QPointer<QWidget> top = m_stack.back().page;
    m_stack.pop_back();
    QWidget* below = currentPage();
    if (below) {
        // The page beneath is placed where push sent it, a third of the width to the left. top is
        // raised so it stays over that page while sliding out.
        below->setGeometry(QRect(QPoint(-width() / 3, 0), size()));
        below->show();
        if (top)
            top->raise();
    }
    // The popped page slides out to the right, the page beneath comes back from the left.
    slide(below, below ? below->pos() : QPoint(), top, QPoint(width(), 0), [top] {
        if (top) {
            top->hide();
            top->deleteLater();
        }
    });
    Q_EMIT routeChanged(currentRoute());
    return true;
}

void Navigator::slide(QWidget* in, QPoint inFrom, QWidget* out, QPoint outTo, std::function<void()> done) {
    const int ms = UiAnimations::duration(kSlideMs);
    // With animations off, or while the navigator is hidden, the move and the callback happen at
    // once. This lets a hidden tab's stack change synchronously.
    if (ms == 0 || !isVisible()) {
        if (in)
            in->move(0, 0);
        done();
        return;
    }
    auto* group = new QParallelAnimationGroup(this);
    if (in) {
        auto* a = new QPropertyAnimation(in, "pos", group);
        a->setDuration(ms);
        a->setStartValue(inFrom);
        a->setEndValue(QPoint(0, 0));
        a->setEasingCurve(QEasingCurve::OutCubic);
        group->addAnimation(a);
    }
    if (out) {
        auto* b = new QPropertyAnimation(out, "pos", group);
        b->setDuration(ms);
        b->setStartValue(out->pos());
        b->setEndValue(outTo);
        b->setEasingCurve(QEasingCurve::OutCubic);
        group->addAnimation(b);
    }
    // finishTransition jumps the group to its end, which finishes it, so done runs.
    // DeleteWhenStopped then deletes the group, and the QPointer m_transition reads as null
    // afterwards.
    connect(group, &QAbstractAnimation::finished, this, [done = std::move(done)] { done(); });
    m_transition = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void Navigator::finishTransition() {
    if (m_transition)
        m_transition->setCurrentTime(m_transition->totalDuration());
}

QWidget* Navigator::currentPage() const {
    return m_stack.empty() ? nullptr : m_stack.back().page.data();
}

QString Navigator::currentRoute() const {
    return m_stack.empty() ? QString() : m_stack.back().name;
}

QStringList Navigator::routeStack() const {
    QStringList names;
    for (const auto& e : m_stack)
        names << e.name;
    return names;
}

void Navigator::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resize during a slide first completes it. Then every surviving page, hidden ones included,
    // is fitted to the new rect.
    finishTransition();
    for (const auto& e : m_stack)
        if (e.page)
            e.page->setGeometry(rect());
}

QVariantMap Navigator::arguments(const QWidget* page) {
    return page ? page->property(kArgsProperty).toMap() : QVariantMap();
}

Navigator* Navigator::of(const QWidget* widget) {
    // The search starts at the parent, so passing a navigator returns its enclosing navigator, not
    // itself.
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* nav = qobject_cast<Navigator*>(w))
            return nav;
    return nullptr;
}

bool Navigator::popInnermost(QWidget* root) {
    if (!root)
        return false;
    // findChildren searches recursively; root is added in front when it is itself a navigator.
    QList<Navigator*> candidates = root->findChildren<Navigator*>();
    if (auto* self = qobject_cast<Navigator*>(root))
        candidates.prepend(self);
    Navigator* best = nullptr;
    int bestDepth = -1;
    for (Navigator* nav : std::as_const(candidates)) {
        // Navigators not shown within root, such as those in a hidden tab, are skipped. root
        // itself is exempt from that check.
        if (!nav->canPop() || (nav != root && !nav->isVisibleTo(root)))
            continue;
        int depth = 0;
        // Depth is the number of parent steps up to root. The deepest candidate wins, and among
        // equal depths the first one found keeps it. Example: a navigator two levels under root
        // beats one directly under it.
        for (QWidget* w = nav; w && w != root; w = w->parentWidget())
            ++depth;
        if (depth > bestDepth) {
            best = nav;
            bestDepth = depth;
        }
    }
    if (!best)
        return false;
    qCDebug(lcNavigator).noquote() << "back pops" << best->currentRoute();
    return best->pop();
}
