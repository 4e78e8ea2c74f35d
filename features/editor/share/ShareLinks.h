#pragma once

#include "features/editor/share/ShareLinkController.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

class AuthController;

// Opens the "Public link" dialog of a recording.
class ShareLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
public:
    ShareLinks(ShareLinkDeps deps, AuthController &auth, QObject *parent = nullptr);

    // Nothing happens while nobody is signed in. Completes when the dialog closes.
    QCoro::Task<void> openShareModal(QString recordId);
    Q_INVOKABLE void open(const QString &recordId);

    // The controller of the dialog on screen, or null.
    ShareLinkController *current() const { return m_current; }

    static constexpr int kDialogWidth = 460;
    static constexpr auto kBodyUrl = "qrc:/Parlonix/Editor/share/ShareLinkBody.qml";

private:
    ShareLinkDeps m_deps;
    AuthController &m_auth;
    QPointer<ShareLinkController> m_current;
};

} // namespace parlonix
