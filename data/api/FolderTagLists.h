#pragma once

#include "data/models/Folder.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

class FoldersApi;
class TagsApi;

// Where a per-user list stands: whose it is, whether it loads or failed, and which load is the
// newest (an older answer is dropped).
//
// The strips show it as a view state (`status`): Loading while a load runs with no chips at hand
// (placeholder chips), Failed after a failed load (an inline "Couldn't load … · Retry"), Ready
// otherwise; a reload that has chips keeps showing them.
struct UserListLoad {
    std::optional<QString> sub;
    bool started = false;
    bool loading = false;
    bool failed = false;
    quint64 generation = 0;
};

template <typename Status> Status viewStatus(const UserListLoad &load, bool empty) {
    if (load.loading && empty) return Status::Loading;
    if (load.failed && !load.loading) return Status::Failed;
    return Status::Ready;
}

// foldersProvider: the signed-in user's folders in the service's order (the move dialog lists
// them all). Loaded on first use and after every invalidation; empty without a request while
// nobody is signed in; loaded afresh when the user changes. The folders strip reads `strip`.
class FoldersModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
    Q_PROPERTY(bool loading READ loading NOTIFY statusChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY statusChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(int count READ count NOTIFY foldersChanged)
    // The strip's chips: top-level folders by position, each {id, name, color, fileCount, shared}.
    Q_PROPERTY(QVariantList strip READ strip NOTIFY foldersChanged)
public:
    enum Role { IdRole = Qt::UserRole + 1, NameRole, ColorRole, FileCountRole, SharedRole, IsRootRole };
    enum Status { Loading, Ready, Failed };
    Q_ENUM(Status)

    explicit FoldersModel(FoldersApi &api, QObject *parent = nullptr);

    void setSubject(const std::optional<QString> &sub);
    // Loads the list again (the strip then shows fresh counts); waits for it from C++.
    QCoro::Task<void> reload();
    Q_INVOKABLE void invalidate();

    const QList<Folder> &folders() const { return m_folders; }
    bool loading() const { return m_load.loading; }
    bool failed() const { return m_load.failed; }
    Status status() const { return viewStatus<Status>(m_load, m_folders.isEmpty()); }
    int count() const { return static_cast<int>(m_folders.size()); }
    QVariantList strip() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void statusChanged();
    void foldersChanged();

private:
    void setFolders(QList<Folder> folders);

    FoldersApi &m_api;
    UserListLoad m_load;
    QList<Folder> m_folders;
};

// tagsProvider: the signed-in user's tags in the service's order, with the same lifetime rules
// as the folders.
class TagsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
    Q_PROPERTY(bool loading READ loading NOTIFY statusChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY statusChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(int count READ count NOTIFY tagsChanged)
public:
    enum Role { IdRole = Qt::UserRole + 1, NameRole, ColorRole, FileCountRole };
    enum Status { Loading, Ready, Failed };
    Q_ENUM(Status)

    explicit TagsModel(TagsApi &api, QObject *parent = nullptr);

    void setSubject(const std::optional<QString> &sub);
    QCoro::Task<void> reload();
    Q_INVOKABLE void invalidate();

    const QList<Tag> &tags() const { return m_tags; }
    bool loading() const { return m_load.loading; }
    bool failed() const { return m_load.failed; }
    Status status() const { return viewStatus<Status>(m_load, m_tags.isEmpty()); }
    int count() const { return static_cast<int>(m_tags.size()); }
    // The loaded tags of these ids, in the ids' order, as {id, name, color}; unknown ids are
    // skipped (a recording's tag chips).
    Q_INVOKABLE QVariantList chipsFor(const QStringList &tagIds) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void statusChanged();
    void tagsChanged();

private:
    void setTags(QList<Tag> tags);

    TagsApi &m_api;
    UserListLoad m_load;
    QList<Tag> m_tags;
};

} // namespace parlonix
