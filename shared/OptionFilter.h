#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

// The search of the language picker: which options match the typed text. Options may be given as
// JavaScript objects, maps, gadgets or objects with `code`, `label` and `flag`; `matches` lists
// them as maps with exactly those three keys.
class OptionFilter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList options READ options WRITE setOptions NOTIFY optionsChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QVariantList matches READ matches NOTIFY matchesChanged)
public:
    explicit OptionFilter(QObject *parent = nullptr);

    struct Option {
        QString code;
        QString label;
        QString flag;
        QString keywords; // other names it is found by, not shown
    };
    // The query trimmed and lower-cased; empty shows every option, otherwise those whose label,
    // code or keywords, lower-cased, contain it. Order is kept.
    static QList<Option> filter(const QList<Option> &options, const QString &query);
    static Option optionFrom(const QVariant &value);

    QVariantList options() const { return m_raw; }
    void setOptions(const QVariantList &options);
    QString query() const { return m_query; }
    void setQuery(const QString &query);
    QVariantList matches() const { return m_matches; }

    // The option whose code equals `code`, as a map; empty when none does.
    Q_INVOKABLE QVariantMap optionFor(const QString &code) const;

Q_SIGNALS:
    void optionsChanged();
    void queryChanged();
    void matchesChanged();

private:
    void refilter();

    QVariantList m_raw;
    QList<Option> m_options;
    QString m_query;
    QVariantList m_matches;
};

} // namespace parlonix
