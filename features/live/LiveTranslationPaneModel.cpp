/*
 * Lists the panes of the translation grid, two per grid row. setPanes diffs the new list against
 * the current one by key: panes that go are removed; if the remaining keys form a prefix of the
 * new list, changed rows are updated in place and the tail is appended; otherwise the model is
 * reset. rowsChanged is emitted only when rows() differs from its value before the call.
 */
#include "LiveTranslationPaneModel.h"

namespace parlonix {

void LiveTranslationPaneModel::setPanes(const QList<Pane> &panes) {
    const int rowsBefore = rows();
    QStringList keys;
    for (const Pane &pane : panes)
        keys << pane.key;

    // Remove the panes that go, from the end so the indices stay valid.
    int firstMoved = static_cast<int>(m_panes.size());
    for (int i = static_cast<int>(m_panes.size()) - 1; i >= 0; --i) {
        if (keys.contains(m_panes[i].key)) continue;
        beginRemoveRows({}, i, i);
        m_panes.removeAt(i);
        endRemoveRows();
        firstMoved = i;
    }

    // The panes that stay must come first and in the same order; otherwise start over.
    bool prefix = m_panes.size() <= panes.size();
    for (qsizetype i = 0; prefix && i < m_panes.size(); ++i)
        prefix = m_panes[i].key == panes[i].key;
    if (!prefix) {
        beginResetModel();
        m_panes = panes;
        endResetModel();
        if (rows() != rowsBefore) Q_EMIT rowsChanged();
        return;
    }

    for (qsizetype i = 0; i < m_panes.size(); ++i) {
        if (m_panes[i] == panes[i]) continue;
        m_panes[i] = panes[i];
        // Keys are equal here, so only the title, the flag or the empty flag can differ.
        Q_EMIT dataChanged(index(int(i)), index(int(i)), {TitleRole, FlagRole, EmptyRole});
    }
    // Panes after a removed one moved up: their places in the grid changed.
    if (firstMoved < m_panes.size())
        Q_EMIT dataChanged(index(firstMoved), index(int(m_panes.size()) - 1), {RowRole, ColumnRole});

    // The new panes past the kept prefix are inserted at the end in one step.
    if (panes.size() > m_panes.size()) {
        beginInsertRows({}, int(m_panes.size()), int(panes.size()) - 1);
        m_panes = panes;
        endInsertRows();
    }
    if (rows() != rowsBefore) Q_EMIT rowsChanged();
}

int LiveTranslationPaneModel::rowCount(const QModelIndex &parent) const {
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(m_panes.size());
}

QVariant LiveTranslationPaneModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Pane &pane = m_panes[index.row()];
    switch (role) {
    case KeyRole:
        return pane.key;
    case Qt::DisplayRole:
    case TitleRole:
        return pane.title;
    case FlagRole:
        return pane.flag;
    case OriginalRole:
        // Derived from the key, so only the pane keyed kOriginalKey reads true.
        return pane.key == QLatin1String(kOriginalKey);
    case EmptyRole:
        return pane.empty;
    case RowRole:
        // Row-major with two columns. For example, index 3 is row 1, column 1.
        return index.row() / 2;
    case ColumnRole:
        return index.row() % 2;
    default:
        return {};
    }
}

QHash<int, QByteArray> LiveTranslationPaneModel::roleNames() const {
    return {{KeyRole, "paneKey"}, {TitleRole, "title"}, {FlagRole, "flag"},        {OriginalRole, "original"},
            {EmptyRole, "empty"}, {RowRole, "gridRow"}, {ColumnRole, "gridColumn"}};
}

} // namespace parlonix
