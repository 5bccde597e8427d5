#pragma once

#include <QWidget>

// A view's redraw that waits while the view is hidden: due() tells whether to redraw now, or marks
// the view to catch up at its next showing (pending()).
class ShownRefresh {
public:
    // `drawn`: the view has been drawn once; until then it is drawn even while hidden, so that it
    // has its texts and its size when it first appears.
    bool due(const QWidget* view, bool drawn = true) {
        if (!view->isVisible() && drawn) {
            m_pending = true;
            return false;
        }
        m_pending = false;
        return true;
    }
    bool pending() const { return m_pending; }

private:
    bool m_pending = true;
};
