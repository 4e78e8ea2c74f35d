/*
 * Splits transcript text into turns at blank lines and reads an optional speaker header from each.
 * It serves the turns to QML as list rows whose roles add pill text, colours, and the language's
 * name and flag through SpeakerMarkers. setText reparses inside a model reset. m_plain records
 * that no turn carries a speaker or a language.
 */
#include "shared/StyledTranscriptModel.h"

#include "shared/SpeakerMarkers.h"

#include <QRegularExpression>
#include <algorithm>

namespace parlonix {

StyledTranscriptModel::StyledTranscriptModel(QObject *parent) : QAbstractListModel(parent) {}

std::vector<StyledTurn> StyledTranscriptModel::parse(const QString &text) {
    // A newline, optional whitespace and another newline end a block, so a line holding only
    // spaces also separates turns.
    static const QRegularExpression blockBreak(QStringLiteral("\\n\\s*\\n"));
    // For example, "Speaker 2 [English] Hello" gives speaker "2", language "English" passed
    // through normalizeLanguage, and text "Hello"; "s1 Hi" also matches. Because the dot matches
    // newlines, the text group takes the rest of the block.
    static const QRegularExpression header(
        QStringLiteral("^(?:S|Speaker\\s*)(\\d+)\\s*(?:\\[([^\\]]+)\\])?\\s*(.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);

    std::vector<StyledTurn> turns;
    const QStringList blocks = text.split(blockBreak);
    for (const QString &raw : blocks) {
        const QString block = raw.trimmed();
        if (block.isEmpty()) continue;
        const QRegularExpressionMatch m = header.match(block);
        if (!m.hasMatch()) {
            // A block without a header becomes a turn with neither speaker nor language, holding
            // the whole trimmed block.
            turns.push_back({std::nullopt, std::nullopt, block});
            continue;
        }
        std::optional<QString> language;
        // capturedStart tells a missing bracket from a present one; bracket contents of only
        // spaces are turned into no language by normalizeLanguage.
        if (m.capturedStart(2) >= 0) language = m.captured(2);
        turns.push_back(
            {m.captured(1), SpeakerMarkers::normalizeLanguage(language), m.captured(3).trimmed()});
    }
    return turns;
}

void StyledTranscriptModel::setText(const QString &text) {
    if (text == m_text) return;
    beginResetModel();
    m_text = text;
    m_turns = parse(text);
    m_plain = std::none_of(m_turns.begin(), m_turns.end(), [](const StyledTurn &t) {
        return t.speaker || (t.language && !t.language->isEmpty());
    });
    endResetModel();
    Q_EMIT textChanged();
}

int StyledTranscriptModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_turns.size());
}

QVariant StyledTranscriptModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const StyledTurn &t = m_turns[static_cast<size_t>(index.row())];
    const QString speaker = t.speaker.value_or(QString());
    const QString language = t.language.value_or(QString());
    switch (role) {
    case SpeakerRole:
        return speaker;
    case PillTextRole:
        return speaker.isEmpty() ? QString() : SpeakerMarkers::pillText(speaker);
    // Colours are produced even without a speaker: an empty label has colour index 0, the first
    // pair.
    case PillForegroundRole:
        return SpeakerMarkers::pillForeground(speaker, false);
    case PillBackgroundRole:
        return SpeakerMarkers::pillBackground(speaker, false);
    case LanguageRole:
        return language;
    case LanguageNameRole:
        return language.isEmpty() ? QString() : SpeakerMarkers::languageName(language);
    case LanguageFlagRole:
        return language.isEmpty() ? QString() : SpeakerMarkers::languageFlag(language);
    case TurnTextRole:
        return t.text;
    default:
        return {};
    }
}

QHash<int, QByteArray> StyledTranscriptModel::roleNames() const {
    return {
        {SpeakerRole, "speaker"},
        {PillTextRole, "pillText"},
        {PillForegroundRole, "pillForeground"},
        {PillBackgroundRole, "pillBackground"},
        {LanguageRole, "language"},
        {LanguageNameRole, "languageName"},
        {LanguageFlagRole, "languageFlag"},
        {TurnTextRole, "turnText"},
    };
}

} // namespace parlonix
