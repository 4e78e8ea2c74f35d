#include "data/live/LiveAudioFile.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace parlonix {

LiveAudioFile::~LiveAudioFile() {
    // The file outlives the object on purpose (it is the session's audio); only the lock goes.
    m_file.close();
}

bool LiveAudioFile::open(const QString &folder, qint64 startMicros) {
    remove();
    m_error.clear();
    m_diskFull = false;
    QDir().mkpath(folder);
    const QString path =
        QDir(folder).filePath(QLatin1String(kPrefix) + QString::number(startMicros) + QLatin1String(kSuffix));
    // The lock comes first, so no other process ever sees this file without its owner.
    auto lock = std::make_unique<QLockFile>(lockPathOf(path));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        m_error = QDir::toNativeSeparators(lock->fileName());
        return false;
    }
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        m_error = m_file.errorString();
        lock->unlock();
        return false;
    }
    m_lock = std::move(lock);
    m_path = path;
    m_bytes = 0;
    m_startMicros = startMicros;
    return true;
}

bool LiveAudioFile::append(const QByteArray &chunk) {
    if (!m_file.isOpen()) return false;
    errno = 0;
    qint64 written = m_file.write(chunk);
    int why = errno;
    // A short write (the disk filled up under it) is tried once more for the rest, which either
    // goes through or says why it cannot.
    if (written >= 0 && written < chunk.size()) {
        errno = 0;
        const qint64 rest = m_file.write(chunk.constData() + written, chunk.size() - written);
        why = errno;
        if (rest > 0) written += rest;
    }
    if (written == chunk.size()) {
        m_bytes += written;
        return true;
    }
    m_error = m_file.errorString();
    m_diskFull = why == ENOSPC || why == EDQUOT;
    // A part of a chunk would shift every later sample: the file keeps whole chunks only.
    if (m_file.size() != m_bytes) {
        m_file.resize(m_bytes);
        m_file.seek(m_bytes);
    }
    return false;
}

void LiveAudioFile::closeSink() {
    if (m_file.isOpen()) m_file.close();
}

void LiveAudioFile::release() {
    closeSink();
    if (m_lock) m_lock->unlock();
    m_lock.reset();
    m_path.clear();
    m_bytes = 0;
}

void LiveAudioFile::remove() {
    closeSink();
    if (!m_path.isEmpty()) QFile::remove(m_path);
    release();
    m_startMicros.reset();
}

QString LiveAudioFile::wavName(const QDateTime &start) {
    // literal-text-ok: the file name of live recordings, the same in every language
    return QStringLiteral("Live ") + start.toString(QStringLiteral("yyyy-MM-dd HH.mm")) +
           QStringLiteral(".wav");
}

QString LiveAudioFile::freeTarget(const QString &folder, const QString &name) {
    const QDir dir(folder);
    QString candidate = dir.filePath(name);
    const QString stem = name.endsWith(QLatin1String(".wav")) ? name.chopped(4) : name;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = dir.filePath(QStringLiteral("%1 (%2).wav").arg(stem).arg(n));
    return candidate;
}

std::optional<qint64> LiveAudioFile::startMicrosOfName(const QString &fileName) {
    const QString prefix = QLatin1String(kPrefix);
    const QString suffix = QLatin1String(kSuffix);
    if (!fileName.startsWith(prefix) || !fileName.endsWith(suffix)) return std::nullopt;
    bool ok = false;
    const qint64 micros =
        fileName.mid(prefix.size(), fileName.size() - prefix.size() - suffix.size()).toLongLong(&ok);
    if (!ok || micros <= 0) return std::nullopt;
    return micros;
}

} // namespace parlonix
