/*
 * Converts options from QML into Option records, filters them by the query and publishes the
 * result as maps. setOptions keeps the raw list for the options property and the converted list
 * for filtering. setOptions and setQuery both end in refilter, which rebuilds matches and emits
 * matchesChanged.
 */
#include "shared/OptionFilter.h"

#include <QJSValue>
#include <QMetaProperty>

namespace parlonix {

namespace {

QVariantMap toMap(const OptionFilter::Option &option) {
    // Every entry of matches and every result of optionFor has these four keys.
    return {{QStringLiteral("code"), option.code},
            {QStringLiteral("label"), option.label},
            {QStringLiteral("flag"), option.flag},
            {QStringLiteral("keywords"), option.keywords}};
}

QString field(const QVariant &value, const char *name) {
    // A map is read by key, a QObject pointer through its property, and a gadget through its
    // meta-object. Any other type, or a missing field, gives empty text.
    if (value.metaType() == QMetaType::fromType<QVariantMap>())
        return value.toMap().value(QString::fromLatin1(name)).toString();
    if (value.metaType().flags() & QMetaType::PointerToQObject) {
        const QObject *object = value.value<QObject *>();
        return object ? object->property(name).toString() : QString();
    }
    if (const QMetaObject *meta = value.metaType().metaObject()) { // a gadget such as LangOption
        const int index = meta->indexOfProperty(name);
        if (index >= 0) return meta->property(index).readOnGadget(value.constData()).toString();
    }
    return {};
}

} // namespace

OptionFilter::OptionFilter(QObject *parent) : QObject(parent) {}

OptionFilter::Option OptionFilter::optionFrom(const QVariant &value) {
    // A JavaScript object from QML arrives as a QJSValue, so it is unwrapped first for field to
    // inspect.
    const QVariant plain =
        value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    return {field(plain, "code"), field(plain, "label"), field(plain, "flag"), field(plain, "keywords")};
}

QList<OptionFilter::Option> OptionFilter::filter(const QList<Option> &options, const QString &query) {
    const QString needle = query.trimmed().toLower();
    // A query of " EN " becomes "en" and matches the label "English" or the code "en"; a query of
    // only spaces keeps every option.
    if (needle.isEmpty()) return options;
    QList<Option> found;
    for (const Option &option : options)
        if (option.label.toLower().contains(needle) || option.code.toLower().contains(needle) ||
            option.keywords.toLower().contains(needle))
            found.append(option);
    return found;
}

void OptionFilter::setOptions(const QVariantList &options) {
    m_raw = options;
    m_options.clear();
    for (const QVariant &value : options)
        m_options.append(optionFrom(value));
    // Always emits and refilters, even for an equal list; setQuery, by contrast, ignores identical
    // text.
    Q_EMIT optionsChanged();
    refilter();
}

void OptionFilter::setQuery(const QString &query) {
    if (query == m_query) return;
    m_query = query;
    Q_EMIT queryChanged();
    refilter();
}

void OptionFilter::refilter() {
    m_matches.clear();
    for (const Option &option : filter(m_options, m_query))
        m_matches.append(toMap(option));
    Q_EMIT matchesChanged();
}

QVariantMap OptionFilter::optionFor(const QString &code) const {
    // A null code returns an empty map at once, while an empty but non-null code still searches
    // for an option with an empty code.
    if (code.isNull()) return {};
    for (const Option &option : m_options)
        if (option.code == code) return toMap(option);
    return {};
}

} // namespace parlonix
