/*
 * Turns a live transcript's tokens into list rows and keeps them current with as little model
 * churn as it can. Final tokens that pass the filter are folded into m_final once and never
 * reread. The interim tokens are rebuilt on every snapshot into m_tail, starting from a copy of
 * the last final piece. setTranscript compares the new tail with the old one and emits dataChanged
 * for rows that differ, then inserts or removes rows at the end. Changing the filter or the layout
 * goes through rebuild, which resets the whole model instead.
 */
#include "features/live/LiveTurnModel.h"

#include "data/live/LiveController.h"
#include "shared/SpeakerMarkers.h"

#include <QColor>

namespace parlonix {

namespace {
// A long turn is cut only before a token that starts with whitespace, so a word is never split
// between two pieces; empty text never counts as a blank.
bool startsWithBlank(const QString &text) { return !text.isEmpty() && text.front().isSpace(); }
} // namespace

LiveTurnModel::LiveTurnModel(QObject *parent) : QAbstractListModel(parent) {}

void LiveTurnModel::setLive(LiveController *live) {
    if (m_live == live) return;
    // The old controller's connection goes first, so its transcript changes can no longer reach
    // this model after the switch.
    QObject::disconnect(m_liveConnection);
    m_live = live;
    if (m_live)
        m_liveConnection =
            connect(m_live, &LiveController::transcriptChanged, this, &LiveTurnModel::followLive);
    Q_EMIT liveChanged();
    // Shows the new controller's current transcript at once rather than waiting for its next
    // transcriptChanged; a null controller shows an empty transcript.
    followLive();
}

// m_live is a QPointer, so a destroyed controller reads as null here and feeds an empty
// transcript.
void LiveTurnModel::followLive() { setTranscript(m_live ? m_live->state().transcript : LiveTranscript()); }

void LiveTurnModel::setTranslation(bool translation) {
    if (m_translation == translation) return;
    m_translation = translation;
    Q_EMIT filterChanged();
    // The filter decides which tokens keeps accepts, so every row can change and a full reset is
    // needed.
    rebuild();
}

void LiveTurnModel::setLanguage(const QString &language) {
    if (m_language == language) return;
    m_language = language;
    Q_EMIT filterChanged();
    // The language only matters to keeps in translation mode, so outside it the rows stay as they
    // are and only the property signal goes out.
    if (m_translation) rebuild();
}

void LiveTurnModel::setFlowing(bool flowing) {
    if (m_flowing == flowing) return;
    m_flowing = flowing;
    Q_EMIT flowingChanged();
    rebuild();
}

// Counts the turns begun by both final and interim tokens, because readTail carries m_turns on
// from m_finalTurns.
int LiveTurnModel::turnCount() const { return m_turns; }

bool LiveTurnModel::keeps(const LiveToken &token) const {
    if (!m_translation) return !token.isTranslation;
    // A translation token with no language compares as "", so it is kept only while m_language is
    // empty.
    return token.isTranslation && token.language.value_or(QString()) == m_language;
}

// Three cases. With no pieces yet, the token opens the first turn. A change of speaker or language
// opens a new turn: flowing rows append it to the last piece while that piece is under
// pieceLength, while turn rows always start a new piece. Within the same turn, a piece that has
// reached pieceLength is cut before a token that starts with a blank. That cut keeps the turn
// number and sets turnStart false. For example, a piece at 398 characters takes "ab" and reaches
// 400; the next token " cd" then starts a new piece.
void LiveTurnModel::add(std::vector<Piece> &pieces, int &turns, const LiveToken &token) const {
    const qsizetype length = token.text.size();
    if (pieces.empty()) {
        pieces.push_back(Piece{{Segment{token.speaker, token.language, token.text, turns++, true}}, length});
        return;
    }
    Piece &last = pieces.back();
    Segment &segment = last.segments.last();
    if (segment.speaker != token.speaker || segment.language != token.language) {
        Segment next{token.speaker, token.language, token.text, turns++, true};
        // The check runs on the length before the append, so a flowing row can pass pieceLength by
        // the length of the turn that is appended last.
        if (m_flowing && last.length < pieceLength) {
            last.segments.append(std::move(next));
            last.length += length;
        } else {
            pieces.push_back(Piece{{std::move(next)}, length});
        }
        return;
    }
    if (last.length >= pieceLength && startsWithBlank(token.text)) {
        pieces.push_back(
            Piece{{Segment{token.speaker, token.language, token.text, segment.turn, false}}, length});
        return;
    }
    segment.text += token.text;
    last.length += length;
}

qsizetype LiveTurnModel::rowTotal() const {
    // The last final piece is not counted from m_final, because readTail places a copy of it at
    // the front of m_tail. Five final pieces and a two-piece tail make 4 + 2 = 6 rows.
    return m_final.empty() ? qsizetype(m_tail.size()) : qsizetype(m_final.size() - 1 + m_tail.size());
}

const LiveTurnModel::Piece &LiveTurnModel::rowAt(qsizetype row) const {
    // Out-of-range rows get a static piece with one default segment, so data can still call
    // constFirst and lastTurnOf on it.
    static const Piece none{{Segment{}}, 0};
    const qsizetype stable = m_final.empty() ? 0 : qsizetype(m_final.size()) - 1;
    if (row < 0) return none;
    if (row < stable) return m_final[size_t(row)];
    if (row - stable < qsizetype(m_tail.size())) return m_tail[size_t(row - stable)];
    return none;
}

void LiveTurnModel::readTail() {
    m_tail.clear();
    // Interim tokens grow a copy of the last final piece, which leaves m_final untouched until
    // those tokens turn final.
    if (!m_final.empty()) m_tail.push_back(m_final.back());
    // Interim turns are numbered again on each call, starting after the final turns.
    m_turns = m_finalTurns;
    m_partialFrom = std::numeric_limits<int>::max();
    for (const LiveToken &token : m_transcript.interimTokens()) {
        if (!keeps(token)) continue;
        add(m_tail, m_turns, token);
        // Records the turn of the first kept interim token, which is the last turn of the tail
        // after that add. All later turns hold interim tokens too, so every turn from this one
        // onward is drawn dimmed. The value stays at max when no interim token is kept.
        if (m_partialFrom == std::numeric_limits<int>::max()) m_partialFrom = lastTurnOf(m_tail.back());
    }
}

// m_shown is left alone: each caller sets it inside its own reset bracket, so views never see a
// row count that does not match.
void LiveTurnModel::clearRows() {
    m_log = nullptr;
    m_read = 0;
    m_final.clear();
    m_finalTurns = 0;
    m_tail.clear();
    m_turns = 0;
    m_partialFrom = std::numeric_limits<int>::max();
}

void LiveTurnModel::rebuild() {
    // The emptiness is taken before the reset, so emptyChanged goes out only when the model moves
    // between empty and non-empty.
    const bool wasEmpty = m_shown == 0;
    beginResetModel();
    clearRows();
    // Keeping the log lets the next setTranscript tell a later snapshot of the same session from a
    // new session.
    m_log = m_transcript.log();
    for (m_read = 0; m_read < m_transcript.finalCount(); ++m_read)
        if (keeps(m_transcript.finalAt(m_read))) add(m_final, m_finalTurns, m_transcript.finalAt(m_read));
    readTail();
    m_shown = rowTotal();
    endResetModel();
    if (wasEmpty != (m_shown == 0)) Q_EMIT emptyChanged();
    Q_EMIT updated();
}

void LiveTurnModel::setTranscript(const LiveTranscript &transcript) {
    const bool wasEmpty = m_shown == 0;
    // A different token log, or fewer final tokens than were already read, means a new or cleared
    // session. Views that hold rows are reset to none; otherwise the state is cleared quietly.
    // Either way oldTotal becomes 0 below, so every row is then inserted.
    if (transcript.log() != m_log || transcript.finalCount() < m_read) {
        // Another session (or a cleared one): the rows start again.
        if (m_shown > 0) {
            beginResetModel();
            clearRows();
            m_shown = 0;
            endResetModel();
        } else {
            clearRows();
        }
        m_log = transcript.log();
    }
    m_transcript = transcript;

    const qsizetype oldTotal = m_shown;
    // Captured before new final tokens are read: rows below oldStable were closed final pieces,
    // which later tokens cannot change.
    const qsizetype oldStable = m_final.empty() ? 0 : qsizetype(m_final.size()) - 1;
    // The old tail is moved out for the comparison below, since readTail fills m_tail again from
    // scratch.
    const std::vector<Piece> oldTail = std::move(m_tail);
    const int oldPartialFrom = m_partialFrom;

    for (; m_read < transcript.finalCount(); ++m_read)
        if (keeps(transcript.finalAt(m_read))) add(m_final, m_finalTurns, transcript.finalAt(m_read));
    readTail();
    const qsizetype newTotal = rowTotal();
    const qsizetype common = std::min(oldTotal, newTotal);

    // Rows before the old stable count are closed final pieces: they never change.
    qsizetype firstChanged = -1, lastChanged = -1;
    // Only the rows both counts share are compared, each against the old tail. With oldStable 3,
    // two old tail pieces and seven new rows, common is 5, so rows 3 and 4 are checked against
    // oldTail[0] and oldTail[1].
    for (qsizetype row = oldStable; row < common; ++row) {
        const size_t old = size_t(row - oldStable);
        if (old < oldTail.size() && oldTail[old] == rowAt(row)) continue;
        if (firstChanged < 0) firstChanged = row;
        lastChanged = row;
    }
    // A single dataChanged covers the span from the first differing row to the last one, with all
    // roles.
    if (firstChanged >= 0) Q_EMIT dataChanged(index(int(firstChanged)), index(int(lastChanged)));

    // The turn that holds interim tokens is dimmed as a whole, also its pieces further up.
    if (oldPartialFrom != m_partialFrom && common > 0) {
        const int from = std::min(oldPartialFrom, m_partialFrom);
        qsizetype first = common;
        while (first > 0 && lastTurnOf(rowAt(first - 1)) >= from)
            --first;
        if (first < common)
            Q_EMIT dataChanged(index(int(first)), index(int(common - 1)), {PartialRole, SegmentsRole});
    }

    // Rows only ever change in number at the end. m_shown is set between begin and end, so
    // rowCount agrees with what each notification says.
    if (newTotal > oldTotal) {
        beginInsertRows({}, int(oldTotal), int(newTotal - 1));
        m_shown = newTotal;
        endInsertRows();
    } else if (newTotal < oldTotal) {
        beginRemoveRows({}, int(newTotal), int(oldTotal - 1));
        m_shown = newTotal;
        endRemoveRows();
    }
    if (wasEmpty != (m_shown == 0)) Q_EMIT emptyChanged();
    // updated goes out only when a row, the row count or the dimming actually changed.
    if (firstChanged >= 0 || newTotal != oldTotal || oldPartialFrom != m_partialFrom) Q_EMIT updated();
}

QString LiveTurnModel::paragraphHtml(const QVariantList &segments, bool showSpeakers, bool showLanguage,
                                     bool dark, const QColor &text, qreal interimOpacity,
                                     const QString &uiLanguage) const {
    // Interim text uses the text colour with its alpha scaled: alpha 1.0 at interimOpacity 0.5
    // gives 0.5.
    QColor dimmed = text;
    dimmed.setAlphaF(float(text.alphaF() * interimOpacity));
    const auto rgba = [](const QColor &c) {
        return QStringLiteral("rgba(%1,%2,%3,%4)")
            .arg(c.red())
            .arg(c.green())
            .arg(c.blue())
            .arg(c.alphaF(), 0, 'g', 3);
    };
    const QString blank = QStringLiteral("&nbsp;");
    QString html;
    for (const QVariant &value : segments) {
        const QVariantMap segment = value.toMap();
        const QString speaker = segment.value(QStringLiteral("speaker")).toString();
        const QString language = segment.value(QStringLiteral("language")).toString();
        // Markers stand only where a turn begins, so a turn that goes on into the next piece does
        // not repeat its pill or chip.
        if (segment.value(QStringLiteral("turnStart")).toBool()) {
            if (showSpeakers && !speaker.isEmpty())
                html += QStringLiteral(
                            "<span style=\"background-color:%1;color:%2;font-weight:bold\">%3%4%3</span> ")
                            .arg(rgba(SpeakerMarkers::pillBackground(speaker, dark)),
                                 rgba(SpeakerMarkers::pillForeground(speaker, dark)), blank,
                                 SpeakerMarkers::pillText(speaker, uiLanguage).toHtmlEscaped());
            if (showLanguage && !language.isEmpty()) {
                const QString flag = SpeakerMarkers::languageFlag(language);
                html +=
                    QStringLiteral("<span style=\"color:%1\">%2%3%4%2</span> ")
                        .arg(rgba(dimmed), blank, flag.isEmpty() ? QString() : flag.toHtmlEscaped() + blank,
                             SpeakerMarkers::languageName(language, uiLanguage).toHtmlEscaped());
            }
        }
        const bool partial = segment.value(QStringLiteral("partial")).toBool();
        html += QStringLiteral("<span style=\"color:%1\">%2</span> ")
                    .arg(rgba(partial ? dimmed : text),
                         segment.value(QStringLiteral("text")).toString().toHtmlEscaped());
    }
    return html;
}

// Returns m_shown, not rowTotal, so views see only the rows they have been told of, even while new
// pieces have been read but not yet inserted.
int LiveTurnModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_shown); }

QVariant LiveTurnModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Piece &piece = rowAt(index.row());
    // Speaker, language, text and turn start come from the first segment; in flowing rows, only
    // SegmentsRole describes the others.
    const Segment &first = piece.segments.constFirst();
    switch (role) {
    case SpeakerRole:
        return first.speaker.value_or(QString());
    case LanguageRole:
        return first.language.value_or(QString());
    case Qt::DisplayRole:
    case TextRole:
        return first.text.trimmed();
    case PartialRole:
        // A piece is dimmed when its last turn has reached m_partialFrom, so the final part of a
        // turn that still holds interim tokens is dimmed too.
        return lastTurnOf(piece) >= m_partialFrom;
    case TurnStartRole:
        return first.turnStart;
    case SegmentsRole: {
        QVariantList segments;
        segments.reserve(piece.segments.size());
        for (const Segment &segment : piece.segments)
            segments.append(QVariantMap{
                {QStringLiteral("speaker"), segment.speaker.value_or(QString())},
                {QStringLiteral("language"), segment.language.value_or(QString())},
                {QStringLiteral("text"), segment.text.trimmed()},
                {QStringLiteral("turnStart"), segment.turnStart},
                {QStringLiteral("partial"), segment.turn >= m_partialFrom},
            });
        return segments;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> LiveTurnModel::roleNames() const {
    return {{SpeakerRole, "speaker"}, {LanguageRole, "language"},   {TextRole, "text"},
            {PartialRole, "partial"}, {TurnStartRole, "turnStart"}, {SegmentsRole, "segments"}};
}

} // namespace parlonix
