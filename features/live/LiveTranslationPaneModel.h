#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

// The panes of the translation grid in multi mode: the spoken words first (key "orig"), then one
// per target language in the order the user added them. They stand two per row in rows of equal
// height; a last row with one pane gives it the left half. Adding or removing a language inserts
// or removes its row only, so the panes that stay keep their delegates (and their transcript
// views) and merely move.
class LiveTranslationPaneModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The translation screen's controller owns its panes.")
    // How many rows the grid has.
    Q_PROPERTY(int rows READ rows NOTIFY rowsChanged)
public:
    static constexpr auto kOriginalKey = "orig";

    struct Pane {
        QString key;       // "orig" or the language code
        QString title;     // "Original", or the language's name (its code when the catalogue lacks it)
        QString flag;      // empty for the original pane
        bool empty = true; // the pane's text is empty so far
        bool operator==(const Pane &) const = default;
    };

    enum Role {
        KeyRole = Qt::UserRole + 1,
        TitleRole,
        FlagRole,
        OriginalRole, // the spoken words' pane: no flag, no close button
        EmptyRole,
        RowRole, // the pane's place in the grid
        ColumnRole,
    };

    using QAbstractListModel::QAbstractListModel;

    // Replaces the panes. Panes whose key stays keep their row objects; new keys are expected at
    // the end (as an ordered set grows), anything else resets the model.
    void setPanes(const QList<Pane> &panes);
    const QList<Pane> &panes() const { return m_panes; }
    int rows() const { return static_cast<int>((m_panes.size() + 1) / 2); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void rowsChanged();

private:
    QList<Pane> m_panes;
};

} // namespace parlonix
