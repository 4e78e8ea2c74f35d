/*
 * Runs file and folder dialogs by compiling a small QML component and creating it with initial
 * properties such as title, filters, mode, start folder and parent window. It then opens the
 * dialog and waits until the dialog signals `done` or is destroyed. The URLs are read from the
 * component's `chosen` property and turned into paths. The public methods differ only in the QML
 * and properties they pass, and the single-answer ones keep the first path.
 */
#include "platform/QuickFileDialogs.h"

#include <QCoroSignal>
#include <QGuiApplication>
#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QUrl>

namespace parlonix {

namespace {

// `chosen` is written before `done` fires, so run finds the answer ready when it resumes.
const char *kFileDialogQml = R"(
import QtQuick
import QtQuick.Dialogs
FileDialog {
    property var chosen: []
    signal done()
    // Qt Quick's dialog says "Open" for saving too; Qt's own word for the save button instead.
    acceptLabel: fileMode === FileDialog.SaveFile ? qsTranslate("QPlatformTheme", "Save") : ""
    onAccepted: {
        chosen = fileMode === FileDialog.OpenFiles ? selectedFiles.map(f => f.toString())
                                                   : [selectedFile.toString()]
        done()
    }
    onRejected: done()
}
)";

const char *kFolderDialogQml = R"(
import QtQuick
import QtQuick.Dialogs
FolderDialog {
    property var chosen: []
    signal done()
    onAccepted: { chosen = [selectedFolder.toString()]; done() }
    onRejected: done()
}
)";

// Turns the dialog's QML signal, known only by name, into a typed one to await.
class SignalRelay : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    // Both the dialog's QML `done` signal and its destroyed signal are routed here, so the wait
    // ends on either.
    void fired();
};

} // namespace

QWindow *QuickFileDialogs::parentWindow() const {
    if (m_window) return m_window;
    if (auto *focused = QGuiApplication::focusWindow()) return focused;
    // Only Qt Quick windows qualify, because Qt Quick's own dialog is drawn inside one.
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && qobject_cast<QQuickWindow *>(w)) return w;
    return nullptr;
}

QCoro::Task<QStringList> QuickFileDialogs::run(QString qml, QVariantMap properties) {
    // With no engine or no parent window, no dialog is shown and the caller gets an empty list,
    // the same as a cancel.
    if (!m_engine) co_return {};
    QWindow *parent = parentWindow();
    if (!parent) {
        qWarning("File dialog not shown: the application has no window to show it in.");
        co_return {};
    }
    properties.insert(QStringLiteral("parentWindow"), QVariant::fromValue(parent));
    QQmlComponent component(m_engine);
    component.setData(qml.toUtf8(), QUrl());
    // Held by QPointer, so a dialog destroyed during the wait reads as null and is treated as
    // cancelled.
    QPointer<QObject> dialog = component.createWithInitialProperties(properties);
    if (!dialog) {
        qWarning("File dialog could not be created: %s", qPrintable(component.errorString()));
        co_return {};
    }
    SignalRelay relay;
    // A string-based connect is needed because `done` is declared in QML and has no C++ member to
    // name.
    QObject::connect(dialog.data(), SIGNAL(done()), &relay, SIGNAL(fired()));
    QObject::connect(dialog.data(), &QObject::destroyed, &relay, &SignalRelay::fired);
    QMetaObject::invokeMethod(dialog, "open");
    co_await qCoro(&relay, &SignalRelay::fired);
    if (!dialog) co_return {};
    QVariant value = dialog->property("chosen");
    // A JavaScript array may arrive wrapped as it was made.
    if (value.metaType() == QMetaType::fromType<QJSValue>()) value = value.value<QJSValue>().toVariant();
    const QStringList chosen = value.toStringList();
    dialog->deleteLater();
    QStringList paths;
    for (const QString &text : chosen) {
        const QUrl url(text);
        if (url.isEmpty()) continue;
        paths << (url.isLocalFile() ? url.toLocalFile() : url.toString());
    }
    co_return paths;
}

namespace {
QCoro::Task<std::optional<QString>> firstOf(QCoro::Task<QStringList> task) {
    const QStringList paths = co_await std::move(task);
    // A cancel, which is an empty list, becomes nullopt, and a multiple selection keeps only its
    // first path.
    if (paths.isEmpty()) co_return std::nullopt;
    co_return paths.first();
}
} // namespace

QCoro::Task<std::optional<QString>> QuickFileDialogs::openFile(QString title, QStringList nameFilters) {
    return firstOf(
        run(QString::fromLatin1(kFileDialogQml), {{QStringLiteral("title"), title},
                                                  {QStringLiteral("nameFilters"), nameFilters},
                                                  {QStringLiteral("fileMode"), 0 /* OpenFile */}}));
}

QCoro::Task<QStringList> QuickFileDialogs::openFiles(QString title, QStringList nameFilters) {
    return run(QString::fromLatin1(kFileDialogQml), {{QStringLiteral("title"), title},
                                                     {QStringLiteral("nameFilters"), nameFilters},
                                                     {QStringLiteral("fileMode"), 1 /* OpenFiles */}});
}

QCoro::Task<std::optional<QString>> QuickFileDialogs::saveFile(QString title, QString suggestedName,
                                                               QStringList nameFilters) {
    // The save dialog opens in Documents with the suggested name preselected, so "notes.txt" gives
    // the Documents path plus /notes.txt.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt Quick's own dialog (where the platform has none) keeps its Open button in save mode:
    // the button is named here, in the UI language, so a save dialog says Save.
    return firstOf(run(
        QString::fromLatin1(kFileDialogQml),
        {{QStringLiteral("title"), title},
         {QStringLiteral("nameFilters"), nameFilters},
         {QStringLiteral("fileMode"), 2 /* SaveFile */},
         {QStringLiteral("acceptLabel"), qtTrId("save")},
         {QStringLiteral("currentFolder"), QUrl::fromLocalFile(folder)},
         {QStringLiteral("selectedFile"), QUrl::fromLocalFile(folder + QLatin1Char('/') + suggestedName)}}));
}

QCoro::Task<std::optional<QString>> QuickFileDialogs::pickFolder(QString title, QString startFolder) {
    QVariantMap props{{QStringLiteral("title"), title}};
    // An empty start folder leaves the dialog at its own default location.
    if (!startFolder.isEmpty())
        props.insert(QStringLiteral("currentFolder"), QUrl::fromLocalFile(startFolder));
    return firstOf(run(QString::fromLatin1(kFolderDialogQml), props));
}

} // namespace parlonix

#include "QuickFileDialogs.moc"
