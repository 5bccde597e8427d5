#pragma once

// Forced in by scripts/detached-check only: a task dropped by a bare call never runs its failure
// anywhere, so every ignored QCoro::Task becomes an error and each start goes through runDetached.
namespace QCoro {
template <typename T> class [[nodiscard]] Task;
}
