#pragma once

#include "core/AppLocalizations.h"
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
// The same languages as a picker in the UI language shows them: each labelled with its name in
// the language of `table` (from the Unicode CLDR data, first letter capitalised as a list item),
// sorted by that name as the language sorts, with the English and the native name (and, for
// Serbian Cyrillic, the Latin name) as search keywords. A name the data lacks stays English.
QList<LangOption> recognitionLanguages(AppLocalizations::Table table);
// The name of the language `code` (ISO 639) in the language of `table`, as a list item; empty when
// the data has none.
QString languageDisplayName(const QString &code, AppLocalizations::Table table);

} // namespace parlonix
