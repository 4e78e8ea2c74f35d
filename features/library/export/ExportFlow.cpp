/*
 * Runs a transcript export. A modal picker chooses the format; the bytes come from the editor's
 * document, from the service, or from the stored detail rendered on the device; a save dialog then
 * picks a path and the file is written atomically. runGuarded holds this sequence: run awaits it,
 * while exportTranscript starts it without waiting and emits finished afterwards. A context
 * object, when given, is tracked through a QPointer so the flow stops quietly if that screen
 * closes between steps. Any failure inside the guarded part becomes a single error notice, and
 * success names the saved file.
 */
#include "features/library/export/ExportFlow.h"

#include "core/ApiException.h"
#include "core/AppLocalizations.h"
#include "data/api/TranscriptsApi.h"
#include "data/api/TransportError.h"
#include "data/export/LocalExport.h"
#include "data/models/TranscriptDetail.h"
#include "platform/FileDialogs.h"
#include "shared/DialogService.h"
#include "shared/ToastController.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QVariantMap>
#include <exception>
#include <stdexcept>

namespace parlonix {

namespace {

// Still there, or never given: a flow without a screen is never "closed meanwhile".
bool contextGone(const QPointer<QObject> &context, bool hadContext) { return hadContext && context.isNull(); }

// Export failures show the service's own text form, status included (not the notice rules).
QString exportFailureText(const std::exception &failure) {
    // Service errors keep their status through toString, transport errors give their message, and
    // anything else gives its what() text.
    if (const auto *api = dynamic_cast<const ApiException *>(&failure)) return api->toString();
    if (const auto *transport = dynamic_cast<const TransportError *>(&failure)) return transport->message();
    return QString::fromStdString(failure.what());
}

} // namespace

ExportFlow::ExportFlow(TranscriptsApi &transcripts, DialogService &dialogs, ToastController &toasts,
                       FileDialogs &files, QObject *parent)
    : QObject(parent), m_transcripts(transcripts), m_dialogs(dialogs), m_toasts(toasts), m_files(files) {}

const QList<ExportFormat> &ExportFlow::formats() {
    // Each entry holds a code, a translation id, the icon text and a colour; this order is the
    // picker's order.
    static const QList<ExportFormat> list{
        {"docx", "wordDocument", "DOC", "#2B579A"}, {"txt", "plainTextFile", "TXT", "#475569"},
        {"srt", "subtitlesSrt", "SRT", "#7C3AED"},  {"vtt", "webVtt", "VTT", "#9333EA"},
        {"csv", "csvFile", "CSV", "#16A34A"},       {"json", "jsonFile", "{ }", "#D97706"},
        {"html", "htmlFile", "</>", "#DC2626"},
    };
    return list;
}

QString ExportFlow::formatLabel(const QString &format) {
    for (const ExportFormat &f : formats())
        if (format == QLatin1String(f.code)) return qtTrId(f.labelKey);
    // Unknown codes come back unchanged, so the save filter still has a label.
    return format;
}

QVariantList ExportFlow::formatRows() const {
    QVariantList rows;
    for (const ExportFormat &f : formats()) {
        rows.append(QVariantMap{{QStringLiteral("code"), QString::fromLatin1(f.code)},
                                {QStringLiteral("labelKey"), QString::fromLatin1(f.labelKey)},
                                {QStringLiteral("icon"), QString::fromLatin1(f.icon)},
                                {QStringLiteral("color"), QString::fromLatin1(f.color)}});
    }
    return rows;
}

QCoro::Task<std::optional<QString>> ExportFlow::pickFormat() {
    // The picker offers the rows it is given.
    QVariantMap properties;
    properties.insert(QString::fromLatin1("formats"), formatRows());
    const QVariant chosen =
        co_await m_dialogs.showModal(qtTrId("exportTranscript"), QUrl(QString::fromLatin1(kPickerUrl)),
                                     kPickerWidth, {}, std::move(properties));
    // Any result that is not a string, such as a dismissed dialog, counts as no choice; a string
    // that is not a known code also gives nullopt.
    const QString code = chosen.typeId() == QMetaType::QString ? chosen.toString() : QString();
    for (const ExportFormat &f : formats())
        if (code == QLatin1String(f.code)) co_return code;
    co_return std::nullopt;
}

QCoro::Task<std::optional<ExportResult>> ExportFlow::tryServerExport(QString format, QString recordId,
                                                                     QString transcriptionId) {
    try {
        co_return co_await m_transcripts.exportFile(format, recordId, transcriptionId);
    } catch (const ApiException &failure) {
        // Refusals for the account or the plan are the user's to see; the device's own rendering
        // must not hide them.
        const int status = failure.statusCode().value_or(0);
        // Only 401, 402 and 403 propagate. Any other failure, including one without a status (read
        // as 0), gives nullopt so the caller renders locally.
        if (status == 401 || status == 402 || status == 403) throw;
    } catch (...) {
    }
    co_return std::nullopt;
}

QCoro::Task<ExportResult> ExportFlow::localFallback(QString format, QString recordId,
                                                    QString transcriptionId) {
    // Without a record id there is nothing to load, so this fails with the not-found message.
    if (recordId.isEmpty()) throw ApiException(qtTrId(TranscriptsApi::kTranscriptNotFound));
    const TranscriptDetail detail = co_await m_transcripts.loadDetail(recordId);
    // If no transcription matches, or its document has no text, the flow ends with the no-text
    // error.
    const TranscriptionItem *item = detail.pickTranscription(transcriptionId);
    const EditDoc doc = item ? chooseEditDoc(*item) : EditDoc{};
    if (doc.isEmpty()) throw ApiException(qtTrId("transcriptHasNoText"));
    LocalExportFile file = renderLocalExport(doc, detail.fileName, format);
    co_return ExportResult{std::move(file.bytes), std::move(file.fileName)};
}

void ExportFlow::writeFile(const QString &path, const QByteArray &bytes) {
    // The file appears under its name only once it is whole; a failed write leaves what was there.
    QSaveFile file(path);
    QString error;
    // A folder path is caught before opening and gets its own message.
    if (QFileInfo(path).isDir()) {
        error = qtTrId("itIsAFolder");
    } else if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
    } else if (file.write(bytes) != bytes.size()) {
        error = file.errorString();
        file.cancelWriting();
    } else if (!file.commit()) {
        error = file.errorString();
    }
    // The path fills {file} and the reason fills {error}; the thrown runtime_error reaches
    // runGuarded's catch as an export failure.
    if (!error.isEmpty())
        throw std::runtime_error(
            AppLocalizations::substitute(
                AppLocalizations::substitute(qtTrId("couldNotWriteFile"), u"{file}", path), u"{error}", error)
                .toStdString());
}

QCoro::Task<void> ExportFlow::run(QObject *context, QString title, QString recordId,
                                  std::optional<EditDoc> doc, QString transcriptionId) {
    // Whether a context was given is passed separately, because a null QPointer cannot tell "never
    // given" from "destroyed".
    co_await runGuarded(QPointer<QObject>(context), context != nullptr, std::move(title), std::move(recordId),
                        std::move(doc), std::move(transcriptionId));
}

void ExportFlow::exportTranscript(const QString &title, const QString &recordId, QObject *context) {
    [[maybe_unused]] auto task =
        runAndSignal(QPointer<QObject>(context), context != nullptr, title, recordId);
}

QCoro::Task<void> ExportFlow::runAndSignal(QPointer<QObject> context, bool hadContext, QString title,
                                           QString recordId) {
    co_await runGuarded(std::move(context), hadContext, std::move(title), std::move(recordId), std::nullopt,
                        {});
    // finished follows every run that completes, including a cancelled picker or save dialog.
    Q_EMIT finished();
}

QCoro::Task<void> ExportFlow::runGuarded(QPointer<QObject> context, bool hadContext, QString title,
                                         QString recordId, std::optional<EditDoc> doc,
                                         QString transcriptionId) {
    const std::optional<QString> format = co_await pickFormat();
    // A cancelled picker or a closed screen ends the flow without a notice.
    if (!format || contextGone(context, hadContext)) co_return;

    QString failure;
    QString savedName;
    try {
        std::optional<ExportResult> result;
        // A non-empty editor document is rendered on the device; an empty one falls through to the
        // service path.
        if (doc && !doc->isEmpty()) {
            // The editor's document as it stands, saved or not; the service is not asked.
            const QString name = title.trimmed().isEmpty() ? QStringLiteral("transcript") : title;
            LocalExportFile file = renderLocalExport(*doc, name, *format);
            result = ExportResult{std::move(file.bytes), std::move(file.fileName)};
        } else {
            result = co_await tryServerExport(*format, recordId, transcriptionId);
            // Local rendering runs only when the service attempt gave nullopt; a 401, 402 or 403
            // skips it and reaches the error notice.
            if (!result) result = co_await localFallback(*format, recordId, transcriptionId);
        }
        // The screen is checked once the bytes are ready, before the save dialog opens.
        if (contextGone(context, hadContext)) co_return;

        // The filter uses the result's suffix, or else the format code, so "notes.docx" gives the
        // docx label followed by "(*.docx)".
        const QString suffix = QFileInfo(result->fileName).suffix();
        const QStringList filters{
            QStringLiteral("%1 (*.%2)").arg(formatLabel(*format), suffix.isEmpty() ? *format : suffix)};
        const std::optional<QString> path =
            co_await m_files.saveFile(qtTrId("exportTranscript"), result->fileName, filters);
        // Cancelling the save dialog ends the flow without a notice.
        if (!path) co_return;
        writeFile(*path, result->bytes);
        savedName = result->fileName;
    } catch (const std::exception &e) {
        failure = exportFailureText(e);
    } catch (...) {
        failure = qtTrId("unknownError");
    }
    // Exactly one notice is shown: the error when failure text was set, otherwise the success.
    if (!failure.isEmpty()) {
        m_toasts.error(failure, qtTrId("exportFailed"));
        co_return;
    }
    m_toasts.success(AppLocalizations::substitute(qtTrId("exportedFile"), u"{file}", savedName),
                     qtTrId("export"));
}

} // namespace parlonix
