/*
 * Parses locale tags into language, script and region, and picks the UI table for the system's
 * preferred locales. resolveUiLocale canonicalizes each parsed preference, then searches the fixed
 * supported list by whole equality, by language and script, then by language alone, each search
 * taking the first entry that fits.
 */
#include "core/UiLocale.h"

#include <QHash>
#include <QRegularExpression>

namespace parlonix {

namespace {

// Only ASCII letters count, and an empty string is not alphabetic.
bool isAlpha(const QString &s) {
    for (QChar c : s)
        if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z')) return false;
    return !s.isEmpty();
}

// QChar::isDigit accepts any Unicode decimal digit, not only ASCII; empty gives false.
bool isDigits(const QString &s) {
    for (QChar c : s)
        if (!c.isDigit()) return false;
    return !s.isEmpty();
}

} // namespace

QString canonicalLanguageCode(const QString &code) {
    // The two-letter codes that IANA's language subtag registry marks deprecated.
    static const QHash<QString, QString> deprecated{
        {QStringLiteral("in"), QStringLiteral("id")}, {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")},
    };
    const QString lower = code.toLower();
    // The replacement when listed, else the lower-cased code itself.
    return deprecated.value(lower, lower);
}

std::optional<UiLocale> UiLocale::fromTag(const QString &rawTag) {
    QString tag = rawTag.trimmed();
    UiLocale locale;
    // POSIX forms: "sr_RS.UTF-8@latin".
    if (const qsizetype at = tag.indexOf(u'@'); at >= 0) {
        // Only the modifiers latin and cyrillic set a script; any other is dropped with the rest
        // after '@'.
        const QString modifier = tag.mid(at + 1).toLower();
        if (modifier == u"latin")
            locale.scriptCode = QStringLiteral("Latn");
        else if (modifier == u"cyrillic")
            locale.scriptCode = QStringLiteral("Cyrl");
        tag.truncate(at);
    }
    // Drops an encoding suffix: "sr_RS.UTF-8@latin" is now "sr_RS", read as language sr, region
    // RS, with script Latn from the modifier.
    if (const qsizetype dot = tag.indexOf(u'.'); dot >= 0) tag.truncate(dot);
    const QStringList parts = tag.split(QRegularExpression(QStringLiteral("[-_]")), Qt::KeepEmptyParts);
    // An empty or all-space tag splits into one empty part and fails here, as does a one-letter
    // first subtag such as "x".
    if (parts.isEmpty() || !isAlpha(parts.first()) || parts.first().size() < 2 || parts.first().size() > 8)
        return std::nullopt;
    locale.languageCode = parts.first().toLower();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString &part = parts[i];
        if (part.size() == 1) break; // an extension or private use follows
        // A script is read only from the second subtag, and it replaces one set by a modifier.
        if (i == 1 && part.size() == 4 && isAlpha(part)) {
            locale.scriptCode = part.left(1).toUpper() + part.mid(1).toLower();
        } else if (locale.countryCode.isEmpty() &&
                   ((part.size() == 2 && isAlpha(part)) || (part.size() == 3 && isDigits(part)))) {
            // Only the first two-letter or three-digit subtag is kept, so "es-419" gives region
            // 419.
            locale.countryCode = part.toUpper();
        }
    }
    return locale;
}

QString UiLocale::tag() const {
    QStringList parts{languageCode};
    if (!scriptCode.isEmpty()) parts << scriptCode;
    if (!countryCode.isEmpty()) parts << countryCode;
    return parts.join(u'-');
}

QString UiLocale::canonicalLanguage() const { return canonicalLanguageCode(languageCode); }

const QList<UiLocale> &supportedUiLocales() {
    static const QList<UiLocale> locales{
        {QStringLiteral("en"), {}, {}},
        {QStringLiteral("it"), {}, {}},
        {QStringLiteral("sl"), {}, {}},
        {QStringLiteral("sr"), {}, {}},
        {QStringLiteral("sr"), QStringLiteral("Cyrl"), {}},
        {QStringLiteral("sr"), QStringLiteral("Latn"), {}},
    };
    return locales;
}

bool isSupportedUiLocale(const UiLocale &locale) {
    const QString language = locale.canonicalLanguage();
    for (const UiLocale &supported : supportedUiLocales())
        if (supported.languageCode == language) return true;
    return false;
}

UiLocale resolveUiLocale(const QStringList &preferredTags) {
    const QList<UiLocale> &supported = supportedUiLocales();
    QList<UiLocale> preferred;
    for (const QString &tag : preferredTags) {
        if (auto locale = UiLocale::fromTag(tag)) {
            // Canonical before matching, so "iw" is compared as "he".
            locale->languageCode = locale->canonicalLanguage();
            preferred << *locale;
        }
    }
    auto find = [&](auto predicate) -> std::optional<UiLocale> {
        for (const UiLocale &s : supported)
            if (predicate(s)) return s;
        return std::nullopt;
    };

    std::optional<UiLocale> languageMatch;
    for (qsizetype i = 0; i < preferred.size(); ++i) {
        const UiLocale &user = preferred[i];
        // Whole equality includes the region, which no supported entry has, so a tag with a region
        // matches only below.
        if (auto exact = find([&](const UiLocale &s) { return s == user; })) return *exact;
        if (!user.scriptCode.isEmpty()) {
            if (auto match = find([&](const UiLocale &s) {
                    return s.languageCode == user.languageCode && s.scriptCode == user.scriptCode;
                }))
                return *match;
        }
        // A language-only match of a more preferred locale beats anything this one could give
        // by language alone.
        if (languageMatch) return *languageMatch;
        if (auto match = find([&](const UiLocale &s) { return s.languageCode == user.languageCode; })) {
            languageMatch = match;
            // Example: ["sr-RS", "sr-Cyrl"] sets plain sr but waits, and the next pass returns
            // sr-Cyrl exactly; ["en-US", "it"] returns en at once.
            const bool nextHasSameLanguage =
                i + 1 < preferred.size() && preferred[i + 1].languageCode == user.languageCode;
            if (i == 0 && !nextHasSameLanguage) return *languageMatch;
        }
    }
    // No preferred language is supported: the first entry, en.
    return languageMatch.value_or(supported.first());
}

} // namespace parlonix
