/*
 * Presents the recordings as list rows and turns each replacement list into the smallest model
 * signals it can. setRecordings compares ids before and after: the same ids give per-row
 * dataChanged, a longer list whose tail is the old list gives one insert at the front, a shorter
 * list that keeps the old order gives removals plus changed rows, and anything else resets. The
 * upload set and the locale are extra state read by data(), and their setters signal only the
 * roles they affect.
 */
#include "data/recordings/LocalRecordingsModel.h"

#include "core/LocaleFormat.h"

namespace parlonix {

namespace {

QList<QString> idsOf(const QList<LocalRecording> &items) {
    QList<QString> ids;
    ids.reserve(items.size());
    for (const LocalRecording &r : items)
        ids.append(r.id);
    return ids;
}

} // namespace

LocalRecordingsModel::LocalRecordingsModel(QObject *parent) : QAbstractListModel(parent) {}

void LocalRecordingsModel::setLocale(const QLocale &locale) {
    if (locale == m_locale) return;
    m_locale = locale;
    // Only the roles built from the locale are refreshed; an empty list emits nothing, since
    // index(0) to index(-1) would not be a valid range.
    if (!m_items.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_items.size()) - 1),
                           {SizeLabelRole, CreatedTextRole, DetailsTextRole});
}

void LocalRecordingsModel::setUploading(const QString &id, bool uploading) {
    // Asking for the state the id already has is a no-op, so no signal fires.
    if (uploading == m_uploading.contains(id)) return;
    if (uploading)
        m_uploading.insert(id);
    else
        m_uploading.remove(id);
    // Every row with the id is refreshed, since ids may repeat in the list.
    for (int i = 0; i < count(); ++i)
        if (m_items[i].id == id) Q_EMIT dataChanged(index(i), index(i), {UploadingRole});
}

QString LocalRecordingsModel::createdText(const QDateTime &createdAt) const {
    return LocaleFormat::dateTimeText(createdAt, m_locale);
}

QString LocalRecordingsModel::detailsText(const LocalRecording &r) const {
    return QStringLiteral("%1  ·  %2  ·  %3")
        .arg(r.durationLabel(), r.sizeLabel(m_locale), createdText(r.createdAt));
}

void LocalRecordingsModel::setRecordings(QList<LocalRecording> items) {
    const int oldCount = count();
    // Rows are matched by id only; whole-entry comparison then decides which kept rows count as
    // changed.
    const QList<QString> before = idsOf(m_items);
    const QList<QString> after = idsOf(items);

    if (before == after) {
        // Same rows: tell the view which changed.
        QList<LocalRecording> old = std::exchange(m_items, std::move(items));
        for (int i = 0; i < count(); ++i)
            if (!(old[i] == m_items[i])) Q_EMIT dataChanged(index(i), index(i));
        return;
    }
    const qsizetype added = after.size() - before.size();
    // Example: before [B, C], after [A, B, C]; added is 1 and after.mid(1) equals before, so row 0
    // is inserted.
    if (added > 0 && after.mid(added) == before) {
        // New recordings at the front.
        beginInsertRows({}, 0, int(added) - 1);
        m_items = std::move(items);
        endInsertRows();
    } else if (added < 0) {
        // Rows dropped, the rest in the same order: remove them one by one, from the end.
        QList<qsizetype> dropped;
        qsizetype j = 0;
        // Walks both lists in step: an old id that is not the next new id is marked dropped, so
        // before [A, B, C] and after [A, C] drops index 1.
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (j < after.size() && before[i] == after[j])
                ++j;
            else
                dropped.append(i);
        }
        // Some new id was not matched in order, as with a reorder or a new row mixed with
        // removals, so the view is reset.
        if (j != after.size()) {
            beginResetModel();
            m_items = std::move(items);
            endResetModel();
        } else {
            // Removing from the highest index down keeps the lower indexes in dropped valid.
            for (auto it = dropped.crbegin(); it != dropped.crend(); ++it) {
                beginRemoveRows({}, int(*it), int(*it));
                m_items.removeAt(*it);
                endRemoveRows();
            }
            // The kept rows may have changed as well.
            for (int i = 0; i < count(); ++i) {
                // After the removals m_items lines up with items row for row, so the rows compare
                // by position.
                if (!(m_items[i] == items[i])) {
                    m_items[i] = items[i];
                    Q_EMIT dataChanged(index(i), index(i));
                }
            }
        }
    } else {
        // Reached for a longer list with other changes, or a list of the same length with
        // different ids.
        beginResetModel();
        m_items = std::move(items);
        endResetModel();
    }
    // countChanged fires only when the number of rows differs from before the call.
    if (count() != oldCount) Q_EMIT countChanged();
}

int LocalRecordingsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant LocalRecordingsModel::data(const QModelIndex &index, int role) const {
    // Rejects invalid indexes and any index with a parent, as a flat list has no children.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const LocalRecording &r = m_items[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    // DisplayRole falls through to the name, so plain views show it too.
    case NameRole:
        return r.name;
    case IdRole:
        return r.id;
    case FilePathRole:
        return r.filePath;
    case DurationLabelRole:
        return r.durationLabel();
    case SizeLabelRole:
        return r.sizeLabel(m_locale);
    case CreatedTextRole:
        return createdText(r.createdAt);
    case DetailsTextRole:
        return detailsText(r);
    case UploadedRole:
        return r.uploaded;
    case UploadingRole:
        // Comes from the upload set rather than the entry, so it is not part of what toJson
        // writes.
        return m_uploading.contains(r.id);
    case KeptByServiceRole:
        return r.keptByService;
    default:
        return {};
    }
}

QHash<int, QByteArray> LocalRecordingsModel::roleNames() const {
    // Overriding the role names drops Qt's default "display" name, so QML reads the name through
    // "name", and IdRole is exposed as "recordingId".
    return {{IdRole, "recordingId"},          {NameRole, "name"},
            {FilePathRole, "filePath"},       {DurationLabelRole, "durationLabel"},
            {SizeLabelRole, "sizeLabel"},     {CreatedTextRole, "createdText"},
            {DetailsTextRole, "detailsText"}, {UploadedRole, "uploaded"},
            {UploadingRole, "uploading"},     {KeptByServiceRole, "keptByService"}};
}

} // namespace parlonix
