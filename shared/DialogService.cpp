/*
 * Turns dialog specs into DialogRequest objects, hands each to the QML host through requested, and
 * awaits the request's future in a coroutine. confirm and showModal fill a spec and go through
 * open. ask and show wrap those tasks so that a JavaScript callback gets the outcome. m_open keeps
 * live requests in opening order, so pop finishes the newest, and each request removes itself from
 * m_open once finished.
 */
#include "shared/DialogService.h"

#include <QCoroFuture>
#include <QJSEngine>
#include <QMetaMethod>

namespace parlonix {

DialogService::DialogService(QObject *parent) : QObject(parent) {}

// Iterates over a copy because each finish() runs the finished handler, which removes that entry
// from m_open.
DialogService::~DialogService() {
    // The requests are our children; finishing them first lets every waiter resume.
    const QList<QPointer<DialogRequest>> open = m_open;
    for (const QPointer<DialogRequest> &request : open)
        if (request) request->finish();
}

QString DialogService::confirmLabelText(const QString &label) {
    return label == QStringLiteral("OK") ? qtTrId("ok") : label;
}

QString DialogService::cancelLabelText(const QString &label) {
    // literal-text-ok: the default argument's sentinel, shown as the table's "cancel"
    return label == QStringLiteral("Cancel") ? qtTrId("cancel") : label;
}

QList<DialogRequest *> DialogService::openRequests() const {
    QList<DialogRequest *> requests;
    for (const QPointer<DialogRequest> &request : m_open)
        if (request) requests.append(request);
    return requests;
}

QCoro::Task<QVariant> DialogService::open(DialogRequest::Spec spec) {
    // Without a listener nobody would ever finish the request, so an absent value is returned at
    // once, which confirm reads as no.
    if (!isSignalConnected(QMetaMethod::fromSignal(&DialogService::requested))) {
        qWarning("No dialog host is listening; \"%s\" is treated as dismissed", qPrintable(spec.title));
        co_return QVariant();
    }
    auto *request = new DialogRequest(std::move(spec), this);
    // The future is held here, so the awaited result outlives the request's deleteLater after
    // finish.
    QFuture<QVariant> result = request->result();
    m_open.append(request);
    // Connected before requested is emitted, so a host that finishes the request at once still has
    // it removed from m_open and openCount updated.
    connect(request, &DialogRequest::finished, this, [this, request] {
        m_open.removeAll(request);
        request->deleteLater();
        Q_EMIT openCountChanged();
    });
    Q_EMIT openCountChanged();
    Q_EMIT requested(request);
    co_return co_await result;
}

QCoro::Task<bool> DialogService::confirm(QString title, QString body, QString confirmLabel,
                                         QString cancelLabel) {
    DialogRequest::Spec spec;
    spec.kind = DialogRequest::Confirm;
    spec.title = std::move(title);
    spec.body = std::move(body);
    spec.confirmText = confirmLabelText(confirmLabel);
    spec.cancelText = cancelLabelText(cancelLabel);
    spec.maxWidth = 384;
    // A dismissal gives an invalid QVariant, and a non-bool answer such as the string "true" fails
    // the type check, so both give false.
    const QVariant answer = co_await open(std::move(spec));
    // Only an explicit yes confirms; every other way of closing means no.
    co_return answer.metaType() == QMetaType::fromType<bool>() && answer.toBool();
}

QCoro::Task<QVariant> DialogService::showModal(QString title, QVariant child, int maxWidth, QVariant footer,
                                               QVariantMap properties) {
    DialogRequest::Spec spec;
    spec.kind = DialogRequest::Modal;
    spec.title = std::move(title);
    spec.child = std::move(child);
    spec.footer = std::move(footer);
    spec.maxWidth = maxWidth;
    spec.properties = std::move(properties);
    co_return co_await open(std::move(spec));
}

void DialogService::callBack(const QJSValue &callback, const QVariant &value) {
    if (!callback.isCallable()) return;
    QJSEngine *engine = qjsEngine(this);
    // Without an engine the callback receives an undefined argument instead of the value.
    const QJSValue answer = callback.call({engine ? engine->toScriptValue(value) : QJSValue()});
    if (answer.isError()) qWarning("Dialog callback failed: %s", qPrintable(answer.toString()));
}

QCoro::Task<void> DialogService::answerLater(QCoro::Task<bool> answer, QJSValue callback) {
    // The service may be gone when the answer arrives; the QPointer then skips callBack, which
    // uses this to find the JavaScript engine.
    QPointer<DialogService> self(this);
    const bool yes = co_await std::move(answer);
    if (self) callBack(callback, yes);
}

QCoro::Task<void> DialogService::answerLater(QCoro::Task<QVariant> result, QJSValue callback) {
    QPointer<DialogService> self(this);
    const QVariant value = co_await std::move(result);
    if (self) callBack(callback, value);
}

void DialogService::ask(const QString &title, const QString &body, const QString &confirmLabel,
                        const QJSValue &callback) {
    // The returned task is not kept; the coroutine carries on by itself and reports only through
    // the callback.
    answerLater(confirm(title, body, confirmLabel), callback);
}

void DialogService::show(const QVariant &child, const QString &title, int maxWidth, const QVariant &footer,
                         const QJSValue &callback, const QVariantMap &properties) {
    answerLater(showModal(title, child, maxWidth, footer, properties), callback);
}

void DialogService::pop(const QVariant &result) {
    const QList<DialogRequest *> open = openRequests();
    // Only the most recently opened live request is finished; with none open nothing happens.
    if (!open.isEmpty()) open.last()->finish(result);
}

} // namespace parlonix
