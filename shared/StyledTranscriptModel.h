#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

namespace parlonix {

// One turn of a finished transcript given as text: "S1 [EN] Hello…" blocks separated by blank
// lines. Speaker and language are none for a block without such a header.
struct StyledTurn {
    std::optional<QString> speaker;
    std::optional<QString> language;
    QString text;

    bool operator==(const StyledTurn &) const = default;
};

// The turns of a transcript text, for StyledTranscriptText.qml: one row per turn with its speaker
// pill's and language chip's texts and colours. `plain` says that no turn has a speaker or a
// language, so the view shows the whole text as it is.
class StyledTranscriptModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool plain READ plain NOTIFY textChanged)
public:
    enum Role {
        SpeakerRole = Qt::UserRole + 1, // "" when none
        PillTextRole,
        PillForegroundRole,
        PillBackgroundRole,
        LanguageRole, // "" when none
        LanguageNameRole,
        LanguageFlagRole,
        TurnTextRole,
    };
    Q_ENUM(Role)

    explicit StyledTranscriptModel(QObject *parent = nullptr);

    static std::vector<StyledTurn> parse(const QString &text);

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool plain() const { return m_plain; }
    const std::vector<StyledTurn> &turns() const { return m_turns; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void textChanged();

private:
    QString m_text;
    std::vector<StyledTurn> m_turns;
    bool m_plain = true;
};

} // namespace parlonix
