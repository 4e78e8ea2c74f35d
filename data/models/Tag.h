#pragma once

#include <QColor>
#include <QJsonObject>
#include <QString>

namespace parlonix {

// A tag of the library. Immutable.
struct Tag {
    QString id;
    QString name = qtTrId("tagDefaultName");
    QString color = QStringLiteral("#2D6CF6");
    qint64 fileCount = 0;

    QColor displayColor() const;

    static Tag fromJson(const QJsonObject &json);
    bool operator==(const Tag &) const = default;
};

} // namespace parlonix
