#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>

class QTimer;

namespace parlonix {

class ApiException;

namespace ToastTypeNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(ToastType)
enum class ToastType { Success, Error, Warn, Info };
Q_ENUM_NS(ToastType)
} // namespace ToastTypeNs
using ToastType = ToastTypeNs::ToastType;

// One notice on screen.
struct ToastData {
    int id = 0;
    QString message;
    QString title; // empty when absent
    ToastType type = ToastType::Info;
    int duration = 0;
    bool operator==(const ToastData &) const = default;
};

// The transient notices of the window (one per application root). Newest first; each notice
// goes away by itself 3500 ms after it was shown, unless the pointer rests on it. The overlay
// shows this model; controllers and screens add notices through show/success/error/info.
class ToastController : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // How long a notice stays, and how long it stays after the pointer leaves it. Fixed in the
    // product; tests shorten them.
    Q_PROPERTY(int showDuration READ showDuration WRITE setShowDuration NOTIFY durationsChanged)
    Q_PROPERTY(int resumeDuration READ resumeDuration WRITE setResumeDuration NOTIFY durationsChanged)
public:
    static constexpr int kShowDuration = 3500;
    static constexpr int kResumeDuration = 1200;

    enum Role { IdRole = Qt::UserRole + 1, MessageRole, TitleRole, TypeRole, DurationRole };

    explicit ToastController(QObject *parent = nullptr);
    ~ToastController() override;

    // Each adds a notice in front of the list, arms its timer and returns its id.
    Q_INVOKABLE int show(const QString &message, const QString &title, parlonix::ToastTypeNs::ToastType type);
    Q_INVOKABLE int success(const QString &message, const QString &title = {});
    Q_INVOKABLE int error(const QString &message, const QString &title = {});
    Q_INVOKABLE int info(const QString &message, const QString &title = {});
    // A service failure as an error notice, its text from apiErrorText.
    int apiError(const ApiException &failure, const QString &title);
    // Any failure of a service call as an error notice, its text from failureText.
    int failure(std::exception_ptr failure, const QString &title);

    // Removes the notice and forgets its timer; an unknown id changes nothing.
    Q_INVOKABLE void dismiss(int id);
    // Stops the notice's timer; the notice stays.
    Q_INVOKABLE void pause(int id);
    // Arms the notice's timer again, for resumeDuration.
    Q_INVOKABLE void resume(int id);

    // The QML form of apiErrorText: `statusCode` is a number, or undefined/null for none.
    Q_INVOKABLE QString apiErrorText(const QVariant &statusCode, const QString &message) const;

    const QList<ToastData> &toasts() const { return m_toasts; }
    int count() const { return static_cast<int>(m_toasts.size()); }
    // The interval the notice's timer was armed with, or -1 when no timer runs for it.
    Q_INVOKABLE int armedInterval(int id) const;

    int showDuration() const { return m_showDuration; }
    int resumeDuration() const { return m_resumeDuration; }
    void setShowDuration(int ms);
    void setResumeDuration(int ms);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    // After every change, with the whole list (newest first).
    void toastsChanged(const QList<parlonix::ToastData> &toasts);
    void countChanged();
    void durationsChanged();

private:
    void arm(int id, int duration);
    void cancel(int id);
    int rowOf(int id) const;

    QList<ToastData> m_toasts;
    int m_nextId = 0;
    QHash<int, QTimer *> m_timers;
    int m_showDuration = kShowDuration;
    int m_resumeDuration = kResumeDuration;
};

} // namespace parlonix
