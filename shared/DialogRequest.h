#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

// One dialog that somebody waits for: a yes/no confirmation or a modal dialog with a child view.
// The dialog host shows it and calls finish() once it closes; finish() can also come from
// elsewhere (pop), and the host then closes what it shows. The first finish() wins.
class DialogRequest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by DialogService")
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    // Confirmation: the question, and the button texts ready to show.
    Q_PROPERTY(QString body READ body CONSTANT)
    Q_PROPERTY(QString confirmText READ confirmText CONSTANT)
    Q_PROPERTY(QString cancelText READ cancelText CONSTANT)
    // Modal dialog: the child and optional footer (a Component or the URL of a QML file), the
    // widest it may get, and initial properties for the child.
    Q_PROPERTY(QVariant child READ child CONSTANT)
    Q_PROPERTY(QVariant footer READ footer CONSTANT)
    Q_PROPERTY(int maxWidth READ maxWidth CONSTANT)
    Q_PROPERTY(QVariantMap properties READ properties CONSTANT)
public:
    enum Kind { Confirm, Modal };
    Q_ENUM(Kind)

    struct Spec {
        Kind kind = Modal;
        QString title;
        QString body;
        QString confirmText;
        QString cancelText;
        QVariant child;
        QVariant footer;
        int maxWidth = 480;
        QVariantMap properties;
    };
    explicit DialogRequest(Spec spec, QObject *parent = nullptr);
    ~DialogRequest() override;

    Kind kind() const { return m_spec.kind; }
    QString title() const { return m_spec.title; }
    QString body() const { return m_spec.body; }
    QString confirmText() const { return m_spec.confirmText; }
    QString cancelText() const { return m_spec.cancelText; }
    QVariant child() const { return m_spec.child; }
    QVariant footer() const { return m_spec.footer; }
    int maxWidth() const { return m_spec.maxWidth; }
    QVariantMap properties() const { return m_spec.properties; }
    bool isDone() const { return m_done; }

    // Completes the request with `result` (absent: dismissed). Later calls change nothing.
    Q_INVOKABLE void finish(const QVariant &result = QVariant());
    QFuture<QVariant> result() { return m_promise.future(); }

Q_SIGNALS:
    void finished(const QVariant &result);

private:
    Spec m_spec;
    QPromise<QVariant> m_promise;
    bool m_done = false;
};

} // namespace parlonix
