/*
 * Reads loosely typed fields from service JSON. Each reader takes alternative keys, uses the first
 * one that is present and not null, and converts whatever type it finds instead of failing.
 * firstJsonValue picks the value and jsonValueText turns any value into text; the integer,
 * boolean, date and list readers build on those two. Missing or unreadable values fall back to 0,
 * false, nullopt or an empty list.
 */
#include "core/JsonFields.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimeZone>
#include <cmath>
#include <limits>

namespace parlonix {

std::optional<QJsonValue> firstJsonValue(const QJsonObject &json, JsonKeys keys) {
    for (const char *key : keys) {
        const QJsonValue v = json.value(QLatin1String(key));
        // A null counts as absent: with keys a, b, the object {"a":null,"b":"x"} yields "x".
        if (!v.isUndefined() && !v.isNull()) return v;
    }
    return std::nullopt;
}

QString jsonValueText(const QJsonValue &value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // Whole numbers within the bound print without a fraction, so 42.0 gives "42". Any other
        // number prints with 17 significant digits.
        if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9.007199254740992e15)
            return QString::number(static_cast<qint64>(d));
        return QString::number(d, 'g', 17);
    }
    case QJsonValue::Array:
        // Arrays and objects become compact JSON text.
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Undefined:
        // Undefined gives an empty string.
        break;
    }
    return {};
}

std::optional<QString> readString(const QJsonObject &json, JsonKeys keys) {
    const auto v = firstJsonValue(json, keys);
    if (!v) return std::nullopt;
    return jsonValueText(*v);
}

qint64 jsonNumberAsInt(double d) {
    // NaN and infinities read as 0.
    if (!std::isfinite(d)) return 0;
    // Truncate toward zero; clamp what does not fit so a hostile value cannot overflow.
    if (d >= 9.2e18) return std::numeric_limits<qint64>::max();
    if (d <= -9.2e18) return std::numeric_limits<qint64>::min();
    // Truncation: 3.9 gives 3 and -3.9 gives -3.
    return static_cast<qint64>(std::trunc(d));
}

qint64 jsonTextAsInt(const QString &text) {
    bool ok = false;
    // Surrounding spaces are ignored, so " 42 " gives 42; "4.5" or "abc" fails to parse and gives
    // 0.
    const qint64 n = text.trimmed().toLongLong(&ok, 10);
    return ok ? n : 0;
}

// Case-insensitive: "TRUE" is true, and any other text is false.
bool jsonTextAsBool(const QString &text) { return text.toLower() == QLatin1String("true"); }

qint64 readInt(const QJsonObject &json, JsonKeys keys) {
    const auto v = firstJsonValue(json, keys);
    // A JSON number takes the numeric path; any other value goes through its text, so "12" gives
    // 12 and true gives 0.
    if (v && v->isDouble()) return jsonNumberAsInt(v->toDouble());
    return jsonTextAsInt(v ? jsonValueText(*v) : QString());
}

bool readBool(const QJsonObject &json, JsonKeys keys) {
    const auto v = firstJsonValue(json, keys);
    if (!v) return false;
    if (v->isBool()) return v->toBool();
    // A number such as 1 is not a boolean here and reads as false.
    if (v->isString()) return jsonTextAsBool(v->toString());
    return false;
}

std::optional<QDateTime> parseIsoDateTime(const QString &raw) {
    // Accepts a date alone, or a date with hours and minutes, optional seconds and fraction, and
    // an optional zone of Z or ±hh, ±hhmm or ±hh:mm.
    static const QRegularExpression re(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?)?\s*(Z|z|[+-]\d{2}(?::?\d{2})?)?$)"));
    const auto m = re.match(raw.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid()) return std::nullopt;
    int msec = 0;
    // The fraction is padded and cut to milliseconds: ".5" gives 500 ms and ".123456" gives 123.
    if (m.hasCaptured(7)) msec = (m.captured(7) + QStringLiteral("00")).left(3).toInt();
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), msec);
    if (!time.isValid()) return std::nullopt;
    const QString zone = m.captured(8);
    // A time without a zone stays in local time and is not converted to UTC.
    if (zone.isEmpty()) return QDateTime(date, time, Qt::LocalTime);
    int offsetSeconds = 0;
    if (zone != QLatin1String("Z") && zone != QLatin1String("z")) {
        QString digits = zone.mid(1);
        digits.remove(QLatin1Char(':'));
        const int hours = digits.left(2).toInt();
        const int minutes = digits.size() >= 4 ? digits.mid(2, 2).toInt() : 0;
        // "-05:30" gives digits "0530", so the offset is -(5·3600 + 30·60) = -19800 seconds.
        offsetSeconds = (hours * 3600 + minutes * 60) * (zone.startsWith(QLatin1Char('-')) ? -1 : 1);
    }
    QDateTime dt(date, time, Qt::OffsetFromUTC, offsetSeconds);
    // Times with a zone are returned in UTC.
    return dt.toUTC();
}

std::optional<QDateTime> readDate(const QJsonObject &json, JsonKeys keys) {
    const auto v = firstJsonValue(json, keys);
    if (!v) return std::nullopt;
    return parseIsoDateTime(jsonValueText(*v));
}

QStringList readStringList(const QJsonObject &json, JsonKeys keys) {
    const auto v = firstJsonValue(json, keys);
    // A value that is not an array gives an empty list; its elements are turned into text whatever
    // their type.
    if (!v || !v->isArray()) return {};
    QStringList out;
    const QJsonArray arr = v->toArray();
    out.reserve(arr.size());
    for (const QJsonValue &e : arr)
        out.append(jsonValueText(e));
    return out;
}

bool isBlankGuid(const std::optional<QString> &identifier) {
    // Missing, empty, or equal to kBlankGuid all count as blank.
    return !identifier || identifier->isEmpty() || *identifier == QLatin1String(kBlankGuid);
}

} // namespace parlonix
