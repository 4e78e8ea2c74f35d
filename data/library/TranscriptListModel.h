#pragma once

#include "data/models/TranscriptListItem.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

// Recordings as rows for the screens, with their texts ready to show. A new list that only adds
// rows at the end, only drops rows, or only changes rows in place (the same recordings in the
// same order) updates the view row by row; anything else resets it.
class TranscriptListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the library")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        RecordIdRole = Qt::UserRole + 1,
        FileNameRole,
        DateTextRole,
        DurationLabelRole,
        InFolderRole,
        FolderIdRole,
        FolderNameRole,
        AudioUrlRole, // empty when the recording has no usable audio location
        TagIdsRole,
        ProcessingRole, // still being transcribed on the service
    };

    explicit TranscriptListModel(QObject *parent = nullptr);

    const QList<TranscriptListItem> &items() const { return m_items; }
    void setItems(QList<TranscriptListItem> items);
    int count() const { return static_cast<int>(m_items.size()); }
    // The recording of that id, when listed.
    std::optional<TranscriptListItem> find(const QString &recordId) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<TranscriptListItem> m_items;
};

} // namespace parlonix
