#pragma once

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace parlonix {

// A folder of the library. Immutable.
struct Folder {
    QString id;
    QString name = qtTrId("folderDefaultName");
    QString color = QStringLiteral("#2D6CF6");
    qint64 position = 0;
    std::optional<QString> masterFolderId;
    std::optional<QString> organizationId;
    qint64 fileCount = 0;

    // A top-level folder (no parent).
    bool isRoot() const;
    // Shared with the user's organisation (drawn with a group icon).
    bool isShared() const;
    QColor displayColor() const;

    static Folder fromJson(const QJsonObject &json);
    bool operator==(const Folder &) const = default;
};

// The folders of the folders strip: top-level ones only, by ascending position; folders with
// equal positions keep the service's order.
QList<Folder> stripFolders(const QList<Folder> &folders);

} // namespace parlonix
