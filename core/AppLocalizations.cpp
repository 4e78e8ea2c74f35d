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
    Q_UNREACHABLE();
}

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
    const QString text = m_translator ? m_translator->translate(nullptr, key) : QString();
    return text.isEmpty() ? QString::fromUtf8(key) : text;
}

QString AppLocalizations::text(const QString &key) const { return text(key.toUtf8().constData()); }

QString AppLocalizations::text(const char *key, int count) const {
    QString text = m_translator ? m_translator->translate(nullptr, key, nullptr, count) : QString();
    if (text.isEmpty()) text = QString::fromUtf8(key);
    return text.replace(QStringLiteral("%n"), QString::number(count));
}

QString AppLocalizations::text(const QString &key, int count) const {
    return text(key.toUtf8().constData(), count);
}

QString AppLocalizations::fill(const char *key, QStringView placeholder, const QString &value) const {
    return substitute(text(key), placeholder, value);
}

QString AppLocalizations::substitute(const QString &pattern, QStringView placeholder, const QString &value) {
    // A single pass, so a value that itself contains "{file}" is left alone.
    const qsizetype at = pattern.indexOf(placeholder);
    if (at < 0) return pattern;
    return pattern.left(at) + value + pattern.mid(at + placeholder.size());
}

QString AppLocalizations::substitute(const QString &pattern,
                                     std::initializer_list<std::pair<QStringView, QString>> values) {
    QString out;
    out.reserve(pattern.size());
    qsizetype from = 0;
    for (;;) {
        qsizetype at = -1;
        const std::pair<QStringView, QString> *found = nullptr;
        for (const auto &value : values) {
            const qsizetype i = pattern.indexOf(value.first, from);
            if (i >= 0 && (at < 0 || i < at)) {
                at = i;
                found = &value;
            }
        }
        if (!found) break;
        out += QStringView(pattern).mid(from, at - from);
        out += found->second;
        from = at + found->first.size();
    }
    out += QStringView(pattern).mid(from);
    return out;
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

AppLocalizations lookupAppLocalizations(const UiLocale &locale) {
    return AppLocalizations::forTable(stringTableFor(locale));
}

} // namespace parlonix
