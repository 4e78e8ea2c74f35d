// Converts a transcript on the command line, the way the client renders exports on the device.
//
//   parlonix-export [--format txt,srt,...] [--title T] [--transcription ID] [-o FILE|DIR|-] INPUT
//
// INPUT ("-" for standard input) is a recognition result, a saved edit document or a recording's
// detail response; the document is chosen as the editor chooses it. Exit codes: 0 success,
// 1 unreadable input or a failed write, 2 wrong usage (an unknown format included).
#include "data/export/LocalExport.h"
#include "data/models/EditDoc.h"
#include "data/models/JsonDom.h"
#include "data/models/TranscriptDetail.h"
#include "data/models/TranscriptFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace parlonix;

namespace {

const QStringList kFormats = {QStringLiteral("txt"),  QStringLiteral("html"), QStringLiteral("csv"),
                              QStringLiteral("json"), QStringLiteral("srt"),  QStringLiteral("vtt"),
                              QStringLiteral("docx")};

enum Exit { Ok = 0, InputError = 1, UsageError = 2 };

struct Failure {
    Exit code;
    QString message;
};

void printError(const QString &message) {
    QTextStream err(stderr);
    err << "parlonix-export: " << message << Qt::endl;
}

// The input's bytes. A regular file is mapped rather than read: reading megabytes copies them
// into as many fresh pages, and the first touch of each is a page fault, which costs more than
// the parse. The mapping is followed by zero-filled pages, so the parser can read ahead past the
// end. A file that another program shortens while it is being parsed ends the conversion with a
// message (SIGBUS) rather than a crash.
class Input {
public:
    Input() = default;
    Input(const Input &) = delete;
    Input &operator=(const Input &) = delete;
    ~Input() { unmap(); }

    // Maps path; false when it cannot be mapped (a pipe, a special file, an empty file), and the
    // caller reads it instead.
    bool map(const QString &path, const QString &name) {
        const QByteArray local = QFile::encodeName(path);
        const int fd = ::open(local.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 ||
            st.st_size > std::numeric_limits<qsizetype>::max() / 2) {
            ::close(fd);
            return false;
        }
        const size_t size = size_t(st.st_size);
        const size_t page = size_t(::sysconf(_SC_PAGESIZE));
        const size_t length = (size + size_t(JsonDom::kReadAhead) + page - 1) / page * page;
        // Zero pages for the whole length first, then the file over its start.
        void *area = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (area == MAP_FAILED) {
            ::close(fd);
            return false;
        }
        void *file = ::mmap(area, size, PROT_READ, MAP_PRIVATE | MAP_FIXED | MAP_POPULATE, fd, 0);
        ::close(fd);
        if (file == MAP_FAILED) {
            ::munmap(area, length);
            return false;
        }
        m_area = area;
        m_length = length;
        m_size = qsizetype(size);
        s_shortened =
            QStringLiteral("parlonix-export: %1 changed while it was read\n").arg(name).toLocal8Bit();
        struct sigaction action {};
        action.sa_handler = &onShortened;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &m_previous);
        return true;
    }

    // The mapped bytes (JsonDom::kReadAhead readable bytes follow them).
    QByteArray bytes() const { return QByteArray::fromRawData(static_cast<const char *>(m_area), m_size); }

    void unmap() {
        if (!m_area) return;
        ::munmap(m_area, m_length);
        ::sigaction(SIGBUS, &m_previous, nullptr);
        m_area = nullptr;
    }

private:
    static void onShortened(int) {
        // Only async-signal-safe calls here.
        [[maybe_unused]] const auto written =
            ::write(STDERR_FILENO, s_shortened.constData(), size_t(s_shortened.size()));
        ::_exit(InputError);
    }

    static inline QByteArray s_shortened;
    void *m_area = nullptr;
    size_t m_length = 0;
    qsizetype m_size = 0;
    struct sigaction m_previous {};
};

// Room after the bytes that the JSON parser reads ahead into: with it the input is parsed where it
// was read, without a copy.
constexpr qsizetype kParserPadding = JsonDom::kReadAhead;

QByteArray readInput(const QString &path) {
    QFile file;
    if (path == QLatin1String("-")) {
        if (!file.open(stdin, QIODevice::ReadOnly))
            throw Failure{InputError, QStringLiteral("cannot read standard input")};
    } else {
        file.setFileName(path);
        if (QFileInfo(path).isDir()) throw Failure{InputError, QStringLiteral("%1 is a folder").arg(path)};
        if (!file.open(QIODevice::ReadOnly))
            throw Failure{InputError, QStringLiteral("cannot read %1: %2").arg(path, file.errorString())};
    }
    QByteArray data;
    if (!file.isSequential()) {
        data.reserve(file.size() + kParserPadding);
        data.resize(file.size());
        const qint64 got = file.read(data.data(), data.size());
        data.resize(got < 0 ? 0 : got);
    }
    // Standard input, or a file that grew while it was read.
    if (!file.atEnd()) data += file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Failure{InputError, QStringLiteral("cannot read %1: %2").arg(path, file.errorString())};
    return data;
}

// Renders straight into the output: the file appears whole or not at all.
void writeOutput(const QString &path, const EditDoc &doc, const QString &title, const QString &format) {
    if (path == QLatin1String("-")) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || !writeLocalExport(doc, title, format, out) ||
            !out.flush())
            throw Failure{InputError, QStringLiteral("cannot write to standard output")};
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !writeLocalExport(doc, title, format, file) || !file.commit())
        throw Failure{InputError, QStringLiteral("cannot write %1: %2").arg(path, file.errorString())};
}

// The document of the input: one parse tells the kind of transcript from the object's keys and
// reads it. Of a detail response, the chosen transcription's document.
EditDoc readDocument(const QString &inputPath, const QString &inputName, const QString &wanted,
                     QString &title) {
    Input mapped;
    TranscriptFile transcript = inputPath != QLatin1String("-") && mapped.map(inputPath, inputName)
                                    ? TranscriptFile::read(mapped.bytes(), wanted, JsonDom::Room::Kept)
                                    : TranscriptFile::read(readInput(inputPath), wanted);
    mapped.unmap();
    switch (transcript.failure) {
    case TranscriptFile::Failure::None:
        break;
    case TranscriptFile::Failure::NotJson:
        throw Failure{InputError, QStringLiteral("%1 is not valid JSON: %2 at byte %3")
                                      .arg(inputName, transcript.parseError)
                                      .arg(transcript.parseOffset)};
    case TranscriptFile::Failure::NotObject:
        throw Failure{InputError, QStringLiteral("%1 does not hold a JSON object").arg(inputName)};
    case TranscriptFile::Failure::Unknown:
        throw Failure{
            InputError,
            QStringLiteral("%1 is neither a recognition result, an edit document nor a detail response")
                .arg(inputName)};
    }
    if (transcript.kind != TranscriptFile::Kind::Detail) return std::move(transcript.document);

    const TranscriptDetail &detail = *transcript.detail;
    if (transcript.picked < 0)
        throw Failure{InputError, QStringLiteral("%1 has no transcriptions").arg(inputName)};
    if (!wanted.isEmpty() && detail.transcriptions.at(transcript.picked).recordId != wanted) {
        QStringList ids;
        for (const TranscriptionItem &t : detail.transcriptions)
            ids << t.recordId;
        throw Failure{InputError, QStringLiteral("%1 has no transcription %2 (it has: %3)")
                                      .arg(inputName, wanted, ids.join(QStringLiteral(", ")))};
    }
    title = detail.fileName;
    return std::move(transcript.document);
}

int run(const QCoreApplication &app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Renders a transcript as a file. INPUT is a recognition result, a saved edit document or a "
        "recording's detail response (\"-\" reads standard input)."));
    parser.addHelpOption();
    const QCommandLineOption formatOpt({QStringLiteral("f"), QStringLiteral("format")},
                                       QStringLiteral("Output format: %1; several separated by commas.")
                                           .arg(kFormats.join(QLatin1Char('|'))),
                                       QStringLiteral("format"), QStringLiteral("txt"));
    const QCommandLineOption titleOpt(
        {QStringLiteral("t"), QStringLiteral("title")},
        QStringLiteral("Title: names the file and heads the Word document (default: the recording's title, "
                       "else the input's name)."),
        QStringLiteral("title"));
    const QCommandLineOption transcriptionOpt(
        QStringLiteral("transcription"),
        QStringLiteral("For a detail response: the id of the transcription to export (default: the first "
                       "that is not a translation)."),
        QStringLiteral("id"));
    const QCommandLineOption outputOpt(
        {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("Output file, \"-\" for standard output, or a folder (default: the current folder) "
                       "to write under the suggested file name."),
        QStringLiteral("path"));
    parser.addOptions({formatOpt, titleOpt, transcriptionOpt, outputOpt});
    parser.addPositionalArgument(QStringLiteral("INPUT"), QStringLiteral("The transcript JSON file, or -."));
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    if (args.size() != 1)
        throw Failure{UsageError, QStringLiteral("expected exactly one INPUT (see --help)")};
    const QString inputPath = args.front();

    QStringList formats;
    for (const QString &f : parser.value(formatOpt).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!kFormats.contains(f.trimmed().toLower()))
            throw Failure{UsageError, QStringLiteral("Unknown format: %1").arg(f.trimmed())};
        formats << f.trimmed();
    }
    if (formats.isEmpty()) throw Failure{UsageError, QStringLiteral("no format given")};

    const QString output = parser.value(outputOpt);
    const bool toFolder = output.isEmpty() || QFileInfo(output).isDir() || output.endsWith(QLatin1Char('/'));
    if (formats.size() > 1 && !toFolder)
        throw Failure{UsageError, QStringLiteral("several formats need a folder as output")};

    const QString inputName = inputPath == QLatin1String("-") ? QStringLiteral("standard input") : inputPath;
    QString title = inputPath == QLatin1String("-") ? QString() : QFileInfo(inputPath).completeBaseName();
    const EditDoc doc = readDocument(inputPath, inputName, parser.value(transcriptionOpt), title);
    if (parser.isSet(titleOpt)) title = parser.value(titleOpt);
    if (doc.isEmpty())
        throw Failure{InputError, QStringLiteral("%1 has no transcript text to export").arg(inputName)};

    for (const QString &format : formats) {
        QString target = output;
        if (toFolder)
            target = QDir(output.isEmpty() ? QStringLiteral(".") : output)
                         .filePath(localExportFileName(title, format));
        writeOutput(target, doc, title, format);
    }
    return Ok;
}

} // namespace

int main(int argc, char *argv[]) {
#ifdef __GLIBC__
    // A conversion frees megabytes (the input, a parse) just before it needs as many again. By
    // default glibc hands such blocks back to the system and maps fresh ones, and every first
    // touch of a fresh page is a page fault: with these two settings freed memory stays in the
    // heap and is reused, which makes a conversion of a long transcript a third faster. The
    // process is short-lived, so keeping the memory costs nothing.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("parlonix-export"));
    try {
        return run(app);
    } catch (const Failure &f) {
        printError(f.message);
        return f.code;
    } catch (const std::invalid_argument &e) {
        printError(QString::fromUtf8(e.what()));
        return UsageError;
    } catch (const std::exception &e) {
        printError(QString::fromUtf8(e.what()));
        return InputError;
    }
}
