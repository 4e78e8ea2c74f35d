#pragma once

#include "platform/FileDialogs.h"

#include <QPointer>
#include <QVariantMap>
#include <QWindow>

class QQmlEngine;

namespace parlonix {

// Shows Qt Quick's file dialogs (native where the platform offers them) from C++. The engine
// supplies the QML runtime the dialogs live in. Each dialog belongs to a window: the platform's
// own dialog is made transient for it (stacked above it, centred on it), and Qt Quick's dialog,
// used where the platform offers none, is drawn inside it; without one it is never shown.
class QuickFileDialogs final : public FileDialogs {
public:
    explicit QuickFileDialogs(QQmlEngine *engine) : m_engine(engine) {}
    void setEngine(QQmlEngine *engine) { m_engine = engine; }
    // The window dialogs belong to (the main window). While it is not set, or gone: the window
    // with the keyboard focus, else the first visible one.
    void setParentWindow(QWindow *window) override { m_window = window; }
    QWindow *parentWindow() const;
    QCoro::Task<std::optional<QString>> openFile(QString title, QStringList nameFilters) override;
    QCoro::Task<QStringList> openFiles(QString title, QStringList nameFilters) override;
    QCoro::Task<std::optional<QString>> saveFile(QString title, QString suggestedName,
                                                 QStringList nameFilters) override;
    QCoro::Task<std::optional<QString>> pickFolder(QString title, QString startFolder) override;

private:
    // The chosen paths (local files as paths), empty when cancelled.
    QCoro::Task<QStringList> run(QString qml, QVariantMap properties);
    QQmlEngine *m_engine;
    QPointer<QWindow> m_window;
};

} // namespace parlonix
