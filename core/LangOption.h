#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

// One entry of a language picker: the value reported when picked, the text shown and searched,
// and a flag emoji (or any other short text drawn as it is).
struct LangOption {
    Q_GADGET
    QML_VALUE_TYPE(langOption)
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString flag MEMBER flag CONSTANT)
    Q_PROPERTY(QString keywords MEMBER keywords CONSTANT)
public:
    QString code;
    QString label;
    QString flag;
    // Other names the option is found by when searching (not shown): e.g. a language's English
    // and native names beside the label in the window's language.
    QString keywords;

    bool operator==(const LangOption &) const = default;
};

} // namespace parlonix
