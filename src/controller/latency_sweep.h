#pragma once

#include <QObject>

// The latency sweep over the line list: every test starts at once, each result lands in the list's
// own line, and one signal tells when all have ended.
class LatencySweep : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Tests every line with an address; a later run makes the results of earlier ones stale.
    void run();

Q_SIGNALS:
    // All tests of a run have ended; `current` when no later run has started since.
    void ended(bool current);

private:
    quint64 m_sweep = 0;
};
