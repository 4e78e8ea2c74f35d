#pragma once

#include "data/models/Tag.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

class LibraryFamily;

// The working state of the manage-tags dialog for one recording: the tag list as loaded when the
// dialog opened (plus tags created in it), the ticked ids in the order they were ticked, and
// whether the save runs. Dropped when the dialog closes; nothing is saved unless Save succeeds.
class ManageTagsSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parlonix::LibraryFamily *family READ family WRITE setFamily NOTIFY familyChanged)
    Q_PROPERTY(QString recordId MEMBER m_recordId NOTIFY recordChanged)
    // The recording's tags when the dialog opens.
    Q_PROPERTY(QStringList initialTagIds WRITE setInitialTagIds READ selected NOTIFY selectionChanged)
    // {id, name, color, fileCount} per tag.
    Q_PROPERTY(QVariantList tags READ tagRows NOTIFY tagsChanged)
    Q_PROPERTY(QStringList selected READ selected NOTIFY selectionChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
public:
    static constexpr int kMaxTagNameLength = 20;

    explicit ManageTagsSession(QObject *parent = nullptr) : QObject(parent) {}

    LibraryFamily *family() const { return m_family; }
    void setFamily(LibraryFamily *family);
    void setInitialTagIds(const QStringList &ids);
    const QList<Tag> &tags() const { return m_tags; }
    QVariantList tagRows() const;
    const QStringList &selected() const { return m_selected; }
    bool saving() const { return m_saving; }

    // The dialog's "Set tags for this file: {tags}" line in the UI language.
    Q_INVOKABLE QString headingText(const QString &fileName) const;

    Q_INVOKABLE bool isSelected(const QString &tagId) const { return m_selected.contains(tagId); }
    Q_INVOKABLE void setSelected(const QString &tagId, bool selected);

    // "New Tag": creates the tag, reloads the tags strip and ticks the new tag. `created` tells
    // the field to clear itself.
    QCoro::Task<void> quickCreate(QString name);
    Q_INVOKABLE void startQuickCreate(const QString &name);
    // "Save": sends the ticked ids in their order; on success `saved` closes the dialog, then the
    // library reloads.
    QCoro::Task<void> save();
    Q_INVOKABLE void startSave();

Q_SIGNALS:
    void familyChanged();
    void recordChanged();
    void tagsChanged();
    void selectionChanged();
    void savingChanged();
    void created();
    void saved();

private:
    void setSaving(bool saving);

    QPointer<LibraryFamily> m_family;
    QString m_recordId;
    QList<Tag> m_tags;
    QStringList m_selected;
    bool m_saving = false;
};

} // namespace parlonix
