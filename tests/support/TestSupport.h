#pragma once

#include <QCoroTask>
#include <QTemporaryDir>
#include <QtTest>
#include <exception>
#include <optional>

namespace parlonix::test {

// Runs a coroutine to completion on a nested event loop (the loop keeps serving sockets and
// timers meanwhile) and returns its value; exceptions propagate to the test.
// (QCoro::waitFor is not used: it never returns for a task that completes without suspending.)
void runLoopUntil(const bool &done);

namespace detail {
// Named coroutines rather than capturing lambdas: a lambda's captures live in the closure object,
// which is gone by the time a suspended coroutine resumes; parameters live in the frame.
template <typename T>
QCoro::Task<void> settle(QCoro::Task<T> task, std::optional<T> &value, std::exception_ptr &error,
                         bool &done) {
    try {
        value.emplace(co_await std::move(task));
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
}

inline QCoro::Task<void> settle(QCoro::Task<void> task, std::exception_ptr &error, bool &done) {
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
}
} // namespace detail

template <typename T> T runTask(QCoro::Task<T> task) {
    bool done = false;
    std::optional<T> value;
    std::exception_ptr error;
    auto wrapper = detail::settle(std::move(task), value, error, done);
    runLoopUntil(done);
    if (error) std::rethrow_exception(error);
    return std::move(*value);
}

inline void runTask(QCoro::Task<void> task) {
    bool done = false;
    std::exception_ptr error;
    auto wrapper = detail::settle(std::move(task), error, done);
    runLoopUntil(done);
    if (error) std::rethrow_exception(error);
}

// Runs a coroutine and returns the exception it raised of type E, or absent when none did.
template <typename E, typename T> std::optional<E> taskError(QCoro::Task<T> task) {
    try {
        runTask(std::move(task));
    } catch (const E &e) {
        return e;
    }
    return std::nullopt;
}

// Folder with the shared test data (large transcripts, audio).
QString fixturesDir();
QString sourceDir();

// A mono 16 kHz s16le WAV header followed by `pcm`.
QByteArray wavFile(const QByteArray &pcm, int sampleRate = 16000);
// A deterministic, non-silent PCM pattern of `bytes` length (even).
QByteArray testPcm(int bytes);

} // namespace parlonix::test
