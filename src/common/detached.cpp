#include "common/detached.h"

#include <QString>

#include <exception>

void runDetached(QCoro::Task<> task, const QLoggingCategory& category, const char* what) {
    // The guard is the one task started and left here: it ends itself and catches everything.
    static_cast<void>([](QCoro::Task<> task, const QLoggingCategory& category,
                         QString what) -> QCoro::Task<> {
        try {
            co_await std::move(task);
        } catch (const std::exception& e) {
            qCWarning(category).noquote() << what + QStringLiteral(" failed: ") + QString::fromUtf8(e.what());
        } catch (...) {
            qCWarning(category).noquote() << what + QStringLiteral(" failed");
        }
    }(std::move(task), category, QString::fromLatin1(what)));
}
