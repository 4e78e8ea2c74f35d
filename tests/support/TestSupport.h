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

template <typename T> T runTask(QCoro::Task<T> task) {
    bool done = false;
    std::optional<T> value;
    std::exception_ptr error;
    // The lambda must outlive the coroutine it starts: its captures live in the closure, and a
    // temporary closure would be gone when the task resumes after a suspension.
    auto body = [&]() -> QCoro::Task<void> {
        try {
            value.emplace(co_await std::move(task));
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
    };
    auto wrapper = body();
    runLoopUntil(done);
    if (error) std::rethrow_exception(error);
    return std::move(*value);
}

inline void runTask(QCoro::Task<void> task) {
    bool done = false;
    std::exception_ptr error;
    auto body = [&]() -> QCoro::Task<void> { // outlives the coroutine, see above
        try {
            co_await std::move(task);
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
    };
    auto wrapper = body();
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
