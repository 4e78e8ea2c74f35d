/*
 * Keeps the window's notices as a list model with the newest at row 0, and gives each notice its
 * own single-shot timer, stored in m_timers under the notice's id. show and its typed wrappers
 * insert a row and arm a timer for showDuration; when the timer times out it calls dismiss, which
 * drops the timer and removes the row. pause drops the timer but keeps the row, and resume arms a
 * fresh timer for resumeDuration, but only while the row still exists. Each row change emits
 * countChanged and toastsChanged with the whole list.
 */
#include "shared/ToastController.h"

#include "data/api/ApiErrorText.h"

#include <QTimer>

namespace parlonix {

ToastController::ToastController(QObject *parent) : QAbstractListModel(parent) {}

ToastController::~ToastController() {
    // The timers are children and die with us; stop them first so none fires mid-destruction.
    for (QTimer *timer : std::as_const(m_timers))
        timer->stop();
}

int ToastController::show(const QString &message, const QString &title, ToastType type) {
    // Ids come from a counter that only grows, so a dismissed id is never reused, and a late pause
    // or resume for it finds no row.
    const int id = m_nextId++;
    // Armed before the row appears: a card created under a resting pointer pauses it at once,
    // and that pause must not be overridden.
    arm(id, m_showDuration);
    // Inserted at row 0 because the list keeps the newest notice first; the prepend sits between
    // the begin and end calls so views see the row appear.
    beginInsertRows({}, 0, 0);
    m_toasts.prepend(ToastData{id, message, title, type, m_showDuration});
    endInsertRows();
    Q_EMIT countChanged();
    Q_EMIT toastsChanged(m_toasts);
    return id;
}

int ToastController::success(const QString &message, const QString &title) {
    return show(message, title, ToastType::Success);
}

int ToastController::error(const QString &message, const QString &title) {
    return show(message, title, ToastType::Error);
}

int ToastController::info(const QString &message, const QString &title) {
    return show(message, title, ToastType::Info);
}

int ToastController::apiError(const ApiException &failure, const QString &title) {
    return error(parlonix::apiErrorText(failure), title);
}

int ToastController::failure(std::exception_ptr failure, const QString &title) {
    return error(parlonix::failureText(failure), title);
}

QString ToastController::apiErrorText(const QVariant &statusCode, const QString &message) const {
    bool ok = false;
    const int status = statusCode.toInt(&ok);
    // A value that does not convert to an int, such as undefined or null from QML, leaves ok false
    // and gives no status code; a number such as 404 gives std::optional(404).
    return parlonix::apiErrorText(ApiException(message, ok ? std::optional<int>(status) : std::nullopt));
}

void ToastController::dismiss(int id) {
    // The timer is dropped before the row lookup, so the timer is cleaned up even when the id has
    // no row.
    cancel(id);
    const int row = rowOf(id);
    if (row < 0) return;
    beginRemoveRows({}, row, row);
    m_toasts.removeAt(row);
    endRemoveRows();
    Q_EMIT countChanged();
    Q_EMIT toastsChanged(m_toasts);
}

void ToastController::pause(int id) { cancel(id); }

void ToastController::resume(int id) {
    if (rowOf(id) < 0) return; // a notice that is gone gets no new timer
    arm(id, m_resumeDuration);
}

int ToastController::armedInterval(int id) const {
    // QHash::value yields nullptr for an id with no entry, and that maps to -1.
    const QTimer *timer = m_timers.value(id);
    return timer ? timer->interval() : -1;
}

void ToastController::setShowDuration(int ms) {
    // Equal values return early, so durationsChanged fires only on a real change; timers that are
    // already running keep their old interval.
    if (ms == m_showDuration) return;
    m_showDuration = ms;
    Q_EMIT durationsChanged();
}

void ToastController::setResumeDuration(int ms) {
    if (ms == m_resumeDuration) return;
    m_resumeDuration = ms;
    Q_EMIT durationsChanged();
}

void ToastController::arm(int id, int duration) {
    // Any earlier timer for this id is dropped first, so each id has at most one live timer.
    cancel(id);
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(duration);
    // The lambda captures the id rather than a row, because rows shift down each time a newer
    // notice is prepended.
    connect(timer, &QTimer::timeout, this, [this, id] { dismiss(id); });
    m_timers.insert(id, timer);
    timer->start();
}

void ToastController::cancel(int id) {
    if (QTimer *timer = m_timers.take(id)) {
        timer->stop();
        // deleteLater rather than delete, because cancel also runs inside this timer's own
        // timeout, through dismiss, while the timer is still emitting.
        timer->deleteLater();
    }
}

int ToastController::rowOf(int id) const {
    for (qsizetype row = 0; row < m_toasts.size(); ++row)
        if (m_toasts[row].id == id) return static_cast<int>(row);
    return -1;
}

int ToastController::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant ToastController::data(const QModelIndex &index, int role) const {
    // Rejects indexes that are out of range, belong to another model or have a parent, before
    // m_toasts is indexed.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const ToastData &toast = m_toasts[index.row()];
    switch (role) {
    case IdRole:
        return toast.id;
    // DisplayRole and MessageRole both give the message, so a view using the default role still
    // shows the text.
    case Qt::DisplayRole:
    case MessageRole:
        return toast.message;
    case TitleRole:
        return toast.title;
    case TypeRole:
        // The enum is handed over as its int: Success 0, Error 1, Warn 2, Info 3.
        return static_cast<int>(toast.type);
    case DurationRole:
        return toast.duration;
    default:
        return {};
    }
}

QHash<int, QByteArray> ToastController::roleNames() const {
    // IdRole is exposed to QML as toastId, and DisplayRole has no name here, so QML reads the text
    // through message.
    return {{IdRole, "toastId"},
            {MessageRole, "message"},
            {TitleRole, "title"},
            {TypeRole, "type"},
            {DurationRole, "duration"}};
}

} // namespace parlonix
