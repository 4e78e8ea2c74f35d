#pragma once

#include "data/models/CombineResult.h"
#include "data/models/ExportResult.h"
#include "data/models/ShareStatus.h"
#include "data/models/TranscriptDetail.h"
#include "data/models/TranscriptsPage.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace parlonix {

class ApiClient;

// The transcript endpoints of the service.
class TranscriptsApi {
public:
    explicit TranscriptsApi(ApiClient &api) : m_api(api) {}

    // One recording with all its transcriptions. An answer without a "res" object raises
    // ApiException kTranscriptNotFound (without a status).
    QCoro::Task<TranscriptDetail> loadDetail(QString recordId);
    // Stores an edited document for a transcription; the document travels as JSON text inside
    // the body. The answer is not used.
    QCoro::Task<void> saveEdit(QString editJson, QString transcriptionId);
    // The waveform of a recording in kPeakBuckets values, or none on any failure: the waveform
    // then draws its placeholder.
    QCoro::Task<std::optional<QList<double>>> peaks(QString recordId);

    static constexpr auto kTranscriptNotFound = "transcriptNotFound"; // table key
    static constexpr int kPeakBuckets = 400;

    // ---- The library's list operations ----
    // One page of 50 recordings, newest first; with a cursor, those older than it. An answer of
    // an unexpected shape raises ApiException::unreadableAnswer (never an empty page); so do
    // the other operations here for an answer that is not the object they read.
    QCoro::Task<TranscriptsPage> loadV4(std::optional<QString> olderThan = std::nullopt);
    // Deletes one recording.
    QCoro::Task<void> deleteTranscript(QString recordId);
    // Deletes several recordings; returns the ids the service actually deleted.
    QCoro::Task<QStringList> deleteBulk(QStringList recordIds);
    // Combines several recordings, in the given order, into a new one.
    QCoro::Task<CombineResult> combine(QStringList recordIds);
    // Gives a recording an AI-made title and returns it; ApiException kNoNameReturned when the
    // service names none.
    QCoro::Task<QString> aiTitle(QString recordId);
    // The recording's audio location from its single-record answer, by the usableAudioUrl rule.
    QCoro::Task<std::optional<QString>> audioUrl(QString recordId);

    static constexpr int kPageSize = 50;
    static constexpr auto kNoNameReturned = "noNameReturned"; // table key

private:
    ApiClient &m_api;

public:
    // ---- Export (TranscriptsExportApi.cpp) ----
    // The service's rendering of a recording (or of one of its transcriptions) in `format`,
    // judged by the download rules. The file name comes from the answer's content-disposition
    // header, else "transcript.{format}".
    QCoro::Task<ExportResult> exportFile(QString format, QString recordId, QString transcriptionId = {});
    // The name a content-disposition header suggests, or absent: its filename* (the exact name,
    // which may be in any script) when it has a readable one, else its filename=.
    static std::optional<QString> contentDispositionFileName(const QString &header);

    // ---- Public links (TranscriptsShareApi.cpp) ----
    QCoro::Task<ShareStatus> shareStatus(QString recordId, QString sub);
    QCoro::Task<ShareStatus> shareCreate(bool canEdit, QString recordId, QString sub);
    QCoro::Task<void> shareRevoke(QString recordId, QString sub);
};

} // namespace parlonix
