#pragma once

#include "data/library/UserListLoad.h"
#include "data/models/Folder.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

class FoldersApi;

// The signed-in user's folders in the service's order (the move dialog lists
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

} // namespace parlonix
