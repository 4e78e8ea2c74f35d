#pragma once

#include <QFile>
#include <QString>

namespace parlonix {

// Writes a 16 kHz mono 16-bit PCM WAV file as the audio arrives: the header first (its sizes
// filled in by finish()), then every chunk appended. Audio beyond what a WAV header can describe
// (about 37 hours) is refused; the file written so far stays valid.
class WavFileWriter {
public:
    WavFileWriter() = default;
    ~WavFileWriter();
    WavFileWriter(const WavFileWriter &) = delete;
    WavFileWriter &operator=(const WavFileWriter &) = delete;

    // Creates the file (and its folder) and writes the header. Raises RecordingError.
    void open(const QString &path);
    // Appends PCM. False once writing failed (full disk, size limit); error() says why, and
    // later chunks are dropped.
    bool append(const QByteArray &pcm);
    // Writes the final sizes into the header, flushes the file to the disk and closes it. False
    // when that failed; the audio written so far stays in the file. Does nothing when not open.
    bool finish();
    // Closes and deletes the file.
    void discard();

    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_file.fileName(); }
    qint64 dataLength() const { return m_dataLength; }
    QString error() const { return m_error; }
    // The last failed write found no room left on the disk.
    bool diskFull() const { return m_diskFull; }

private:
    QFile m_file;
    qint64 m_dataLength = 0;
    QString m_error;
    bool m_diskFull = false;
};

} // namespace parlonix
