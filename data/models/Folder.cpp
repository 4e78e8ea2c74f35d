/*
 * Builds a Folder from a service JSON object and picks out the folders shown in the folders strip.
 * Each field is read under either its camel-case or its Pascal-case key. A missing name or colour
 * falls back to the same defaults the struct declares. stripFolders filters before it sorts, so
 * only top-level folders are ordered.
 */
#include "data/models/Folder.h"

#include "core/Json.h"

#include <algorithm>

namespace parlonix {

bool Folder::isRoot() const { return isBlankGuid(masterFolderId); }
bool Folder::isShared() const { return !isBlankGuid(organizationId); }
// The colour is kept as its hex text and converted on each call.
QColor Folder::displayColor() const { return hexColor(color); }

Folder Folder::fromJson(const QJsonObject &json) {
    Folder f;
    f.id = readString(json, {"recordID", "RecordID"}).value_or(QString());
    f.name = readString(json, {"name", "Name"}).value_or(qtTrId("folderDefaultName"));
    f.color = readString(json, {"color", "Color"}).value_or(QStringLiteral("#2D6CF6"));
    f.position = readInt(json, {"position", "Position"});
    f.masterFolderId = readString(json, {"masterFolderID", "MasterFolderID"});
    f.organizationId = readString(json, {"organizationID", "OrganizationID"});
    f.fileCount = readInt(json, {"fileCount", "FileCount"});
    return f;
}

QList<Folder> stripFolders(const QList<Folder> &folders) {
    QList<Folder> roots;
    // Filtering first keeps child folders out of the sort entirely.
    std::copy_if(folders.begin(), folders.end(), std::back_inserter(roots),
                 [](const Folder &f) { return f.isRoot(); });
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Folder &a, const Folder &b) { return a.position < b.position; });
    return roots;
}

} // namespace parlonix
