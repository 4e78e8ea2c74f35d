#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

// What the speaker pill and the language chip show: the pair of colours of a speaker, and the
// name and flag of a language from the catalogue of recognition languages.
class SpeakerMarkers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    struct Colors {
        QColor foreground;
        QColor background;
    };

    // The label read as a decimal integer (0 when it is not one), modulo 6, non-negative.
    static int colorIndex(const QString &speaker);
    static Colors colors(const QString &speaker);

    // The catalogue's name of a language code (case-insensitive) as the language pickers of the
    // UI language show it ("English", "Inglese", "Енглески"), else the code in upper case.
    // `uiLanguage` is a UI language's tag ("it", "sr-Cyrl"); empty: the window's language.
    static QString languageName(const QString &language, const QString &uiLanguage = {});
    // The catalogue's flag of a language code (case-insensitive), else empty: no flag drawn.
    static QString languageFlag(const QString &language);

    // A language as written in a transcript header ("EN", "English", "Klingon") made a code:
    // blank is none, up to three characters are lower-cased, a longer text that is a name or a
    // code of the catalogue gives that entry's code, anything else stays as it is (trimmed).
    static std::optional<QString> normalizeLanguage(const std::optional<QString> &language);

    // "Speaker {speaker}" in the UI language ("Parlante 2"); `uiLanguage` as for languageName.
    // QML passes Qt.uiLanguage, so the text follows a change of language.
    Q_INVOKABLE static QString pillText(const QString &speaker, const QString &uiLanguage = {});
    // The name a speaker label is shown under wherever the UI names it: a recognition number
    // as the pill says it ("Speaker 2", "Parlante 2"), a name given by a person as it is, nothing
    // for no speaker. The label stored in a document stays as it is.
    static QString speakerName(const QString &speaker);

    // The pill's colours: on a light panel the speaker's own pair; on a dark panel white text at
    // 95 % over the speaker's colour at 22 %.
    Q_INVOKABLE static QColor pillForeground(const QString &speaker, bool dark);
    Q_INVOKABLE static QColor pillBackground(const QString &speaker, bool dark);
    Q_INVOKABLE static QString chipName(const QString &language, const QString &uiLanguage = {}) {
        return languageName(language, uiLanguage);
    }
    Q_INVOKABLE static QString chipFlag(const QString &language) { return languageFlag(language); }
};

} // namespace parlonix
