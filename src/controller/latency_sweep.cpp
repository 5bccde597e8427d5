/*
 * Measures latency to every line that has an address, with all tests running at once as detached
 * coroutines, and writes each result into the shared line list. A run number tells late results of
 * older runs apart, and a shared countdown emits ended once, when the run's last test finishes.
 */
#include "controller/latency_sweep.h"

#include "common/detached.h"
#include "common/global_data.h"
#include "controller/line_log.h"
#include "platform/memory_trim.h"
#include "utils/tcp_ping_utils.h"

#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <memory>

void LatencySweep::run() {
    // Each test compares this number with m_sweep when it returns, which tells whether a later run
    // has started since.
    const quint64 sweep = ++m_sweep;
    const QList<VpnLine>& list = GlobalData::appData().lineList;
    QList<int> tested;
    for (int i = 0; i < list.size(); ++i)
        if (!list[i].connAddress.isEmpty())
            tested.push_back(i);
    if (tested.isEmpty())
        return;
    // Shared by all tests of this run: with 3 tested lines it starts at 3, and whichever test
    // brings it to 0 emits ended.
    auto remaining = std::make_shared<int>(static_cast<int>(tested.size()));
    QPointer<LatencySweep> self(this);
    for (int i : tested) {
        // Copied, because the list may be replaced while the test is running.
        const VpnLine line = GlobalData::appData().lineList[i];
        runDetached(
            [](QPointer<LatencySweep> self, quint64 sweep, int index, VpnLine line,
               std::shared_ptr<int> remaining) -> QCoro::Task<> {
                std::optional<qint64> value;
                try {
                    // Statements, not a conditional: g++ 12 would start both measurements.
                    if (line.type == 3)
                        value = co_await TcpPingUtils::icmpPing(line.connAddress);
                    else
                        value = co_await TcpPingUtils::ping(line.connAddress, line.connPort);
                } catch (const std::exception& e) {
                    qCDebug(lcLine) << "latency test failed:" << e.what();
                }
                if (!self)
                    co_return;
                // A newer list holds other line objects: results of an older sweep no longer land anywhere.
                QList<VpnLine>& lines = GlobalData::appData().lineList;
                if (value && sweep == self->m_sweep && index < lines.size() && lines[index].id == line.id)
                    lines[index].pingValue = *value;
                if (--*remaining == 0) {
                    Q_EMIT self->ended(sweep == self->m_sweep);
                    // A slot connected to ended may have destroyed the sweep, so it is checked
                    // again before the trim is queued.
                    if (self)
                        QTimer::singleShot(0, self, &releaseFreedMemory); // the sweep's sockets are gone
                }
            }(self, sweep, i, line, remaining),
            lcLine(), "latency test");
    }
}
