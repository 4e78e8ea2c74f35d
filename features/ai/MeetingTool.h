#pragma once

#include <QList>
#include <QString>

namespace parlonix {

// One AI generator the service runs over a transcript.
struct MeetingTool {
    QString key;      // sent to the service
    QString labelKey; // string table key of its label
    QString label;    // English label, for a key without a localized one
    QString icon;     // Icon.qml name

    // The tools in the order the panels list them.
    static const QList<MeetingTool> &all();
    static const MeetingTool *find(const QString &key);
    // The localized label of a listed tool; the English label (or the key) of any other.
    static QString localizedLabel(const QString &key);
};

} // namespace parlonix
