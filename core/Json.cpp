/*
 * Reads whole service answers strictly and turns hex text into colours, falling back to the brand
 * colour.
 */
#include "core/Json.h"

#include "core/ApiException.h"

namespace parlonix {

QJsonObject answerObject(const QJsonValue &answer) {
    if (!answer.isObject()) throw ApiException::unreadableAnswer();
    return answer.toObject();
}

QJsonArray answerList(const QJsonObject &answer, const char *key) {
    const QJsonValue value = answer.value(QLatin1String(key));
    // A missing or null key gives an empty list rather than an error.
    if (value.isUndefined() || value.isNull()) return {};
    if (!value.isArray()) throw ApiException::unreadableAnswer();
    return value.toArray();
}

QColor hexColor(const QString &text) {
    if (text.isEmpty()) return QColor::fromRgba(kBrandColor);
    QString hex = text;
    hex.remove(QLatin1Char('#'));
    hex = hex.trimmed();
    // Six digits get an opaque alpha: "#336699" becomes "FF336699".
    if (hex.size() == 6) hex.prepend(QStringLiteral("FF"));
    bool ok = false;
    const qulonglong n = hex.toULongLong(&ok, 16);
    if (!ok || hex.isEmpty()) return QColor::fromRgba(kBrandColor);
    // Keeps the low 32 bits, read as ARGB.
    return QColor::fromRgba(static_cast<QRgb>(n & 0xFFFFFFFFu));
}

} // namespace parlonix
