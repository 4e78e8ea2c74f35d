#pragma once

#include "core/UiLocale.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

// One UI language the user can choose.
struct UiCulture {
    Q_GADGET
    QML_VALUE_TYPE(uiCulture)
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString nativeName MEMBER nativeName CONSTANT)
    Q_PROPERTY(QString flag MEMBER flag CONSTANT)
    Q_PROPERTY(QString englishName MEMBER englishName CONSTANT)
    Q_PROPERTY(QString localeTag READ localeTag CONSTANT)
public:
    QString code;       // the culture code sent to the service and stored, e.g. "sr-Latn-RS"
    QString nativeName; // "Srpski (latinica)"
    UiLocale locale;    // language and optional script
    QString flag;       // a flag emoji: two regional-indicator letters
    QString englishName;

    QString localeTag() const { return locale.tag(); }
    bool operator==(const UiCulture &) const = default;
};

// One entry of a language picker: the value reported when picked, the text shown and searched,
// and a flag emoji (or any other short text drawn as it is).
struct LangOption {
    Q_GADGET
    QML_VALUE_TYPE(langOption)
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString flag MEMBER flag CONSTANT)
public:
    QString code;
    QString label;
    QString flag;

    bool operator==(const LangOption &) const = default;
};

// The flag emoji of a two-letter country code ("GB" gives U+1F1EC U+1F1E7).
QString flagEmoji(QStringView countryCode);
// The lower-case country code of a flag emoji made of exactly two regional-indicator letters;
// empty for any other text.
QString flagCountryCode(const QString &flag);
// The embedded 4:3 picture of a flag emoji (":/flags/4x3/gb.svg"), or empty when the text is not
// a flag or the picture is not bundled.
QString flagResourcePath(const QString &flag);
// The same as a URL for QML images ("qrc:/flags/4x3/gb.svg"); empty when there is none.
QUrl flagImageUrl(const QString &flag);

// The five UI cultures, in the order the language picker lists them.
const QList<UiCulture> &uiCultures();
// The culture with exactly this code, or null.
const UiCulture *findUiCulture(const QString &code);

// The 60 recognition languages (ISO 639-1 code, English name, a flag of a country where the
// language is spoken), sorted by English name.
const QList<LangOption> &recognitionLanguages();

} // namespace parlonix
