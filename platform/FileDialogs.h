#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>

class QWindow;

namespace parlonix {

// File pickers. Each returns the chosen local path, or absent when the user cancels.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QCoro::Task<std::optional<QString>> openFile(QString title, QStringList nameFilters) = 0;
    // Several files at once, in the order chosen; empty when the user cancels. Pickers that take
    // one file only answer with that one.
    virtual QCoro::Task<QStringList> openFiles(QString title, QStringList nameFilters) {
        const std::optional<QString> one = co_await openFile(std::move(title), std::move(nameFilters));
        co_return one ? QStringList{*one} : QStringList{};
    }
    virtual QCoro::Task<std::optional<QString>> saveFile(QString title, QString suggestedName,
                                                         QStringList nameFilters) = 0;
    virtual QCoro::Task<std::optional<QString>> pickFolder(QString title, QString startFolder) = 0;
    // The window the dialogs open over (the main window, once it exists).
    virtual void setParentWindow(QWindow *) {}
};

} // namespace parlonix
