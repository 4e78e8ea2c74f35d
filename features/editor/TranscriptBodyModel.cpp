/*
 * Turns each segment of the shown EditDoc into one list row. In display mode a row is an HTML
 * string of its visible words, with filler colour and at most one background mark per word. In
 * edit mode a row is a per-token word list plus a parallel mark list. shownWords is the shared
 * path: it decides which tokens are visible and where spaces go, and richText and tokenIndexAt,
 * and through it startAt, hoverAt and seekAt, all count characters over it, so click positions
 * match the painted text. Find, hover, playing and speaker-typing state live in members and become
 * dataChanged calls that name only the roles a change touches. Speaker box text is held until
 * submitted, left or committed and then becomes renameRequested; word edits write into the
 * document and are reported through wordEdited.
 */
#include "features/editor/TranscriptBodyModel.h"

#include "data/models/DocText.h"
#include "features/editor/TimeText.h"
#include "shared/SpeakerMarkers.h"

#include <QSet>
#include <QVariantMap>

namespace parlonix {

namespace {

// Only lower-cased text reaches this. Every other character, including digits and accented letters
// other than ä, ö and ü, counts as trim material.
bool isKeptLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || u == u'ä' || u == u'ö' || u == u'ü';
}

const QSet<QString> &fillerWords() {
    // The function-local static is built once, on the first call.
    static const QSet<QString> words{
        u"um"_qs,  u"umm"_qs,  u"ummm"_qs, u"uh"_qs,  u"uhh"_qs, u"uhhh"_qs, u"uhm"_qs, u"uhmm"_qs,
        u"erm"_qs, u"er"_qs,   u"err"_qs,  u"hmm"_qs, u"hm"_qs,  u"hmmm"_qs, u"mhm"_qs, u"mm"_qs,
        u"mmm"_qs, u"mmmm"_qs, u"ah"_qs,   u"ahh"_qs, u"eh"_qs,  u"ehh"_qs,  u"eee"_qs, u"ee"_qs,
        u"em"_qs,  u"aeh"_qs,  u"aehm"_qs, u"oeh"_qs, u"ehm"_qs,
    };
    return words;
}

// HexRgb drops alpha, giving "#rrggbb" for the inline CSS.
QString colorName(const QColor &c) { return c.name(QColor::HexRgb); }

} // namespace

TranscriptBodyModel::TranscriptBodyModel(QObject *parent) : QAbstractListModel(parent) {
    // The colour properties are MEMBER properties that notify colorsChanged, so a Theme change
    // rebuilds every row's rich text.
    connect(this, &TranscriptBodyModel::colorsChanged, this, &TranscriptBodyModel::repaintRows);
}

bool TranscriptBodyModel::isFiller(const QString &text) {
    const QString lower = text.toLower();
    qsizetype from = 0;
    qsizetype to = lower.size();
    // For "...Uh!" the lower-cased text is "...uh!". from moves to 3 and to moves to 5, which
    // leaves "uh", a filler.
    while (from < to && !isKeptLetter(lower[from]))
        ++from;
    while (to > from && !isKeptLetter(lower[to - 1]))
        --to;
    // Empty text and text with no kept letter, such as "...", are never fillers.
    if (from == to) return false;
    return fillerWords().contains(lower.mid(from, to - from));
}

QString TranscriptBodyModel::displayText(const QString &t, bool leadingSpace) {
    if (!leadingSpace) return t;
    // "  word" becomes " word", so exactly one separating space precedes the word.
    return QLatin1Char(' ') + trimDocStartView(t).toString();
}

bool TranscriptBodyModel::matches(const QString &t, const QString &find, bool matchCase) {
    // An empty find text marks nothing, so clearing the find bar removes every match mark.
    if (find.isEmpty()) return false;
    return t.contains(find, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

void TranscriptBodyModel::setDocument(EditDoc *doc) {
    // The document pointer and per-document state change inside the reset, so views never see rows
    // of the old document with new state. The signals follow endResetModel, so their listeners see
    // the new rows.
    beginResetModel();
    m_doc = doc;
    m_playingRow = -1;
    m_playingToken.clear();
    m_hoverRow = m_hoverIndex = -1;
    const bool typing = m_speakerTyping.has_value();
    m_speakerTyping.reset();
    endResetModel();
    if (typing) Q_EMIT speakerTypingChanged();
    updateSpeakerColumn();
    Q_EMIT playingChanged();
}

void TranscriptBodyModel::setEditMode(bool on) {
    if (on == m_editMode) return;
    m_editMode = on;
    // Hover belongs to display-mode rich text, so it is dropped when the mode switches either way.
    m_hoverRow = m_hoverIndex = -1;
    Q_EMIT optionsChanged();
    repaintRows();
}

void TranscriptBodyModel::setFillersHidden(bool hidden) {
    if (hidden == m_fillersHidden) return;
    m_fillersHidden = hidden;
    Q_EMIT optionsChanged();
    repaintRows();
}

void TranscriptBodyModel::setFind(const QString &text, bool matchCase, const QString &currentHitId,
                                  bool lightMarks) {
    // Unchanged settings cause no repaint.
    if (text == m_find && matchCase == m_matchCase && currentHitId == m_currentHit &&
        lightMarks == m_lightMarks)
        return;
    m_find = text;
    m_matchCase = matchCase;
    m_currentHit = currentHitId;
    m_lightMarks = lightMarks;
    // Only the marks: the words and their fields stay as they are.
    repaintMarks();
}

void TranscriptBodyModel::setPlayingToken(int row, const QString &tokenId) {
    if (row == m_playingRow && tokenId == m_playingToken) return;
    const int old = m_playingRow;
    m_playingRow = row;
    m_playingToken = tokenId;
    // The old row is repainted even when the row stays the same, which clears the old token's
    // mark. The new row is repainted only when it differs, so a move within one row costs one
    // repaint. playingChanged follows only row changes, because playingRow is the property.
    if (old >= 0) repaintRow(old);
    if (row >= 0 && row != old) repaintRow(row);
    if (row != old) Q_EMIT playingChanged();
}

std::vector<TranscriptBodyModel::Shown> TranscriptBodyModel::shownWords(int row) const {
    std::vector<Shown> out;
    if (!m_doc || row < 0 || row >= rowCount()) return out;
    const EditSegment &seg = m_doc->segments[static_cast<size_t>(row)];
    // When tokens carry their own spacing, no separators are added. Otherwise every shown word but
    // the first gets one, so a hidden filler at the start of a row leaves the next word without a
    // leading space.
    const bool separators = !tokensCarryOwnSpacing(seg.tokens);
    out.reserve(seg.tokens.size());
    for (size_t i = 0; i < seg.tokens.size(); ++i) {
        const EditToken &tok = seg.tokens[i];
        // Fillers are hidden only in display mode. Edit mode lists every token, so indexes match
        // the fields.
        if (!m_editMode && m_fillersHidden && isFiller(tok.t)) continue;
        out.push_back({static_cast<int>(i), displayText(tok.t, separators && !out.empty())});
    }
    return out;
}

QString TranscriptBodyModel::richText(int row) const {
    // Only data() calls this, with an index already checked, so the document exists and the row is
    // in range.
    const EditSegment &seg = m_doc->segments[static_cast<size_t>(row)];
    QString html = QStringLiteral("<div style=\"white-space:pre-wrap\">");
    for (const Shown &w : shownWords(row)) {
        const EditToken &tok = seg.tokens[static_cast<size_t>(w.index)];
        QString background;
        // One background per word, in this order: the current hit, then a find match (only with
        // lightMarks), then hover, then playing.
        if (!m_currentHit.isEmpty() && tok.id == m_currentHit)
            background = colorName(m_currentColor);
        else if (m_lightMarks && matches(tok.t, m_find, m_matchCase))
            background = colorName(m_matchColor);
        else if (row == m_hoverRow && w.index == m_hoverIndex)
            background = colorName(m_hoverColor);
        else if (row == m_playingRow && tok.id == m_playingToken)
            background = colorName(m_playingColor);
        const bool filler = isFiller(tok.t);
        // A plain word is escaped and added without a span.
        if (background.isEmpty() && !filler) {
            html += w.text.toHtmlEscaped();
            continue;
        }
        // The separating space stays outside the mark, so marks hug the word.
        qsizetype lead = 0;
        // For " um" lead is 1: the space goes out bare and only "um" is wrapped.
        while (lead < w.text.size() && w.text[lead] == QLatin1Char(' '))
            ++lead;
        html += w.text.left(lead);
        html += QStringLiteral("<span style=\"");
        if (filler) html += QStringLiteral("color:%1;").arg(colorName(m_fillerColor));
        if (!background.isEmpty()) html += QStringLiteral("background-color:%1;").arg(background);
        html += QStringLiteral("\">") + w.text.mid(lead).toHtmlEscaped() + QStringLiteral("</span>");
    }
    html += QStringLiteral("</div>");
    return html;
}

int TranscriptBodyModel::tokenIndexAt(int row, int position) const {
    if (position < 0) return -1;
    int at = 0;
    // Positions are counted over the plain shown texts. Spans add no characters and escaping
    // changes no displayed character, so these match TextEdit positions. With "Hi" and " there",
    // positions 0–1 give Hi, 2–7 give there, 8 gives there, and 9 gives -1.
    const std::vector<Shown> words = shownWords(row);
    for (const Shown &w : words) {
        const int end = at + static_cast<int>(w.text.size());
        if (position < end) return w.index;
        at = end;
    }
    // Past the last character: the last word (a click on its right half).
    return position == at && !words.empty() ? words.back().index : -1;
}

double TranscriptBodyModel::startAt(int row, int position) const {
    const int index = tokenIndexAt(row, position);
    if (index < 0) return -1;
    // Returns the token's start time, its s field, in seconds.
    return m_doc->segments[static_cast<size_t>(row)].tokens[static_cast<size_t>(index)].s;
}

void TranscriptBodyModel::hoverAt(int row, int position) {
    const int index = row >= 0 ? tokenIndexAt(row, position) : -1;
    // A position with no word under it clears the hover, just as row -1 does.
    const int newRow = index >= 0 ? row : -1;
    if (newRow == m_hoverRow && index == m_hoverIndex) return;
    const int oldRow = m_hoverRow;
    m_hoverRow = newRow;
    m_hoverIndex = index;
    if (oldRow >= 0) repaintRow(oldRow);
    if (newRow >= 0 && newRow != oldRow) repaintRow(newRow);
}

void TranscriptBodyModel::seekAt(int row, int position) {
    // Clicks in edit mode belong to the fields and never seek.
    if (m_editMode) return;
    const double s = startAt(row, position);
    if (s >= 0) Q_EMIT seekRequested(s);
}

void TranscriptBodyModel::setWordText(int row, int index, const QString &text) {
    if (!m_doc || row < 0 || row >= rowCount()) return;
    auto &tokens = m_doc->segments[static_cast<size_t>(row)].tokens;
    if (index < 0 || static_cast<size_t>(index) >= tokens.size()) return;
    EditToken &tok = tokens[static_cast<size_t>(index)];
    // Setting the same text emits nothing, so wordEdited always carries a real change.
    if (tok.t == text) return;
    const QString before = tok.t;
    tok.t = text;
    // The field already shows the text: only the display form of the row and its marks (the
    // word may match the find text now, or no longer) change, never the fields.
    const QModelIndex i = this->index(row);
    // WordsRole is left out, so the edit-mode fields are not made again while the user types.
    Q_EMIT dataChanged(i, i, {RichTextRole, MarksRole});
    Q_EMIT wordEdited(row, index, before, text);
}

void TranscriptBodyModel::editSpeaker(int row, const QString &text) {
    if (!m_doc || row < 0 || row >= rowCount()) return;
    const bool was = m_speakerTyping.has_value();
    // This replaces any earlier typing, even typing in another row's box. speakerTypingChanged
    // fires only on the step from none to some.
    m_speakerTyping = SpeakerTyping{m_doc->segments[static_cast<size_t>(row)].id, text};
    if (!was) Q_EMIT speakerTypingChanged();
}

void TranscriptBodyModel::submitSpeaker(int row, const QString &text) {
    if (!m_doc || row < 0 || row >= rowCount()) return;
    // exchange clears the typing and yields what was there, so the signal fires only if text was
    // held. Enter renames even when the text equals the current name.
    if (std::exchange(m_speakerTyping, std::nullopt)) Q_EMIT speakerTypingChanged();
    Q_EMIT renameRequested(m_doc->segments[static_cast<size_t>(row)].speaker, text);
}

void TranscriptBodyModel::leaveSpeaker(int row, const QString &text) {
    // Leaving a box outside edit mode does nothing. Held typing is cleared only when it belongs to
    // this row's segment.
    if (!m_doc || row < 0 || row >= rowCount() || !m_editMode) return;
    const EditSegment &seg = m_doc->segments[static_cast<size_t>(row)];
    if (m_speakerTyping && m_speakerTyping->segmentId == seg.id) {
        m_speakerTyping.reset();
        Q_EMIT speakerTypingChanged();
    }
    // The text is compared with the localized name the box shows, so leaving an untouched box does
    // not rename.
    if (text != SpeakerMarkers::speakerName(seg.speaker)) Q_EMIT renameRequested(seg.speaker, text);
}

void TranscriptBodyModel::commitSpeaker() {
    if (!m_speakerTyping || !m_doc) return;
    // The typing is taken out before renameRequested, so listeners see no pending typing. If no
    // segment still has the id, the text is dropped without a rename.
    const SpeakerTyping typed = *std::exchange(m_speakerTyping, std::nullopt);
    Q_EMIT speakerTypingChanged();
    for (const EditSegment &seg : m_doc->segments) {
        if (seg.id != typed.segmentId) continue;
        if (typed.text != seg.displayName()) Q_EMIT renameRequested(seg.speaker, typed.text);
        return;
    }
}

void TranscriptBodyModel::tokensChanged(const std::vector<int> &rows) {
    for (int row : rows) {
        const QModelIndex i = index(row);
        // All three roles are named, because the fields must also show text changed outside them.
        Q_EMIT dataChanged(i, i, {RichTextRole, WordsRole, MarksRole});
    }
}

void TranscriptBodyModel::refreshAll() {
    updateSpeakerColumn();
    // With no role list, every role is refreshed, including speaker names and time ranges.
    if (rowCount() > 0) Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

void TranscriptBodyModel::updateSpeakerColumn() {
    bool shown = false;
    if (m_doc)
        shown = std::any_of(m_doc->segments.begin(), m_doc->segments.end(),
                            [](const EditSegment &s) { return !s.speaker.isEmpty(); });
    if (shown == m_speakerColumn) return;
    m_speakerColumn = shown;
    Q_EMIT speakerColumnShownChanged();
}

void TranscriptBodyModel::repaintRows() {
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {RichTextRole, WordsRole, MarksRole});
}

void TranscriptBodyModel::repaintMarks() {
    if (rowCount() > 0) Q_EMIT dataChanged(index(0), index(rowCount() - 1), {RichTextRole, MarksRole});
}

QVariantList TranscriptBodyModel::marks(int row) const {
    QVariantList out;
    // The list is empty outside edit mode. Otherwise it has one entry per token, in the same order
    // and with the same indexes as WordsRole.
    if (!m_editMode) return out;
    const auto &tokens = m_doc->segments[static_cast<size_t>(row)].tokens;
    out.reserve(static_cast<qsizetype>(tokens.size()));
    for (const EditToken &tok : tokens) {
        if (!m_currentHit.isEmpty() && tok.id == m_currentHit)
            out.append(int(CurrentMark));
        else if (m_lightMarks && matches(tok.t, m_find, m_matchCase))
            out.append(int(MatchMark));
        else
            out.append(int(NoMark));
    }
    return out;
}

void TranscriptBodyModel::repaintRow(int row) {
    // Out-of-range rows, such as -1 for "no playing row", are ignored.
    if (row < 0 || row >= rowCount()) return;
    const QModelIndex i = index(row);
    Q_EMIT dataChanged(i, i, {RichTextRole});
}

int TranscriptBodyModel::rowCount(const QModelIndex &parent) const {
    // A flat list: a valid parent has no children, and with no document there are no rows.
    return parent.isValid() || !m_doc ? 0 : static_cast<int>(m_doc->segments.size());
}

QVariant TranscriptBodyModel::data(const QModelIndex &index, int role) const {
    // checkIndex rejects any row at or beyond rowCount, which is 0 without a document, so m_doc is
    // set below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const int row = index.row();
    const EditSegment &seg = m_doc->segments[static_cast<size_t>(row)];
    switch (role) {
    case SegmentIdRole:
        return seg.id;
    case TimeRangeRole:
        return TimeText::mmss(seg.start) + QStringLiteral(" - ") + TimeText::mmss(seg.end);
    case DisplayNameRole:
        // As the speaker pills name it, in the UI language; the document keeps its label.
        return SpeakerMarkers::speakerName(seg.speaker);
    case SpeakerRole:
        return seg.speaker;
    case RichTextRole:
        // Each mode's role is empty in the other mode, so delegates build only what the current
        // mode shows.
        return m_editMode ? QString() : richText(row);
    case WordsRole: {
        if (!m_editMode) return QVariantList();
        QVariantList words;
        words.reserve(static_cast<qsizetype>(seg.tokens.size()));
        for (size_t i = 0; i < seg.tokens.size(); ++i) {
            const EditToken &tok = seg.tokens[i];
            words.append(QVariantMap{{u"tokenId"_qs, tok.id},
                                     {u"index"_qs, static_cast<int>(i)},
                                     {u"text"_qs, tok.t},
                                     {u"filler"_qs, isFiller(tok.t)}});
        }
        return words;
    }
    case MarksRole:
        return marks(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> TranscriptBodyModel::roleNames() const {
    return {
        {SegmentIdRole, "segmentId"}, {TimeRangeRole, "timeRange"}, {DisplayNameRole, "displayName"},
        {SpeakerRole, "speaker"},     {RichTextRole, "richText"},   {WordsRole, "words"},
        {MarksRole, "marks"},
    };
}

} // namespace parlonix
