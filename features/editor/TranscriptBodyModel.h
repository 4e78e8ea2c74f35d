#pragma once

#include "data/models/EditDoc.h"

#include <QAbstractListModel>
#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

namespace parlonix {

// The transcript body: one row per speaker segment of the shown document, for a ListView whose
// delegates exist only for the rows on screen. A row in display mode is one rich text (the words
// with their filler, find and playback marks, built here); in edit mode its words come as a list
// for one small text field each, and their find marks as a list of their own, so that marks
// change (as the user types) without making the fields again. Word edits write straight into the
// document; the editor owns the document and hears of every change through `wordEdited`.
//
// A speaker box's text is the document's only once committed: Enter, leaving the box, or any
// action of the editor that reads the document (Done, Save, a tab, a tool, ...) commits what was
// typed into it (`commitSpeaker`), so a new name is never shown but not kept.
class TranscriptBodyModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the editor for the shown transcription")
    Q_PROPERTY(bool editMode READ editMode WRITE setEditMode NOTIFY optionsChanged)
    Q_PROPERTY(bool fillersHidden READ fillersHidden WRITE setFillersHidden NOTIFY optionsChanged)
    // At least one segment has a speaker: every row then shows the time range and speaker box.
    Q_PROPERTY(bool speakerColumnShown READ speakerColumnShown NOTIFY speakerColumnShownChanged)
    // The row of the word being played, -1 for none (follow playback scrolls to it).
    Q_PROPERTY(int playingRow READ playingRow NOTIFY playingChanged)
    // Colours of the rich text, from the Theme.
    Q_PROPERTY(QColor textColor MEMBER m_textColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor fillerColor MEMBER m_fillerColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor matchColor MEMBER m_matchColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor currentHitColor MEMBER m_currentColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor hoverColor MEMBER m_hoverColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor playingColor MEMBER m_playingColor NOTIFY colorsChanged)
public:
    enum Role {
        SegmentIdRole = Qt::UserRole + 1,
        TimeRangeRole,   // "0:59 - 1:01"
        DisplayNameRole, // the speaker box's text
        SpeakerRole,
        RichTextRole, // display mode: the visible words as rich text
        WordsRole,    // edit mode: [{tokenId, index, text, filler}] of every token
        MarksRole,    // edit mode: the find mark of every token, a Mark
    };
    enum Mark { NoMark = 0, MatchMark = 1, CurrentMark = 2 };
    Q_ENUM(Mark)
    Q_ENUM(Role)

    explicit TranscriptBodyModel(QObject *parent = nullptr);

    // The filler set: lower-cased, with leading and trailing runs of anything but a-z, ä, ö, ü
    // removed, the text is "um", "uh", "hmm", … ('Um,' and '...uh' are fillers, 'umbrella' not).
    static bool isFiller(const QString &text);
    // Word i of a segment in display mode: " " + the text without leading whitespace when it
    // needs a leading space, else the text as it is.
    static QString displayText(const QString &t, bool leadingSpace);
    // Whether a find text marks a word: a substring, lower-cased on both sides unless matchCase.
    static bool matches(const QString &t, const QString &find, bool matchCase);

    // The document shown (not owned; null for none). Resets the rows.
    void setDocument(EditDoc *doc);
    EditDoc *document() const { return m_doc; }

    bool editMode() const { return m_editMode; }
    void setEditMode(bool on);
    bool fillersHidden() const { return m_fillersHidden; }
    void setFillersHidden(bool hidden);
    bool speakerColumnShown() const { return m_speakerColumn; }

    // The find marks: the text (empty: none), its case rule, and the current hit's token id.
    // `lightMarks` is off while the find bar is closed: then only the current hit stays marked.
    void setFind(const QString &text, bool matchCase, const QString &currentHitId, bool lightMarks);
    // The token being played (empty: none); repaints only the rows it leaves and enters.
    void setPlayingToken(int row, const QString &tokenId);
    int playingRow() const { return m_playingRow; }

    // The token under a character position of a row's rich text (what TextEdit.positionAt
    // gives), as its start in seconds; -1 when there is none.
    Q_INVOKABLE double startAt(int row, int position) const;
    // Marks the word under a position as hovered (position -1: none).
    Q_INVOKABLE void hoverAt(int row, int position);
    // Edit mode: the text field of token `index` of a row now holds `text`.
    Q_INVOKABLE void setWordText(int row, int index, const QString &text);
    // The speaker box of a row: typed into (not yet the document's), submitted (Enter: renames
    // whether or not the text changed), or left in edit mode (renames when the text differs from
    // the name).
    Q_INVOKABLE void editSpeaker(int row, const QString &text);
    Q_INVOKABLE void submitSpeaker(int row, const QString &text);
    Q_INVOKABLE void leaveSpeaker(int row, const QString &text);
    // Commits the text typed into a speaker box that was not yet submitted or left, as leaving
    // the box would.
    void commitSpeaker();
    bool hasSpeakerTyping() const { return m_speakerTyping.has_value(); }
    // A word of display mode was clicked.
    Q_INVOKABLE void seekAt(int row, int position);

    // The rows whose text a replacement changed outside of their fields (they show it again).
    void tokensChanged(const std::vector<int> &rows);
    // Every row's texts again (after a rename, undo or redo).
    void refreshAll();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void optionsChanged();
    void speakerColumnShownChanged();
    void playingChanged();
    void colorsChanged();
    // A word's text changed by typing (token `tokenId` of segment `row`, from `before`).
    void wordEdited(int row, int index, const QString &before, const QString &after);
    // A speaker box asks to rename every segment of `oldSpeaker` to `newName`.
    void renameRequested(const QString &oldSpeaker, const QString &newName);
    void seekRequested(double seconds);
    // A speaker box began or stopped holding typed text that is not yet the document's.
    void speakerTypingChanged();

private:
    QString richText(int row) const;
    // The visible tokens of a row with their display texts, in order.
    struct Shown {
        int index;
        QString text;
    };
    std::vector<Shown> shownWords(int row) const;
    int tokenIndexAt(int row, int position) const;
    QVariantList marks(int row) const;
    void updateSpeakerColumn();
    void repaintRows();
    void repaintMarks();
    void repaintRow(int row);

    EditDoc *m_doc = nullptr;
    bool m_editMode = false;
    bool m_fillersHidden = true;
    bool m_speakerColumn = false;
    QString m_find;
    bool m_matchCase = false;
    bool m_lightMarks = false;
    QString m_currentHit;
    int m_playingRow = -1;
    QString m_playingToken;
    int m_hoverRow = -1;
    int m_hoverIndex = -1;
    // A speaker box typed into and not yet committed: its segment's id and the text.
    struct SpeakerTyping {
        QString segmentId;
        QString text;
    };
    std::optional<SpeakerTyping> m_speakerTyping;
    QColor m_textColor{0x0F, 0x17, 0x2A};
    QColor m_fillerColor{0x94, 0xA3, 0xB8};
    QColor m_matchColor{0xFE, 0xF3, 0xC7};
    QColor m_currentColor{0xFB, 0xBF, 0x24};
    QColor m_hoverColor{0xEF, 0xF6, 0xFF};
    QColor m_playingColor{0xDB, 0xEA, 0xFE};
};

} // namespace parlonix
