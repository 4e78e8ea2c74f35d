#pragma once

#include <QColor>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

namespace parlonix {

// Lenient readers for the service's JSON. Each takes the keys to try in order (usually the
// camelCase key, its PascalCase twin and sometimes an older key); the first key whose value is
// present and not null wins.
using JsonKeys = std::initializer_list<const char *>;

inline constexpr auto kBlankGuid = "00000000-0000-0000-0000-000000000000";
inline constexpr QRgb kBrandColor = 0xFF2D6CF6;

std::optional<QJsonValue> firstJsonValue(const QJsonObject &json, JsonKeys keys);

// Text form of a JSON value as the service means it: numbers without a needless ".0",
// booleans as true/false, null as "null", arrays and objects as compact JSON.
QString jsonValueText(const QJsonValue &value);

std::optional<QString> readString(const QJsonObject &json, JsonKeys keys);
qint64 readInt(const QJsonObject &json, JsonKeys keys);
bool readBool(const QJsonObject &json, JsonKeys keys);
std::optional<QDateTime> readDate(const QJsonObject &json, JsonKeys keys);
QStringList readStringList(const QJsonObject &json, JsonKeys keys);

// The reading rule for a whole service answer. An endpoint that answers an object gets one, or
// ApiException::unreadableAnswer (raw text that was not JSON, an array, a number, no body).
QJsonObject answerObject(const QJsonValue &answer);
// The list under `key` of an answer object: a missing or null value is an empty list (the
// service leaves empty lists out); any other value than an array is unreadable.
QJsonArray answerList(const QJsonObject &answer, const char *key);

bool isBlankGuid(const std::optional<QString> &identifier);
QColor hexColor(const QString &text);

// ISO 8601 with optional time, fraction and zone; "Z" or an offset gives UTC, no zone local time.
std::optional<QDateTime> parseIsoDateTime(const QString &text);

} // namespace parlonix
