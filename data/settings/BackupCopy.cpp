/*
 * Copies one file into a folder under its own name. The result reports Copied, Skipped or Failed
 * with a localized message instead of throwing. Checks go in order: the source, then the folder,
 * which is created when missing, then the target. The content is then streamed in 1 MiB chunks
 * through a QSaveFile, so the target is replaced only once the whole copy is written, and an
 * earlier file stays as it was on failure.
 */
#include "data/settings/BackupCopy.h"

#include "core/AppLocalizations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace parlonix {

namespace {

// Failed results carry no target path.
BackupCopy failed(QString error) { return {BackupCopy::Outcome::Failed, {}, std::move(error)}; }

} // namespace

BackupCopy copyFileIntoFolder(const QString &sourcePath, const QString &folder) {
    const QFileInfo source(sourcePath);
    if (!source.isFile())
        return failed(AppLocalizations::substitute(qtTrId("backupSourceMissing"), {{u"{file}", sourcePath}}));

    const QFileInfo folderInfo(folder);
    // A plain file where the folder should be gets its own message rather than mkpath's generic
    // failure.
    if (folderInfo.exists() && !folderInfo.isDir())
        return failed(AppLocalizations::substitute(qtTrId("backupFolderIsFile"), {{u"{folder}", folder}}));
    if (!QDir().mkpath(folder))
        return failed(
            AppLocalizations::substitute(qtTrId("backupFolderNotCreated"), {{u"{folder}", folder}}));

    const QString target = QDir(folder).filePath(source.fileName());
    const QFileInfo targetInfo(target);
    // Backing a file up onto itself would truncate the only copy.
    if (targetInfo.exists() && targetInfo.canonicalFilePath() == source.canonicalFilePath())
        return {BackupCopy::Outcome::Skipped, target, {}};
    if (targetInfo.isDir())
        return failed(AppLocalizations::substitute(qtTrId("backupTargetIsFolder"), {{u"{file}", target}}));

    QFile in(sourcePath);
    if (!in.open(QIODevice::ReadOnly))
        return failed(AppLocalizations::substitute(
            qtTrId("backupSourceUnreadable"), {{u"{file}", sourcePath}, {u"{error}", in.errorString()}}));

    QSaveFile out(target);
    // Without the fallback, a folder that cannot hold a temporary file makes open fail rather than
    // the target being overwritten in place.
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return failed(AppLocalizations::substitute(qtTrId("backupFolderNotWritable"),
                                                   {{u"{folder}", folder}, {u"{error}", out.errorString()}}));

    constexpr qint64 kChunk = 1 << 20;
    QByteArray buffer;
    while (true) {
        buffer = in.read(kChunk);
        // An empty read is either the end or an error. Only a clean end stops the loop, so an
        // empty source yields an empty committed copy.
        if (buffer.isEmpty()) {
            if (in.error() != QFileDevice::NoError || !in.atEnd()) {
                out.cancelWriting();
                return failed(AppLocalizations::substitute(
                    qtTrId("backupReadFailed"), {{u"{file}", sourcePath}, {u"{error}", in.errorString()}}));
            }
            break;
        }
        if (out.write(buffer) != buffer.size()) {
            const QString reason = out.errorString();
            out.cancelWriting();
            return failed(AppLocalizations::substitute(qtTrId("backupWriteFailed"),
                                                       {{u"{file}", target}, {u"{error}", reason}}));
        }
    }
    // commit renames the temporary file over the target; on failure the temporary file is dropped.
    if (!out.commit())
        return failed(AppLocalizations::substitute(qtTrId("backupWriteFailed"),
                                                   {{u"{file}", target}, {u"{error}", out.errorString()}}));
    return {BackupCopy::Outcome::Copied, target, {}};
}

} // namespace parlonix
