#pragma once

#include "core/UiLocale.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

// One UI language the user can choose.
struct UiCulture {
    Q_GADGET
    QML_VALUE_TYPE(uiCulture)
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString nativeName MEMBER nativeName CONSTANT)
    Q_PROPERTY(QString flag MEMBER flag CONSTANT)
    Q_PROPERTY(QString englishName MEMBER englishName CONSTANT)
    Q_PROPERTY(QString localeTag READ localeTag CONSTANT)
public:
    QString code;       // the culture code sent to the service and stored, e.g. "sr-Latn-RS"
    QString nativeName; // "Srpski (latinica)"
    UiLocale locale;    // language and optional script
    QString flag;       // a flag emoji: two regional-indicator letters
    QString englishName;

    QString localeTag() const { return locale.tag(); }
    bool operator==(const UiCulture &) const = default;
};

} // namespace parlonix
