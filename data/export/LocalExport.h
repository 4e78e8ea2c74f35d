#pragma once

#include "data/models/EditDoc.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <utility>
#include <vector>

namespace parlonix {

// A rendered export file: its bytes and the file name to suggest.
struct LocalExportFile {
    QByteArray bytes;
    QString fileName;
};

// Renders a document on the device in one of the formats "txt", "html", "csv", "json", "srt",
// "vtt" and "docx" (compared in lower case). A pure function: no I/O.
// Throws std::invalid_argument("Unknown format: {format}") for any other format.
LocalExportFile renderLocalExport(const EditDoc &doc, const QString &title, const QString &format);

// The same file written straight to a device (for a long transcript, the JSON is written a piece at
// a time rather than held whole). The name to suggest is localExportFileName's. Throws as
// renderLocalExport does; false when a write fails (the device says why).
bool writeLocalExport(const EditDoc &doc, const QString &title, const QString &format, QIODevice &device);
QString localExportFileName(const QString &title, const QString &format);

// The pieces of the renderer, exposed for tests.
struct ExportCue {
    double start = 0;
    double end = 0;
    QString text;
};

QString _safeFileName(const QString &title);
QString _esc(const QString &text);
QString _toPlainText(const EditDoc &doc);
QString _toHtml(const EditDoc &doc);
QString _toCsv(const EditDoc &doc);
std::vector<ExportCue> _cues(const EditDoc &doc);
QString _fmtSrt(double seconds);
QString _fmtVtt(double seconds);
QString _toSrt(const EditDoc &doc);
QString _toVtt(const EditDoc &doc);
QByteArray _toDocx(const EditDoc &doc, const QString &baseName);
QByteArray _zipStored(const std::vector<std::pair<QString, QByteArray>> &entries);
quint32 _crc32(const QByteArray &data);

} // namespace parlonix
