#pragma once

#include "shared/DialogRequest.h"

#include <QCoroTask>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

// Opens dialogs for C++ code and screens alike. A QML dialog host (ModalHost) listens to
// `requested` and shows each request; without a host a confirmation answers no and a modal
// dialog completes absent, so nothing destructive happens unasked.
class DialogService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
    Q_PROPERTY(int openCount READ openCount NOTIFY openCountChanged)
public:
    explicit DialogService(QObject *parent = nullptr);
    ~DialogService() override;

    // A yes/no question before a destructive action: true only when the user confirmed.
    QCoro::Task<bool> confirm(QString title, QString body, QString confirmLabel,
                              QString cancelLabel = QStringLiteral("Cancel")); // literal-text-ok: sentinel
    // A modal dialog around `child` (a Component or a QML file URL); completes with the value it
    // was closed with, absent when dismissed.
    QCoro::Task<QVariant> showModal(QString title, QVariant child, int maxWidth, QVariant footer = {},
                                    QVariantMap properties = {});

    // Screen-facing forms: `callback` receives the outcome.
    Q_INVOKABLE void ask(const QString &title, const QString &body, const QString &confirmLabel,
                         const QJSValue &callback = QJSValue());
    Q_INVOKABLE void show(const QVariant &child, const QString &title, int maxWidth,
                          const QVariant &footer = QVariant(), const QJSValue &callback = QJSValue(),
                          const QVariantMap &properties = QVariantMap());
    // Closes the topmost open dialog with an optional result.
    Q_INVOKABLE void pop(const QVariant &result = QVariant());

    int openCount() const { return static_cast<int>(m_open.size()); }
    QList<DialogRequest *> openRequests() const;

    // "OK" and "Cancel" as passed by callers become the localized texts; other labels stay.
    static QString confirmLabelText(const QString &label);
    static QString cancelLabelText(const QString &label);

Q_SIGNALS:
    void requested(parlonix::DialogRequest *request);
    void openCountChanged();

private:
    QCoro::Task<QVariant> open(DialogRequest::Spec spec);
    void callBack(const QJSValue &callback, const QVariant &value);
    QCoro::Task<void> answerLater(QCoro::Task<bool> answer, QJSValue callback);
    QCoro::Task<void> answerLater(QCoro::Task<QVariant> result, QJSValue callback);

    QList<QPointer<DialogRequest>> m_open;
};

} // namespace parlonix
