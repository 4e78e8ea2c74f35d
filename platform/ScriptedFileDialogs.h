#pragma once

#include "platform/FileDialogs.h"

#include <QList>

namespace parlonix {

// Answers every dialog with the next queued answer (absent = cancelled) and records what asked.
class ScriptedFileDialogs final : public FileDialogs {
public:
    QCoro::Task<std::optional<QString>> openFile(QString title, QStringList nameFilters) override;
    // Answers with the next entry of `multiAnswers` when there is one, else as openFile does.
    QCoro::Task<QStringList> openFiles(QString title, QStringList nameFilters) override;
    QCoro::Task<std::optional<QString>> saveFile(QString title, QString suggestedName,
                                                 QStringList nameFilters) override;
    QCoro::Task<std::optional<QString>> pickFolder(QString title, QString startFolder) override;

    QList<std::optional<QString>> answers;
    QList<QStringList> multiAnswers;
    QStringList asked; // "open:<title>", "save:<suggested name>", "folder:<title>"

private:
    std::optional<QString> next();
};

} // namespace parlonix
