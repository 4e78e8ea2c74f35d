#pragma once

#include "data/live/LiveController.h"
#include "data/live/LiveTranscript.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <limits>
#include <optional>
#include <vector>

namespace parlonix {

class LiveTokenLog;

// The rows a live transcript view draws, kept up to date as a session grows.
//
// QML (import Parlonix.Core): `LiveTurnModel { live: <LiveController>; translation: false }`
// follows the live controller's transcript and keeps the spoken words; with
// `translation: true` and `language: "de"` it keeps only the translation into that language (a
// translation token without a language counts as language ""). `LiveTranscriptView`
// (import Parlonix.Live) makes one of these itself: give the view the same `live`, `translation`
// and `language`. C++ can feed a transcript directly with `setTranscript` instead of `live`.
//
// A row is a piece of one speaker turn (layouts `inline` and `block`: `flowing` false) or a piece
// of the one flowing paragraph (`flowing` true, layout `continuous`). A turn starts where the
// speaker or the language changes (none counts as a value of its own). Long turns are cut into
// pieces of a few hundred characters at a blank, so a view lays out only the piece that grows,
// also when one speaker talks for two hours.
//
// Why it is incremental: the final tokens of a session only ever grow (LiveTokenLog), so each
// update reads only the final tokens it has not seen and the interim tail. New pieces are
// inserted at the end, the growing piece changes in place; only a new or cleared session (another
// token log, or fewer final tokens than already read), or switching `flowing`, `translation` or
// `language`, rebuilds the rows. Walking the tokens here (not LiveTranscript::original() or
// translationFor(), which copy every token) keeps a message's cost independent of the session's
// length.
class LiveTurnModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parlonix::LiveController *live READ live WRITE setLive NOTIFY liveChanged)
    Q_PROPERTY(bool translation READ translation WRITE setTranslation NOTIFY filterChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY filterChanged)
    Q_PROPERTY(bool flowing READ flowing WRITE setFlowing NOTIFY flowingChanged)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY emptyChanged)
    Q_PROPERTY(int turnCount READ turnCount NOTIFY updated)
public:
    enum Role {
        SpeakerRole = Qt::UserRole + 1, // the turn's speaker, "" when none
        LanguageRole,                   // the turn's language, "" when none
        TextRole,                       // the piece's text, trimmed where the turn begins and ends
        PartialRole,                    // the piece's turn holds interim tokens: drawn dimmed
        TurnStartRole,                  // the piece begins its turn: the markers stand here
        SegmentsRole,                   // flowing rows: the turns' parts in the row, as maps of
                                        // speaker, language, text, turnStart, partial
    };
    Q_ENUM(Role)

    // Where a piece is cut: the first blank after this many characters.
    static constexpr qsizetype pieceLength = 400;

    explicit LiveTurnModel(QObject *parent = nullptr);

    LiveController *live() const { return m_live; }
    void setLive(LiveController *live);
    bool translation() const { return m_translation; }
    void setTranslation(bool translation);
    QString language() const { return m_language; }
    void setLanguage(const QString &language);
    bool flowing() const { return m_flowing; }
    void setFlowing(bool flowing);
    bool isEmpty() const { return m_shown == 0; }
    int turnCount() const;

    // Shows `transcript`: reads only what changed since the last call when it is the same
    // session's later snapshot.
    void setTranscript(const LiveTranscript &transcript);

    // A flowing row as rich text: per turn part its markers (a speaker pill when `showSpeakers`
    // and the part has a speaker, a language chip when `showLanguage` and it has a language)
    // where the turn begins, then its text and one blank; interim turns in `text` at
    // `interimOpacity`. Every text is escaped. The markers are named in `uiLanguage` (a UI
    // language's tag; empty: the window's), as the pills and chips of the other layouts are.
    Q_INVOKABLE QString paragraphHtml(const QVariantList &segments, bool showSpeakers, bool showLanguage,
                                      bool dark, const QColor &text, qreal interimOpacity,
                                      const QString &uiLanguage = {}) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void liveChanged();
    void filterChanged();
    void flowingChanged();
    void emptyChanged();
    // The rows changed (after every transcript that changed anything).
    void updated();

private:
    struct Segment {
        std::optional<QString> speaker;
        std::optional<QString> language;
        QString text;
        int turn = 0;
        bool turnStart = true;
        bool operator==(const Segment &) const = default;
    };
    // One row: one segment in turn rows, one or more in flowing rows.
    struct Piece {
        QList<Segment> segments;
        qsizetype length = 0;
        bool operator==(const Piece &) const = default;
    };
    bool keeps(const LiveToken &token) const;
    void add(std::vector<Piece> &pieces, int &turns, const LiveToken &token) const;
    const Piece &rowAt(qsizetype row) const;
    qsizetype rowTotal() const;
    static int lastTurnOf(const Piece &piece) { return piece.segments.constLast().turn; }
    void readTail();
    void clearRows();
    void rebuild();
    void followLive();

    QPointer<LiveController> m_live;
    QMetaObject::Connection m_liveConnection;
    bool m_translation = false;
    QString m_language;
    bool m_flowing = false;

    LiveTranscript m_transcript;
    const LiveTokenLog *m_log = nullptr;
    qsizetype m_read = 0;       // final tokens read so far
    std::vector<Piece> m_final; // the pieces of the final tokens; only the last may still grow
    int m_finalTurns = 0;       // turns begun by final tokens
    std::vector<Piece> m_tail;  // the last final piece grown by the interim tokens, and after
    int m_turns = 0;            // turns in all
    int m_partialFrom = std::numeric_limits<int>::max(); // the first turn with an interim token
    qsizetype m_shown = 0;                               // rows the views know of
};

} // namespace parlonix
