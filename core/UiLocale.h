#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace parlonix {

// A locale as the UI languages are told apart: a language, an optional script and an optional
// region. Unlike QLocale it keeps "no script" apart from a default script, because a Serbian
// locale without a script selects the Latin table while QLocale("sr") means Cyrillic.
struct UiLocale {
    QString languageCode; // lower case, e.g. "sr"
    QString scriptCode;   // title case, e.g. "Cyrl"; empty when absent
    QString countryCode;  // upper case, e.g. "RS"; empty when absent

    // Parses a BCP 47 style tag ("sr-Latn-RS", "en_US", "sr_RS@latin"); absent when the tag
    // has no language subtag. Extensions and variants other than "@latin"/"@cyrillic" are
    // ignored.
    static std::optional<UiLocale> fromTag(const QString &tag);

    // "sr-Cyrl-RS"; the parts that are present, joined by '-'.
    QString tag() const;
    // The language after mapping deprecated codes ("iw" gives "he").
    QString canonicalLanguage() const;

    bool operator==(const UiLocale &) const = default;
};

// The current form of a language code: deprecated ISO 639 codes are mapped to their
// replacements ("in" to "id", "iw" to "he", "ji" to "yi", "jw" to "jv", "mo" to "ro"); any other
// code is returned in lower case.
QString canonicalLanguageCode(const QString &code);

// The UI locales the application has tables for, in this order: en, it, sl, sr, sr-Cyrl, sr-Latn.
const QList<UiLocale> &supportedUiLocales();

// True when the locale's language, after mapping deprecated codes, has a table.
bool isSupportedUiLocale(const UiLocale &locale);

// The supported locale that the window shows for the system's preferred locales (most preferred
// first, as BCP 47 tags). A preferred locale whose language and script are supported wins over
// one whose language alone is; a language-only match of the first preferred locale is taken at
// once unless the next preferred locale has the same language (it may match better); with no
// match at all the first supported locale, English.
UiLocale resolveUiLocale(const QStringList &preferredTags);

} // namespace parlonix
