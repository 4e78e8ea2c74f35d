#pragma once

#include "platform/FileDialogs.h"

#include <QList>

namespace parlonix {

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
