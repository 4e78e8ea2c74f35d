#pragma once

#include <QByteArray>
#include <QString>

namespace parlonix {

// An export file: its content and the file name to suggest when saving it.
struct ExportResult {
    QByteArray bytes;
    QString fileName;
};

} // namespace parlonix
