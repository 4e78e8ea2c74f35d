#pragma once

#include "data/settings/StorageSettingsController.h"
#include "data/settings/TranscriptPrefsController.h"
#include "platform/Platform.h"
#include "shared/DialogService.h"
#include "shared/ToastController.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace parlonix {

// The one state container of the application. It owns the platform seams and every controller,
// creates each controller on first use and wires its dependencies. There is no global instance:
// whoever builds an engine attaches a root to it, and QML reaches that root as the singleton
// `AppRoot`. Tests build one with in-memory platform seams.
class AppRoot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString productName READ productName CONSTANT)
    // Shared dialogs and notices, and the preferences. Each is created on first use.
    Q_PROPERTY(parlonix::ToastController *toasts READ toasts CONSTANT)
    Q_PROPERTY(parlonix::DialogService *dialogs READ dialogs CONSTANT)
    Q_PROPERTY(parlonix::TranscriptPrefsController *transcriptPrefs READ transcriptPrefs CONSTANT)
    Q_PROPERTY(parlonix::StorageSettingsController *storageSettings READ storageSettings CONSTANT)
public:
    explicit AppRoot(Platform platform, QObject *parent = nullptr);
    ~AppRoot() override;

    // Makes this root the `AppRoot` singleton of the engine. The root stays owned by its creator.
    void attachTo(QQmlEngine *engine);
    static AppRoot *fromEngine(const QQmlEngine *engine);
    static AppRoot *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    Platform &platform() { return m_platform; }
    QString productName() const { return QStringLiteral("Parlonix"); }

    ToastController *toasts();
    DialogService *dialogs();
    TranscriptPrefsController *transcriptPrefs();
    StorageSettingsController *storageSettings();

private:
    Platform m_platform;
    ToastController *m_toasts = nullptr;
    DialogService *m_dialogs = nullptr;
    TranscriptPrefsController *m_transcriptPrefs = nullptr;
    StorageSettingsController *m_storageSettings = nullptr;
};

} // namespace parlonix
