/*
 * Translates a key, using the English text when lookup returns the key itself.
 */
#include "core/TableText.h"

namespace parlonix {

QString tableText(const char *key, const char *english) {
    const QString text = qtTrId(key);
    return text == QLatin1String(key) ? QString::fromUtf8(english) : text;
}

} // namespace parlonix
