#pragma once

#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>

namespace parlonix {

// The raw audio of one live session on its way to the disk: "qxlive_{microseconds}.pcm" in the
// temporary folder, written as the chunks come (unbuffered, so a kill or crash of the program
// loses nothing the system already has). A lock file beside it names the owning process while
// the session holds it; a file whose lock no live process holds is a leftover that the next
// start turns into a recording.
class LiveAudioFile {
public:
    static constexpr auto kPrefix = "qxlive_";
    static constexpr auto kSuffix = ".pcm";
    static constexpr auto kLockSuffix = ".lock";

    LiveAudioFile() = default;
    ~LiveAudioFile();
    LiveAudioFile(const LiveAudioFile &) = delete;
    LiveAudioFile &operator=(const LiveAudioFile &) = delete;

    // Creates the file in `folder` for the session that starts at `startMicros` (microseconds
    // since the epoch). False with `error()` when it cannot be created.
    bool open(const QString &folder, qint64 startMicros);
    bool isOpen() const { return m_file.isOpen(); }
    // Appends a chunk; false when it could not be written whole (what was written of it is taken
    // back, so the file holds whole chunks only). `error()` then says why.
    bool append(const QByteArray &chunk);
    // Closes the sink; the file and its lock stay.
    void closeSink();
    // Lets go of the file: the lock goes, the file stays (a later start recovers it).
    void release();
    // Closes and deletes the file and its lock.
    void remove();

    QString path() const { return m_path; }
    qint64 bytes() const { return m_bytes; }
    std::optional<qint64> startMicros() const { return m_startMicros; }
    QString error() const { return m_error; }
    // The last failed append found no room left on the disk.
    bool diskFull() const { return m_diskFull; }

    // "Live 2024-05-01 09.30.wav" for a session started then (local time).
    static QString wavName(const QDateTime &start);
    // `folder`/`name`, or, when a file of that name exists, "name (2).wav", "name (3).wav", ...
    static QString freeTarget(const QString &folder, const QString &name);
    // The start of the session a "qxlive_{microseconds}.pcm" file belongs to.
    static std::optional<qint64> startMicrosOfName(const QString &fileName);
    static QString lockPathOf(const QString &pcmPath) { return pcmPath + QLatin1String(kLockSuffix); }

private:
    QFile m_file;
    std::unique_ptr<QLockFile> m_lock;
    QString m_path;
    qint64 m_bytes = 0;
    std::optional<qint64> m_startMicros;
    QString m_error;
    bool m_diskFull = false;
};

} // namespace parlonix
