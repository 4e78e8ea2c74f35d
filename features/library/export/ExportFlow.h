#pragma once

#include "data/models/EditDoc.h"
#include "data/models/ExportResult.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

class DialogService;
class FileDialogs;
class ToastController;
class TranscriptsApi;

// One row of the format picker.
struct ExportFormat {
    const char *code;     // "docx"
    const char *labelKey; // string table key of the label
    const char *icon;     // short badge text drawn as the row's icon
    const char *color;    // the badge's colour
};

// Saves a transcript to a file: asks for the format, gets the file from the service or renders
// it on the device, asks where to save it, writes it and says how it went in a notice. The
// library starts it with a recording only; the editor also hands over the document it shows.
class ExportFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
    // The picker's rows in order: {code, label, icon, color}.
    Q_PROPERTY(QVariantList formatRows READ formatRows CONSTANT)
public:
    ExportFlow(TranscriptsApi &transcripts, DialogService &dialogs, ToastController &toasts,
               FileDialogs &files, QObject *parent = nullptr);

    // The whole flow; completes when it has ended, whatever the outcome. `context` is the screen
    // that started it: once it is gone, the flow ends without asking or telling anything more.
    // A non-empty `doc` is rendered as it is (saved or not) without asking the service.
    QCoro::Task<void> run(QObject *context, QString title, QString recordId, std::optional<EditDoc> doc = {},
                          QString transcriptionId = {});

    // The library row's form; `context` is the view that asked (may be null).
    Q_INVOKABLE void exportTranscript(const QString &title, const QString &recordId,
                                      QObject *context = nullptr);

    // ---- The steps, reachable for tests ----
    // The "Export transcript" modal; the chosen format's code, or none when it was closed.
    QCoro::Task<std::optional<QString>> pickFormat();
    // The service's file, or none when the local rendering should stand in: every failure but
    // the service's 401, 402 and 403 (those are raised).
    QCoro::Task<std::optional<ExportResult>> tryServerExport(QString format, QString recordId,
                                                             QString transcriptionId);
    // The stored transcript rendered on the device, named after the recording's title.
    QCoro::Task<ExportResult> localFallback(QString format, QString recordId, QString transcriptionId);
    // Writes the whole file or nothing; raises std::runtime_error with the reason.
    static void writeFile(const QString &path, const QByteArray &bytes);

    static const QList<ExportFormat> &formats();
    // The picker label of a format; an unknown format is labelled with its code.
    static QString formatLabel(const QString &format);
    QVariantList formatRows() const;

    static constexpr int kPickerWidth = 380;
    static constexpr auto kPickerUrl = "qrc:/Parlonix/Library/export/ExportFormatPicker.qml";

Q_SIGNALS:
    // After every flow, for whoever waits on the QML form.
    void finished();

private:
    QCoro::Task<void> runAndSignal(QPointer<QObject> context, bool hadContext, QString title,
                                   QString recordId);
    QCoro::Task<void> runGuarded(QPointer<QObject> context, bool hadContext, QString title, QString recordId,
                                 std::optional<EditDoc> doc, QString transcriptionId);

    TranscriptsApi &m_transcripts;
    DialogService &m_dialogs;
    ToastController &m_toasts;
    FileDialogs &m_files;
};

} // namespace parlonix
