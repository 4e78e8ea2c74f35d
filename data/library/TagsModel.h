#pragma once

#include "data/library/UserListLoad.h"
#include "data/models/Tag.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QList>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

class TagsApi;

// The signed-in user's tags in the service's order, with the same lifetime rules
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
    // The chips of these ids for a place with room for `room` chips: all of them when they fit,
    // else the first room - 1 and a count of the rest ("+3") in the last slot. As
    // {chips: [...], more: "+3" or ""}.
    Q_INVOKABLE QVariantMap chipStripFor(const QStringList &tagIds, int room) const;
    static QVariantMap chipStrip(const QVariantList &chips, int room);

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
