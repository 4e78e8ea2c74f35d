#pragma once

#include "core/JsonFields.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace parlonix {

// The readers of whole service answers and the colour rule, beside the field readers of
// core/JsonFields.h.
inline constexpr QRgb kBrandColor = 0xFF2D6CF6;

// The reading rule for a whole service answer. An endpoint that answers an object gets one, or
// ApiException::unreadableAnswer (raw text that was not JSON, an array, a number, no body).
QJsonObject answerObject(const QJsonValue &answer);
// The list under `key` of an answer object: a missing or null value is an empty list (the
// service leaves empty lists out); any other value than an array is unreadable.
QJsonArray answerList(const QJsonObject &answer, const char *key);

QColor hexColor(const QString &text);

} // namespace parlonix
