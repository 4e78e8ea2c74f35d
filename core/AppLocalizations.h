#pragma once

#include "core/UiLocale.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>

class QTranslator;

namespace parlonix {

// The string table of one language: a text per key and the three message functions. Texts come
// from the compiled Linguist tables (id-based: the key is the message id), so C++ code that only
// needs the text of the window's language can equally call qtTrId(key), and QML qsTrId(key).
// Copies share the loaded table.
class AppLocalizations {
    Q_GADGET
    QML_VALUE_TYPE(appLocalizations)
public:
    // The five tables. `Sr` and `SrLatn` hold the same (Latin) texts: `Sr` serves a Serbian
    // locale without a script (or with another script), `SrLatn` one that asks for Latin.
    enum class Table { En, It, Sl, Sr, SrLatn, SrCyrl };
    Q_ENUM(Table)

    // The compiled table embedded in the library, e.g. ":/i18n/parlonix_sr_Latn.qm".
    static QString resource(Table table);

    // The English table.
    AppLocalizations();
    // Loads the table from the library's resources.
    static AppLocalizations forTable(Table table);

    Table table() const { return m_table; }

    // The text of `key`, or the key itself when the table has no such key (as qtTrId does).
    QString text(const char *key) const;
    Q_INVOKABLE QString text(const QString &key) const;
    // The text of `key` for `count` things: the table's plural form for that number (Italian and
    // English have two, Slovenian four, Serbian three), with "%n" replaced by the count. As
    // qtTrId(key, count) does in the window's language.
    QString text(const char *key, int count) const;
    Q_INVOKABLE QString text(const QString &key, int count) const;

    // "Moving: {file}", "Saved {file}", "Set tags for this file: {tags}" in the table's language.
    Q_INVOKABLE QString movingFile(const QString &file) const;
    Q_INVOKABLE QString savedFile(const QString &file) const;
    Q_INVOKABLE QString setTagsForFile(const QString &tags) const;

    // `pattern` with its first `placeholder` replaced by `value`, taken as it is: nothing in the
    // value (a "{file}", a "$1") is read as a pattern of its own.
    static QString substitute(const QString &pattern, QStringView placeholder, const QString &value);
    // `pattern` with every listed placeholder replaced by its value in one pass over the pattern,
    // so a value that contains another placeholder ("{error}" in a file name) stays as it is.
    static QString substitute(const QString &pattern,
                              std::initializer_list<std::pair<QStringView, QString>> values);

    bool operator==(const AppLocalizations &other) const { return m_table == other.m_table; }

private:
    AppLocalizations(Table table, std::shared_ptr<const QTranslator> translator);
    QString fill(const char *key, QStringView placeholder, const QString &value) const;

    Table m_table = Table::En;
    std::shared_ptr<const QTranslator> m_translator;
};

// Error raised when a table is asked for a locale that has none: a programming error, since
// only supported locales are looked up.
class UnsupportedLocaleError : public std::logic_error {
public:
    explicit UnsupportedLocaleError(const UiLocale &locale);
};

// The table of a locale: the language after mapping deprecated codes; Serbian with script Cyrl
// gives the Cyrillic table, Serbian with Latn `SrLatn`, Serbian without a script (or another
// one) `Sr`. Raises UnsupportedLocaleError for any other language.
AppLocalizations::Table stringTableFor(const UiLocale &locale);
AppLocalizations lookupAppLocalizations(const UiLocale &locale);

} // namespace parlonix
