#pragma once

#include "core/LangOption.h"
#include "core/UiCulture.h"

#include <QList>
#include <QString>
#include <QUrl>

namespace parlonix {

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
