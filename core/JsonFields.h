#pragma once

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
// present and not null wins. QtCore only: the transcript document's library reads with them too.
using JsonKeys = std::initializer_list<const char *>;

inline constexpr auto kBlankGuid = "00000000-0000-0000-0000-000000000000";

std::optional<QJsonValue> firstJsonValue(const QJsonObject &json, JsonKeys keys);

// Text form of a JSON value as the service means it: numbers without a needless ".0",
// booleans as true/false, null as "null", arrays and objects as compact JSON.
QString jsonValueText(const QJsonValue &value);

std::optional<QString> readString(const QJsonObject &json, JsonKeys keys);
qint64 readInt(const QJsonObject &json, JsonKeys keys);
bool readBool(const QJsonObject &json, JsonKeys keys);
std::optional<QDateTime> readDate(const QJsonObject &json, JsonKeys keys);
QStringList readStringList(const QJsonObject &json, JsonKeys keys);

// The rules of readInt and readBool for one value that is already found, for readers over other
// representations of JSON than Qt's tree: a number (read as a double, as Qt's tree holds every
// number), or the text form of anything else.
qint64 jsonNumberAsInt(double number);
qint64 jsonTextAsInt(const QString &text);
bool jsonTextAsBool(const QString &text);

bool isBlankGuid(const std::optional<QString> &identifier);

// ISO 8601 with optional time, fraction and zone; "Z" or an offset gives UTC, no zone local time.
std::optional<QDateTime> parseIsoDateTime(const QString &text);

} // namespace parlonix
