/*
 * Loads one compiled Linguist table per AppLocalizations and answers text lookups against it, with
 * the key itself as the fallback. Because the table is held through a shared_ptr, copies reuse it.
 * forTable maps a Table to its embedded resource and loads it. stringTableFor picks the Table from
 * a locale's language and script, and lookupAppLocalizations chains the two. The placeholder
 * helpers fetch a text by key and hand it to substitute.
 */
#include "core/AppLocalizations.h"

#include <QTranslator>

namespace parlonix {

QString AppLocalizations::resource(Table table) {
    switch (table) {
    case Table::En:
        return QStringLiteral(":/i18n/parlonix_en.qm");
    case Table::It:
        return QStringLiteral(":/i18n/parlonix_it.qm");
    case Table::Sl:
        return QStringLiteral(":/i18n/parlonix_sl.qm");
    case Table::Sr:
    case Table::SrLatn:
        return QStringLiteral(":/i18n/parlonix_sr_Latn.qm");
    case Table::SrCyrl:
        return QStringLiteral(":/i18n/parlonix_sr_Cyrl.qm");
    }
    // Every enumerator returns above, so only a value outside the enum can reach this point.
    Q_UNREACHABLE();
}

// Delegates to forTable, so each default construction loads the English table anew.
AppLocalizations::AppLocalizations() : AppLocalizations(forTable(Table::En)) {}

AppLocalizations::AppLocalizations(Table table, std::shared_ptr<const QTranslator> translator)
    : m_table(table), m_translator(std::move(translator)) {}

AppLocalizations AppLocalizations::forTable(Table table) {
    auto translator = std::make_shared<QTranslator>();
    // The tables are compiled into the library; a failure here is a broken build, and texts
    // then fall back to their keys rather than stopping the application.
    if (!translator->load(resource(table)))
        qCritical("The string table %s is missing from the library", qPrintable(resource(table)));
    return AppLocalizations(table, std::move(translator));
}

QString AppLocalizations::text(const char *key) const {
    // A null translator gives an empty text, which then falls back to the key.
    const QString text = m_translator ? m_translator->translate(nullptr, key) : QString();
    return text.isEmpty() ? QString::fromUtf8(key) : text;
}

QString AppLocalizations::text(const QString &key) const { return text(key.toUtf8().constData()); }

QString AppLocalizations::text(const char *key, int count) const {
    QString text = m_translator ? m_translator->translate(nullptr, key, nullptr, count) : QString();
    if (text.isEmpty()) text = QString::fromUtf8(key);
    // The count is put in here both for the table's text and for the key fallback; a count of 3
    // turns "%n files" into "3 files".
    return text.replace(QStringLiteral("%n"), QString::number(count));
}

QString AppLocalizations::text(const QString &key, int count) const {
    return text(key.toUtf8().constData(), count);
}

QString AppLocalizations::fill(const char *key, QStringView placeholder, const QString &value) const {
    return substitute(text(key), placeholder, value);
}

QString AppLocalizations::movingFile(const QString &file) const {
    return fill("movingFile", u"{file}", file);
}
QString AppLocalizations::savedFile(const QString &file) const { return fill("savedFile", u"{file}", file); }
QString AppLocalizations::setTagsForFile(const QString &tags) const {
    return fill("setTagsForFile", u"{tags}", tags);
}

UnsupportedLocaleError::UnsupportedLocaleError(const UiLocale &locale)
    // literal-text-ok: a programming error, for developers
    : std::logic_error(QStringLiteral("AppLocalizations: no string table for the locale \"%1\"")
                           .arg(locale.tag())
                           .toStdString()) {}

AppLocalizations::Table stringTableFor(const UiLocale &locale) {
    const QString language = locale.canonicalLanguage();
    // The script codes are compared exactly, so only "Cyrl" or "Latn" picks its own table, and an
    // empty or other script falls to Sr.
    if (language == u"sr") {
        if (locale.scriptCode == u"Cyrl") return AppLocalizations::Table::SrCyrl;
        if (locale.scriptCode == u"Latn") return AppLocalizations::Table::SrLatn;
        return AppLocalizations::Table::Sr;
    }
    if (language == u"en") return AppLocalizations::Table::En;
    if (language == u"it") return AppLocalizations::Table::It;
    if (language == u"sl") return AppLocalizations::Table::Sl;
    throw UnsupportedLocaleError(locale);
}

// An unsupported locale throws before any table is loaded.
AppLocalizations lookupAppLocalizations(const UiLocale &locale) {
    return AppLocalizations::forTable(stringTableFor(locale));
}

} // namespace parlonix
