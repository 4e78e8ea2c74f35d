#pragma once

#include "data/api/ApiErrorText.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <exception>
#include <optional>
#include <utility>

namespace parlonix {

// Where a per-user list (or value) stands: whose it is, whether it loads or failed and why,
// whether what is at hand is the answer of the newest completed load, and which load is the
// newest (an older answer is dropped).
struct UserListLoad {
    std::optional<QString> sub;
    bool started = false;
    bool loading = false;
    bool failed = false;
    // Why the last load failed, kept as the failure itself: it is put into words only where it is
    // shown (failureText), so the words follow the UI language and never the exception's
    // diagnostic form. Empty unless `failed`.
    std::exception_ptr failure;
    // What is at hand is what the service holds as far as the client knows: the answer of the
    // newest completed load, or what a change the service accepted stored since. False before
    // the first answer, after a failed load and for another user.
    bool current = false;
    quint64 generation = 0;
};

// The read state of a list that keeps what it has while it loads again: Loading until a first
// answer (or a retry after a failure) arrives, Ready while what is at hand is current (also while
// a reload runs: the list stays shown until the new one arrives), Failed after a failed load.
enum class ReadState { Loading, Ready, Failed };

inline ReadState readState(const UserListLoad &load) {
    if (load.current) return ReadState::Ready;
    if (load.failed && !load.loading) return ReadState::Failed;
    return ReadState::Loading;
}

// Whether a reload runs while the current list stays shown.
inline bool refreshing(const UserListLoad &load) { return load.current && load.loading; }

// A change the service accepted: what the caller now holds is what the service holds.
inline void markStored(UserListLoad &load) {
    load.current = true;
    load.failed = false;
    load.failure = nullptr;
}

// The view state the strips show (each list model's `status` enum): Loading while a load runs
// with nothing at hand (placeholder chips), Failed after a failed load (an inline "Couldn't load
// … · Retry"), Ready otherwise; a reload that has chips keeps showing them.
template <typename Status> Status viewStatus(const UserListLoad &load, bool empty) {
    if (load.loading && empty) return Status::Loading;
    if (load.failed && !load.loading) return Status::Failed;
    return Status::Ready;
}

// Starts over for another user (or at first use): the old list goes at once, the new one loads.
inline bool takeSubject(UserListLoad &load, const std::optional<QString> &sub) {
    if (load.started && sub == load.sub) return false;
    load.started = true;
    load.sub = sub;
    load.current = false;
    load.failed = false;
    load.failure = nullptr;
    return true;
}

// What a failed load does to the list at hand: the strips empty it; a list that something else
// reads meanwhile (the vocabulary a live session starts with) keeps the last one loaded.
enum class OnFailure { Clear, Keep };

// Loads a per-user list (or value) into its holder: no request while nobody is signed in, the
// loading and failed flags around the request, and the answer dropped when the holder went or a
// newer load started meanwhile. `notify` tells the holder's observers that the state changed.
// A failure is kept with the load and written to the console; the list is emptied or kept as
// `onFailure` says.
template <typename Holder, typename Request, typename Apply, typename Notify>
QCoro::Task<void> loadUserValue(Holder *holder, UserListLoad &load, const char *what, Request request,
                                Apply apply, Notify notify, OnFailure onFailure) {
    const quint64 generation = ++load.generation;
    if (!load.sub) {
        load.loading = false;
        load.failed = false;
        load.failure = nullptr;
        notify();
        co_return;
    }
    QPointer<Holder> self(holder);
    load.loading = true;
    load.failed = false;
    load.failure = nullptr;
    notify();
    std::optional<decltype(co_await request())> loaded;
    std::exception_ptr failure;
    try {
        loaded = co_await request();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || generation != load.generation) co_return;
    load.loading = false;
    load.failed = !loaded.has_value();
    load.failure = failure;
    load.current = loaded.has_value();
    if (failure) qInfo("The %s did not load: %s", what, qUtf8Printable(failureLogText(failure)));
    if (loaded)
        apply(std::move(*loaded));
    else if (onFailure == OnFailure::Clear)
        apply(typename decltype(loaded)::value_type());
    notify();
}

// The strips' form: the model's statusChanged tells its observers.
template <typename Model, typename Request, typename Apply>
QCoro::Task<void> reloadUserList(Model *model, UserListLoad &load, const char *what, Request request,
                                 Apply apply, OnFailure onFailure = OnFailure::Clear) {
    return loadUserValue(
        model, load, what, std::move(request), std::move(apply), [model] { Q_EMIT model->statusChanged(); },
        onFailure);
}

} // namespace parlonix
