/*
 * Streams recording audio into a WAV file. open writes a header with zero sizes, and append adds
 * PCM while counting bytes, stopping for good after its first failure. finish rewrites the header
 * with the counted length and syncs the file to the disk. The destructor calls finish, so a writer
 * that goes out of scope still leaves a finished header; discard removes the file instead.
 */
#include "data/recordings/WavFileWriter.h"

#include "core/AppLocalizations.h"

#include "data/recordings/RecordingError.h"
#include "data/recordings/WavFile.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

namespace parlonix {

WavFileWriter::~WavFileWriter() { finish(); }

void WavFileWriter::open(const QString &path) {
    // Reopening finishes any earlier file first, then clears the length, error and disk-full flag
    // of the last one.
    finish();
    m_dataLength = 0;
    m_error.clear();
    m_diskFull = false;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw RecordingError(AppLocalizations::substitute(qtTrId("cannotCreateFolder"), u"{folder}",
                                                          QDir::toNativeSeparators(folder)));
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) ||
        m_file.write(wavHeader(0)) != wav::kHeaderSize) {
        const QString why = m_file.errorString();
        m_file.close();
        // Removes the file just created, so no header-only file is left behind.
        QFile::remove(path);
        throw RecordingError(
            AppLocalizations::substitute(qtTrId("cannotWriteRecording"),
                                         {{u"{file}", QDir::toNativeSeparators(path)}, {u"{error}", why}}));
    }
}

bool WavFileWriter::append(const QByteArray &pcm) {
    if (!m_file.isOpen() || !m_error.isEmpty()) return false;
    // Checked before writing, so the file never holds more audio than a header can declare.
    if (m_dataLength + pcm.size() > wav::kMaxDataLength) {
        m_error = qtTrId("recordingReachedWavLimit");
        return false;
    }
    // Cleared so that a stale errno is not taken for this write's reason.
    errno = 0;
    const qint64 written = m_file.write(pcm);
    const int why = errno;
    // A partial write still counts, since those bytes are in the file.
    if (written > 0) m_dataLength += written;
    if (written != pcm.size()) {
        // The file is unbuffered, so the system's reason is the one of this write.
        m_diskFull = why == ENOSPC || why == EDQUOT;
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

bool WavFileWriter::finish() {
    // Already closed: reports whether any error was recorded.
    if (!m_file.isOpen()) return m_error.isEmpty();
    bool ok = m_file.flush();
    // An odd byte (a cut-off sample) stays in the file but not in the declared audio.
    const qint64 declared = m_dataLength - (m_dataLength % 2);
    ok = ok && m_file.seek(0) && m_file.write(wavHeader(declared)) == wav::kHeaderSize && m_file.flush();
    // fsync makes the finished header and audio reach the disk before the file is closed.
    ok = ok && ::fsync(m_file.handle()) == 0;
    if (!ok && m_error.isEmpty()) m_error = m_file.errorString();
    m_file.close();
    return ok;
}

void WavFileWriter::discard() {
    const QString path = m_file.fileName();
    if (m_file.isOpen()) m_file.close();
    if (!path.isEmpty()) QFile::remove(path);
    m_dataLength = 0;
}

} // namespace parlonix
