/*
 * Replays queued answers in order, one per dialog call of any kind, and records each call in
 * `asked`. An empty queue answers as a cancel.
 */
#include "platform/ScriptedFileDialogs.h"

namespace parlonix {

std::optional<QString> ScriptedFileDialogs::next() {
    if (answers.isEmpty()) return std::nullopt;
    return answers.takeFirst();
}

QCoro::Task<std::optional<QString>> ScriptedFileDialogs::openFile(QString title, QStringList) {
    asked.append(QStringLiteral("open:") + title);
    co_return next();
}

QCoro::Task<QStringList> ScriptedFileDialogs::openFiles(QString title, QStringList) {
    asked.append(QStringLiteral("open:") + title);
    // multiAnswers is used first. Only when it is empty does openFiles draw from the shared queue,
    // where a nullopt answer gives an empty list.
    if (!multiAnswers.isEmpty()) co_return multiAnswers.takeFirst();
    const std::optional<QString> one = next();
    co_return one ? QStringList{*one} : QStringList{};
}

QCoro::Task<std::optional<QString>> ScriptedFileDialogs::saveFile(QString, QString suggestedName,
                                                                  QStringList) {
    asked.append(QStringLiteral("save:") + suggestedName);
    co_return next();
}

QCoro::Task<std::optional<QString>> ScriptedFileDialogs::pickFolder(QString title, QString) {
    asked.append(QStringLiteral("folder:") + title);
    co_return next();
}

} // namespace parlonix
