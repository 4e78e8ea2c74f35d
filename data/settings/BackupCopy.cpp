#include "data/settings/BackupCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace parlonix {

namespace {

BackupCopy failed(QString error) { return {BackupCopy::Outcome::Failed, {}, std::move(error)}; }

} // namespace

BackupCopy copyFileIntoFolder(const QString &sourcePath, const QString &folder) {
    const QFileInfo source(sourcePath);
    if (!source.isFile())
        return failed(QStringLiteral("The file to back up does not exist: %1").arg(sourcePath));

    const QFileInfo folderInfo(folder);
    if (folderInfo.exists() && !folderInfo.isDir())
        return failed(QStringLiteral("The backup folder is a file, not a folder: %1").arg(folder));
    if (!QDir().mkpath(folder))
        return failed(QStringLiteral("The backup folder could not be created: %1").arg(folder));

    const QString target = QDir(folder).filePath(source.fileName());
    const QFileInfo targetInfo(target);
    // Backing a file up onto itself would truncate the only copy.
    if (targetInfo.exists() && targetInfo.canonicalFilePath() == source.canonicalFilePath())
        return {BackupCopy::Outcome::Skipped, target, {}};
    if (targetInfo.isDir())
        return failed(QStringLiteral("A folder is in the way of the backup copy: %1").arg(target));

    QFile in(sourcePath);
    if (!in.open(QIODevice::ReadOnly))
        return failed(
            QStringLiteral("The file to back up cannot be read: %1 (%2)").arg(sourcePath, in.errorString()));

    QSaveFile out(target);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return failed(
            QStringLiteral("The backup folder is not writable: %1 (%2)").arg(folder, out.errorString()));

    constexpr qint64 kChunk = 1 << 20;
    QByteArray buffer;
    while (true) {
        buffer = in.read(kChunk);
        if (buffer.isEmpty()) {
            if (in.error() != QFileDevice::NoError || !in.atEnd()) {
                out.cancelWriting();
                return failed(QStringLiteral("Reading %1 failed: %2").arg(sourcePath, in.errorString()));
            }
            break;
        }
        if (out.write(buffer) != buffer.size()) {
            const QString reason = out.errorString();
            out.cancelWriting();
            return failed(QStringLiteral("Writing the backup copy %1 failed: %2").arg(target, reason));
        }
    }
    if (!out.commit())
        return failed(QStringLiteral("Writing the backup copy %1 failed: %2").arg(target, out.errorString()));
    return {BackupCopy::Outcome::Copied, target, {}};
}

} // namespace parlonix
