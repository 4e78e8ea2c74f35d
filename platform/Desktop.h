#pragma once

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

#include <QWindow>

class QQmlEngine;

namespace parlonix {

// Opens web pages in the default browser and mailto: links in the default mail program.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the system reports that nothing could open the URL.
    virtual bool openUrl(const QUrl &url) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString &text) = 0;
    virtual QString text() const = 0;
};

// The folders the application reads and writes by default.
class StandardFolders {
public:
    virtual ~StandardFolders() = default;
    virtual QString documents() const = 0;
    virtual QString applicationSupport() const = 0;
    virtual QString temporary() const = 0;
};

// File pickers. Each returns the chosen local path, or absent when the user cancels.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QCoro::Task<std::optional<QString>> openFile(QString title, QStringList nameFilters) = 0;
    virtual QCoro::Task<std::optional<QString>> saveFile(QString title, QString suggestedName,
                                                         QStringList nameFilters) = 0;
    virtual QCoro::Task<std::optional<QString>> pickFolder(QString title, QString startFolder) = 0;
    // The window the dialogs open over (the main window, once it exists).
    virtual void setParentWindow(QWindow *) {}
};

class SystemUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl &url) override;
};

class SystemClipboard final : public Clipboard {
public:
    void setText(const QString &text) override;
    QString text() const override;
};

class SystemFolders final : public StandardFolders {
public:
    QString documents() const override;
    QString applicationSupport() const override;
    QString temporary() const override;
};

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
    QCoro::Task<std::optional<QString>> saveFile(QString title, QString suggestedName,
                                                 QStringList nameFilters) override;
    QCoro::Task<std::optional<QString>> pickFolder(QString title, QString startFolder) override;

private:
    QCoro::Task<std::optional<QString>> run(QString qml, QVariantMap properties);
    QQmlEngine *m_engine;
    QPointer<QWindow> m_window;
};

// ---- In-memory stand-ins for tests and offscreen rendering ----

class RecordingUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl &url) override {
        opened.append(url);
        return succeed;
    }
    QList<QUrl> opened;
    bool succeed = true;
};

class MemoryClipboard final : public Clipboard {
public:
    void setText(const QString &text) override { m_text = text; }
    QString text() const override { return m_text; }

private:
    QString m_text;
};

class FixedFolders final : public StandardFolders {
public:
    explicit FixedFolders(QString root) : m_root(std::move(root)) {}
    QString documents() const override { return m_root + QStringLiteral("/Documents"); }
    QString applicationSupport() const override { return m_root + QStringLiteral("/Support"); }
    QString temporary() const override { return m_root + QStringLiteral("/tmp"); }

private:
    QString m_root;
};

// Answers every dialog with the next queued answer (absent = cancelled) and records what asked.
class ScriptedFileDialogs final : public FileDialogs {
public:
    QCoro::Task<std::optional<QString>> openFile(QString title, QStringList nameFilters) override;
    QCoro::Task<std::optional<QString>> saveFile(QString title, QString suggestedName,
                                                 QStringList nameFilters) override;
    QCoro::Task<std::optional<QString>> pickFolder(QString title, QString startFolder) override;

    QList<std::optional<QString>> answers;
    QStringList asked; // "open:<title>", "save:<suggested name>", "folder:<title>"

private:
    std::optional<QString> next();
};

} // namespace parlonix
