/*
 * Runs a QCoro task to its end on the spot and gives back its value, or rethrows what it threw.
 */
#pragma once

// QCoro 0.8's waitFor never returns when the task throws; these carry the exception out.

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>

template <class T> T awaitTask(QCoro::Task<T> task) {
    std::exception_ptr error;
    std::optional<T> result;
    // The wrapper coroutine catches everything, so the task waitFor drives never ends by throwing;
    // the value goes into an optional because T need not be default-constructible.
    QCoro::waitFor([](QCoro::Task<T> t, std::optional<T>& out, std::exception_ptr& err) -> QCoro::Task<> {
        try {
            T value = co_await std::move(t);
            out.emplace(std::move(value));
        } catch (...) {
            err = std::current_exception();
        }
    }(std::move(task), result, error));
    if (error)
        std::rethrow_exception(error);
    // Reached only when nothing was caught, so the optional holds the value.
    return std::move(*result);
}

inline void awaitTask(QCoro::Task<> task) {
    std::exception_ptr error;
    QCoro::waitFor([](QCoro::Task<> t, std::exception_ptr& err) -> QCoro::Task<> {
        try {
            co_await std::move(t);
        } catch (...) {
            err = std::current_exception();
        }
    }(std::move(task), error));
    if (error)
        std::rethrow_exception(error);
}
