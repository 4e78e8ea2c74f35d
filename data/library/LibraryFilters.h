#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

// The library's filter cells: the search text, the active folder and the active
// tags. They live as long as the
// application and are not reset when the user changes.
class LibraryFilters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    // The active folder's id, or undefined for all files.
    Q_PROPERTY(QVariant activeFolder READ activeFolderValue NOTIFY activeFolderChanged)
    // The active tags' ids, in the order they were chosen.
    Q_PROPERTY(QStringList activeTags READ activeTags NOTIFY activeTagsChanged)
public:
    using QObject::QObject;

    QString searchText() const { return m_search; }
    void setSearchText(const QString &text);

    const std::optional<QString> &activeFolder() const { return m_folder; }
    void setActiveFolder(std::optional<QString> folderId);
    Q_INVOKABLE void selectFolder(const QString &folderId) { setActiveFolder(folderId); }
    Q_INVOKABLE void showAllFolders() { setActiveFolder(std::nullopt); }

    const QStringList &activeTags() const { return m_tags; }
    void setActiveTags(QStringList ids);
    // Removes the tag when it is active, adds it at the end when it is not.
    Q_INVOKABLE void toggleTag(const QString &tagId);
    Q_INVOKABLE void showAllTags() { setActiveTags({}); }
    Q_INVOKABLE bool isTagActive(const QString &tagId) const { return m_tags.contains(tagId); }

Q_SIGNALS:
    void searchTextChanged();
    void activeFolderChanged();
    void activeTagsChanged();

private:
    QVariant activeFolderValue() const { return m_folder ? QVariant(*m_folder) : QVariant(); }

    QString m_search;
    std::optional<QString> m_folder;
    QStringList m_tags;
};

} // namespace parlonix
