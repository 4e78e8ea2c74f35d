// The export download of the transcript endpoints.
#include "data/api/ApiClient.h"
#include "data/api/Endpoints.h"
#include "data/api/TranscriptsApi.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>
#include <algorithm>

namespace parlonix {

namespace {

// The query written into the path: the service reads its parameters in this order, which a
// query map (sorted by name) would not keep.
QString exportPath(const QString &format, const QString &recordId, const QString &transcriptionId) {
    QStringList pairs;
    const auto add = [&pairs](const char *name, const QString &value) {
        pairs.append(QString::fromLatin1(name) + QLatin1Char('=') +
                     QString::fromLatin1(QUrl::toPercentEncoding(value)));
    };
    if (!transcriptionId.isEmpty()) add("transcriptionId", transcriptionId);
    if (!recordId.isEmpty()) add("recordID", recordId);
    add("format", format);
    return QString::fromLatin1(endpoints::kTranscriptsExport) + QLatin1Char('?') +
           pairs.join(QLatin1Char('&'));
}

// The suggestion is the service's word, but it only names a file: any folder part is dropped so
// that it cannot steer the save dialog elsewhere.
QString withoutFolders(const QString &name) {
    const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return name.mid(slash + 1).trimmed();
}

} // namespace

namespace {

// The exact name of an extended parameter, filename*=charset'language'percent-encoded-bytes
// (RFC 6266 and 8187): servers send it beside an ASCII filename= for names that are not ASCII.
// Absent when there is none, or its charset is neither UTF-8 nor ISO-8859-1, or its bytes are not
// valid in that charset.
std::optional<QString> extendedFileName(const QString &header) {
    static const QRegularExpression re(
        QStringLiteral("(?:^|;)\\s*filename\\*\\s*=\\s*([A-Za-z0-9!#$&+^_`{}~.-]+)'[^']*'([^;\\s]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = re.match(header);
    if (!match.hasMatch()) return std::nullopt;
    const QString charset = match.captured(1).toLower();
    const QByteArray bytes = QByteArray::fromPercentEncoding(match.captured(2).toLatin1());
    QString name;
    if (charset == QLatin1String("utf-8")) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        name = decoder.decode(bytes);
        if (decoder.hasError()) return std::nullopt;
    } else if (charset == QLatin1String("iso-8859-1")) {
        name = QString::fromLatin1(bytes);
    } else {
        return std::nullopt;
    }
    if (name.isEmpty()) return std::nullopt;
    return name;
}

} // namespace

std::optional<QString> TranscriptsApi::contentDispositionFileName(const QString &header) {
    if (auto exact = extendedFileName(header)) return exact;
    static const QRegularExpression re(QStringLiteral("filename=\"?([^\"]+)\"?"));
    const QRegularExpressionMatch match = re.match(header);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1);
}

QCoro::Task<ExportResult> TranscriptsApi::exportFile(QString format, QString recordId,
                                                     QString transcriptionId) {
    const QString path = exportPath(format, recordId, transcriptionId);
    HttpResponse response = co_await m_api.getBytes(path);
    ExportResult result;
    result.bytes = std::move(response.body);
    const std::optional<QString> suggested =
        contentDispositionFileName(QString::fromUtf8(response.header("content-disposition")));
    const QString name = suggested ? withoutFolders(*suggested) : QString();
    result.fileName = name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
                          ? QStringLiteral("transcript.%1").arg(format)
                          : name;
    co_return result;
}

} // namespace parlonix
