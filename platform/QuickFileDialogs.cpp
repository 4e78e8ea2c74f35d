#include "platform/QuickFileDialogs.h"

#include <QCoroSignal>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QUrl>

namespace parlonix {

namespace {

const char *kFileDialogQml = R"(
import QtQuick
import QtQuick.Dialogs
FileDialog {
    property string chosen: ""
    signal done()
    onAccepted: { chosen = selectedFile.toString(); done() }
    onRejected: done()
}
)";

const char *kFolderDialogQml = R"(
import QtQuick
import QtQuick.Dialogs
FolderDialog {
    property string chosen: ""
    signal done()
    onAccepted: { chosen = selectedFolder.toString(); done() }
    onRejected: done()
}
)";

// Turns the dialog's QML signal, known only by name, into a typed one to await.
class SignalRelay : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void fired();
};

} // namespace

QWindow *QuickFileDialogs::parentWindow() const {
    if (m_window) return m_window;
    if (auto *focused = QGuiApplication::focusWindow()) return focused;
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && qobject_cast<QQuickWindow *>(w)) return w;
    return nullptr;
}

QCoro::Task<std::optional<QString>> QuickFileDialogs::run(QString qml, QVariantMap properties) {
    if (!m_engine) co_return std::nullopt;
    QWindow *parent = parentWindow();
    if (!parent) {
        qWarning("File dialog not shown: the application has no window to show it in.");
        co_return std::nullopt;
    }
    properties.insert(QStringLiteral("parentWindow"), QVariant::fromValue(parent));
    QQmlComponent component(m_engine);
    component.setData(qml.toUtf8(), QUrl());
    QPointer<QObject> dialog = component.createWithInitialProperties(properties);
    if (!dialog) {
        qWarning("File dialog could not be created: %s", qPrintable(component.errorString()));
        co_return std::nullopt;
    }
    SignalRelay relay;
    QObject::connect(dialog.data(), SIGNAL(done()), &relay, SIGNAL(fired()));
    QObject::connect(dialog.data(), &QObject::destroyed, &relay, &SignalRelay::fired);
    QMetaObject::invokeMethod(dialog, "open");
    co_await qCoro(&relay, &SignalRelay::fired);
    if (!dialog) co_return std::nullopt;
    const QUrl chosen(dialog->property("chosen").toString());
    dialog->deleteLater();
    if (chosen.isEmpty()) co_return std::nullopt;
    co_return chosen.isLocalFile() ? chosen.toLocalFile() : chosen.toString();
}

QCoro::Task<std::optional<QString>> QuickFileDialogs::openFile(QString title, QStringList nameFilters) {
    return run(QString::fromLatin1(kFileDialogQml), {{QStringLiteral("title"), title},
                                                     {QStringLiteral("nameFilters"), nameFilters},
                                                     {QStringLiteral("fileMode"), 0 /* OpenFile */}});
}

QCoro::Task<std::optional<QString>> QuickFileDialogs::saveFile(QString title, QString suggestedName,
                                                               QStringList nameFilters) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return run(
        QString::fromLatin1(kFileDialogQml),
        {{QStringLiteral("title"), title},
         {QStringLiteral("nameFilters"), nameFilters},
         {QStringLiteral("fileMode"), 2 /* SaveFile */},
         {QStringLiteral("currentFolder"), QUrl::fromLocalFile(folder)},
         {QStringLiteral("selectedFile"), QUrl::fromLocalFile(folder + QLatin1Char('/') + suggestedName)}});
}

QCoro::Task<std::optional<QString>> QuickFileDialogs::pickFolder(QString title, QString startFolder) {
    QVariantMap props{{QStringLiteral("title"), title}};
    if (!startFolder.isEmpty())
        props.insert(QStringLiteral("currentFolder"), QUrl::fromLocalFile(startFolder));
    return run(QString::fromLatin1(kFolderDialogQml), props);
}

} // namespace parlonix

#include "QuickFileDialogs.moc"
