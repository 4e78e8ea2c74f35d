#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <exception>
#include <optional>
#include <utility>

namespace parlonix {

// Where a per-user list stands: whose it is, whether it loads or failed, and which load is the
// newest (an older answer is dropped).
struct UserListLoad {
    std::optional<QString> sub;
    bool started = false;
    bool loading = false;
    bool failed = false;
    quint64 generation = 0;
};

// Starts over for another user (or at first use): the old list goes at once, the new one loads.
inline bool takeSubject(UserListLoad &load, const std::optional<QString> &sub) {
    if (load.started && sub == load.sub) return false;
    load.started = true;
    load.sub = sub;
    return true;
}

// Loads a per-user list into its model: no request while nobody is signed in, the loading and
// failed flags around the request, and the answer dropped when the model went or a newer load
// started meanwhile. A failure leaves the list empty and the model failed.
template <typename Model, typename Request, typename Apply>
QCoro::Task<void> reloadUserList(Model *model, UserListLoad &load, const char *what, Request request,
                                 Apply apply) {
    const quint64 generation = ++load.generation;
    if (!load.sub) {
        load.loading = false;
        load.failed = false;
        Q_EMIT model->statusChanged();
        co_return;
    }
    QPointer<Model> self(model);
    load.loading = true;
    load.failed = false;
    Q_EMIT model->statusChanged();
    std::optional<decltype(co_await request())> loaded;
    try {
        loaded = co_await request();
    } catch (const std::exception &e) {
        qInfo("The %s did not load: %s", what, e.what());
    }
    if (!self || generation != load.generation) co_return;
    load.loading = false;
    load.failed = !loaded.has_value();
    apply(std::move(loaded).value_or(typename decltype(loaded)::value_type()));
    Q_EMIT model->statusChanged();
}

} // namespace parlonix
