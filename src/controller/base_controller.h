#pragma once

#include <QObject>

// A long-lived holder of one feature's state. Views connect to updated() and rebuild from the state.
class BaseController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Notifies every observing view.
    void update() { Q_EMIT updated(); }

Q_SIGNALS:
    void updated();
};
