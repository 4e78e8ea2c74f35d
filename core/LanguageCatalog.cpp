/*
 * Builds the language data the pickers show: flag emoji made from regional-indicator letters and
 * mapped back to bundled flag pictures, the fixed list of UI cultures, and the recognition
 * languages. The English list is built once on first call. The localised overload starts from it
 * on every call, relabelling each entry through ICU's display names for the table's CLDR locale,
 * adding search keywords and re-sorting. Lookups that find nothing return an empty string, an
 * empty URL or null rather than failing.
 */
#include "core/LanguageCatalog.h"

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <unicode/uloc.h>

namespace parlonix {

namespace {
// First of 26 consecutive regional-indicator code points; letter n of A–Z maps to this value plus
// n.
constexpr char32_t kRegionalIndicatorA = 0x1F1E6;
}

QString flagEmoji(QStringView countryCode) {
    QString flag;
    // Each character of input of any length becomes one indicator, so "GB" gives two code points;
    // a single non-letter anywhere discards the whole result, and empty input gives empty text.
    for (QChar c : countryCode) {
        // Upper-casing first lets "gb" and "GB" give the same flag.
        const char16_t letter = c.toUpper().unicode();
        if (letter < u'A' || letter > u'Z') return {};
        const char32_t indicator = kRegionalIndicatorA + (letter - u'A');
        flag += QString::fromUcs4(&indicator, 1);
    }
    return flag;
}

QString flagCountryCode(const QString &flag) {
    // Read as UCS-4 so that each indicator, stored as a surrogate pair, counts as one point.
    const QList<uint> points = flag.toUcs4();
    if (points.size() != 2) return {};
    QString code;
    for (uint point : points) {
        // Only the 26 indicators pass; the offset from A then gives the letter in lower case, the
        // case of the bundled file names.
        if (point < kRegionalIndicatorA || point > kRegionalIndicatorA + 25) return {};
        code += QChar(u'a' + static_cast<char16_t>(point - kRegionalIndicatorA));
    }
    return code;
}

QString flagResourcePath(const QString &flag) {
    const QString code = flagCountryCode(flag);
    if (code.isEmpty()) return {};
    const QString path = QStringLiteral(":/flags/4x3/%1.svg").arg(code);
    // The existence check keeps a valid flag whose country has no bundled picture from yielding a
    // broken path.
    return QFile::exists(path) ? path : QString();
}

QUrl flagImageUrl(const QString &flag) {
    const QString path = flagResourcePath(flag);
    // Prefixing "qrc" to ":/flags/..." gives the "qrc:/flags/..." form that QML image sources
    // take.
    return path.isEmpty() ? QUrl() : QUrl(QStringLiteral("qrc") + path);
}

const QList<UiCulture> &uiCultures() {
    // Built once on first call; findUiCulture's pointers point into this list and stay valid until
    // exit. The two Serbian entries share language and flag and differ only in script.
    static const QList<UiCulture> cultures{
        {QStringLiteral("sl-SI"),
         QStringLiteral("Slovenščina"),
         {QStringLiteral("sl"), {}, {}},
         flagEmoji(u"SI"),
         QStringLiteral("Slovenian")},
        {QStringLiteral("en-US"),
         QStringLiteral("English"),
         {QStringLiteral("en"), {}, {}},
         flagEmoji(u"GB"),
         QStringLiteral("English")},
        {QStringLiteral("it-IT"),
         QStringLiteral("Italiano"),
         {QStringLiteral("it"), {}, {}},
         flagEmoji(u"IT"),
         QStringLiteral("Italian")},
        {QStringLiteral("sr-Cyrl-RS"),
         QStringLiteral("Српски (ћирилица)"),
         {QStringLiteral("sr"), QStringLiteral("Cyrl"), {}},
         flagEmoji(u"RS"),
         QStringLiteral("Serbian (Cyrillic)")},
        {QStringLiteral("sr-Latn-RS"),
         QStringLiteral("Srpski (latinica)"),
         {QStringLiteral("sr"), QStringLiteral("Latn"), {}},
         flagEmoji(u"RS"),
         QStringLiteral("Serbian (Latin)")},
    };
    return cultures;
}

const UiCulture *findUiCulture(const QString &code) {
    // Exact, case-sensitive match on the culture code, such as "sr-Latn-RS".
    for (const UiCulture &culture : uiCultures())
        if (culture.code == code) return &culture;
    return nullptr;
}

const QList<LangOption> &recognitionLanguages() {
    // Built once, in the table's English-name order. Keywords stay empty here; only the localised
    // overload fills them.
    static const QList<LangOption> languages = [] {
        // ISO 639-1 code, English name, country of the flag.
        static const char *const table[][3] = {
            {"af", "Afrikaans", "ZA"},   {"sq", "Albanian", "AL"},   {"ar", "Arabic", "SA"},
            {"az", "Azerbaijani", "AZ"}, {"eu", "Basque", "ES"},     {"be", "Belarusian", "BY"},
            {"bn", "Bengali", "BD"},     {"bs", "Bosnian", "BA"},    {"bg", "Bulgarian", "BG"},
            {"ca", "Catalan", "ES"},     {"zh", "Chinese", "CN"},    {"hr", "Croatian", "HR"},
            {"cs", "Czech", "CZ"},       {"da", "Danish", "DK"},     {"nl", "Dutch", "NL"},
            {"en", "English", "GB"},     {"et", "Estonian", "EE"},   {"fi", "Finnish", "FI"},
            {"fr", "French", "FR"},      {"gl", "Galician", "ES"},   {"de", "German", "DE"},
            {"el", "Greek", "GR"},       {"gu", "Gujarati", "IN"},   {"he", "Hebrew", "IL"},
            {"hi", "Hindi", "IN"},       {"hu", "Hungarian", "HU"},  {"id", "Indonesian", "ID"},
            {"it", "Italian", "IT"},     {"ja", "Japanese", "JP"},   {"kn", "Kannada", "IN"},
            {"kk", "Kazakh", "KZ"},      {"ko", "Korean", "KR"},     {"lv", "Latvian", "LV"},
            {"lt", "Lithuanian", "LT"},  {"mk", "Macedonian", "MK"}, {"ms", "Malay", "MY"},
            {"ml", "Malayalam", "IN"},   {"mr", "Marathi", "IN"},    {"no", "Norwegian", "NO"},
            {"fa", "Persian", "IR"},     {"pl", "Polish", "PL"},     {"pt", "Portuguese", "PT"},
            {"pa", "Punjabi", "IN"},     {"ro", "Romanian", "RO"},   {"ru", "Russian", "RU"},
            {"sr", "Serbian", "RS"},     {"sk", "Slovak", "SK"},     {"sl", "Slovenian", "SI"},
            {"es", "Spanish", "ES"},     {"sw", "Swahili", "TZ"},    {"sv", "Swedish", "SE"},
            {"tl", "Tagalog", "PH"},     {"ta", "Tamil", "IN"},      {"te", "Telugu", "IN"},
            {"th", "Thai", "TH"},        {"tr", "Turkish", "TR"},    {"uk", "Ukrainian", "UA"},
            {"ur", "Urdu", "PK"},        {"vi", "Vietnamese", "VN"}, {"cy", "Welsh", "GB"},
        };
        QList<LangOption> list;
        for (const auto &row : table)
            list.append({QString::fromLatin1(row[0]), QString::fromLatin1(row[1]),
                         flagEmoji(QString::fromLatin1(row[2]))});
        return list;
    }();
    return languages;
}

namespace {

// The CLDR locale of a string table: Serbian without a script shows the Latin table, so its
// names are Latin too.
const char *cldrLocale(AppLocalizations::Table table) {
    switch (table) {
    case AppLocalizations::Table::En:
        return "en";
    case AppLocalizations::Table::It:
        return "it";
    case AppLocalizations::Table::Sl:
        return "sl";
    case AppLocalizations::Table::Sr:
    case AppLocalizations::Table::SrLatn:
        return "sr_Latn";
    case AppLocalizations::Table::SrCyrl:
        return "sr_Cyrl";
    }
    // Reached only for a value outside the enum's named cases; English is the fallback.
    return "en";
}

// ICU's name of the language `code` in `displayLocale`; empty when ICU only echoes the code.
QString icuLanguageName(const QString &code, const char *displayLocale) {
    const QByteArray id = code.toLatin1();
    UChar buffer[128];
    UErrorCode status = U_ZERO_ERROR;
    // A name longer than the 128-unit buffer makes ICU report an overflow, which the check below
    // turns into an empty result.
    const int32_t length = uloc_getDisplayLanguage(id.constData(), displayLocale, buffer, 128, &status);
    // The default-data warning means ICU had no data for the display locale, so its answer counts
    // as no name.
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length <= 0) return {};
    const QString name = QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer), length);
    // When ICU lacks a name it returns the code itself ("xx" for "xx"), which also counts as none.
    return name == code ? QString() : name;
}

// Names in Italian, Slovenian and Serbian are written in lower case mid-sentence; as an item of a
// list they start with a capital, as the picker of any desktop shows them.
QString asListItem(const QString &name, const char *displayLocale) {
    if (name.isEmpty()) return name;
    const QLocale locale(QString::fromLatin1(displayLocale));
    // A first letter outside the Basic Multilingual Plane takes two UTF-16 units; upper-casing
    // only one half would corrupt it.
    const qsizetype first = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
    // Upper-cased by the display locale's rules, so "italiano" becomes "Italiano".
    return locale.toUpper(name.left(first)) + name.mid(first);
}

} // namespace

QString languageDisplayName(const QString &code, AppLocalizations::Table table) {
    const char *locale = cldrLocale(table);
    return asListItem(icuLanguageName(code, locale), locale);
}

QList<LangOption> recognitionLanguages(AppLocalizations::Table table) {
    QList<LangOption> list;
    const char *locale = cldrLocale(table);
    for (const LangOption &english : recognitionLanguages()) {
        // Copying the English entry carries over code and flag, and keeps the English label
        // whenever no localised name is found.
        LangOption option = english;
        // In English the catalogue's own names stand (the CLDR's differ in places: "Bangla").
        const QString shown = table == AppLocalizations::Table::En
                                  ? QString()
                                  : asListItem(icuLanguageName(english.code, locale), locale);
        if (!shown.isEmpty()) option.label = shown;
        // The display locale is the language's own code, which gives its native name, such as
        // German written in German.
        const QString native = asListItem(icuLanguageName(english.code, english.code.toLatin1().constData()),
                                          english.code.toLatin1().constData());
        QStringList keywords{english.label};
        // A Serbian reader may type in either script.
        if (table == AppLocalizations::Table::SrCyrl)
            keywords << asListItem(icuLanguageName(english.code, "sr_Latn"), "sr_Latn");
        if (!native.isEmpty() && native != option.label && native != english.label) keywords << native;
        // Keeps a label out of its own keywords: in English, German keeps the label "German", so
        // that keyword is removed and only the native name remains.
        keywords.removeAll(option.label);
        option.keywords = keywords.join(u' ');
        list.append(option);
    }
    // Sorts in the same locale the labels are written in, ignoring case; stable_sort keeps labels
    // that collate equal in English-name order.
    QCollator collator{QLocale(QString::fromLatin1(locale))};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(list.begin(), list.end(), [&](const LangOption &a, const LangOption &b) {
        return collator.compare(a.label, b.label) < 0;
    });
    return list;
}

} // namespace parlonix
