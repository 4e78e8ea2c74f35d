#include "data/live/LiveMessage.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringDecoder>

namespace parlonix {

namespace {

// A value rendered as text the way the engine's fields are meant: texts as they are, numbers
// without a needless fraction, true/false, nested values as compact JSON.
QString rendered(const QJsonValue &value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // In range first: converting a double beyond qint64 is undefined.
        if (d > -9e15 && d < 9e15 && d == double(qint64(d))) return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

bool present(const QJsonObject &o, QLatin1StringView key) {
    const QJsonValue v = o.value(key);
    return !v.isUndefined() && !v.isNull();
}

// A text field: absent or null gives none; any other non-text value is a parse error.
std::optional<QString> textField(const QJsonObject &o, QLatin1StringView key) {
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull()) return std::nullopt;
    // literal-text-ok: a reason for the console log, never shown
    if (!v.isString()) throw LiveParseError(QStringLiteral("\"%1\" is not a text").arg(key));
    return v.toString();
}

std::optional<QString> optionalRendered(const QJsonObject &o, QLatin1StringView key) {
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull()) return std::nullopt;
    return rendered(v);
}

} // namespace

bool LiveMessage::isMarker(const QString &text) {
    const QString t = text.trimmed();
    return t.size() >= 2 && t.startsWith(u'<') && t.endsWith(u'>');
}

std::optional<QByteArray> LiveMessage::validUtf8(const QByteArray &bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return bytes;
}

QStringList LiveMessage::topLevelKeys(const QByteArray &utf8) {
    // The text is known to be a JSON object: only strings and nesting need following.
    QStringList keys;
    int depth = 0;
    bool expectKey = false;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '"') {
            const qsizetype start = i + 1;
            for (++i; i < utf8.size() && utf8[i] != '"'; ++i)
                if (utf8[i] == '\\') ++i;
            if (depth == 1 && expectKey) {
                const QByteArray raw = '"' + utf8.mid(start, i - start) + '"';
                const QJsonDocument doc = QJsonDocument::fromJson('[' + raw + ']');
                keys.append(doc.array().at(0).toString());
                expectKey = false;
            }
        } else if (c == '{' || c == '[') {
            ++depth;
            if (depth == 1 && c == '{') expectKey = true;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            expectKey = true;
        }
    }
    return keys;
}

LiveMessage LiveMessage::parse(const QByteArray &utf8) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError)
        // literal-text-ok: a reason for the console log, never shown
        throw LiveParseError(QStringLiteral("not JSON: %1 at %2").arg(error.errorString()).arg(error.offset));
    // literal-text-ok: a reason for the console log, never shown
    if (!doc.isObject()) throw LiveParseError(QStringLiteral("the message is not a JSON object"));
    const QJsonObject o = doc.object();

    // Field types are checked before the kind is chosen: a message with a malformed error text
    // is unreadable whatever else it holds.
    const std::optional<QString> errorMessage = textField(o, QLatin1StringView("error_message"));
    const std::optional<QString> errorType = textField(o, QLatin1StringView("error_type"));

    LiveMessage message;
    if (o.value(QLatin1StringView("_qx")) == QJsonValue(QStringLiteral("session"))) {
        message.kind = Kind::Session;
        message.sessionToken = textField(o, QLatin1StringView("token"));
        return message;
    }
    if (present(o, QLatin1StringView("error_code")) || present(o, QLatin1StringView("error_type"))) {
        message.kind = Kind::EngineError;
        message.errorText = errorMessage ? *errorMessage
                            : errorType  ? *errorType
                                         : qtTrId("liveTranscriptionFailed");
        message.errorDetail = errorMessage ? *errorMessage
                              : errorType  ? *errorType
                                           : rendered(o.value(QLatin1StringView("error_code")));
        return message;
    }
    if (o.value(QLatin1StringView("finished")) == QJsonValue(true)) {
        message.kind = Kind::Finished;
        return message;
    }

    message.kind = Kind::Tokens;
    const QJsonValue tokens = o.value(QLatin1StringView("tokens"));
    if (!tokens.isUndefined() && !tokens.isNull() && !tokens.isArray())
        // literal-text-ok: a reason for the console log, never shown
        throw LiveParseError(QStringLiteral("\"tokens\" is not an array"));
    const QJsonArray list = tokens.toArray();
    message.tokenCount = list.size();
    message.keys = topLevelKeys(utf8);
    for (const QJsonValue &entry : list) {
        if (!entry.isObject()) continue;
        const QJsonObject t = entry.toObject();
        const QString text = optionalRendered(t, QLatin1StringView("text")).value_or(QString());
        if (isMarker(text)) continue;
        for (const auto key : {QLatin1StringView("start_ms"), QLatin1StringView("end_ms")}) {
            const QJsonValue v = t.value(key);
            if (!v.isUndefined() && !v.isDouble())
                // literal-text-ok: a reason for the console log, never shown
                throw LiveParseError(QStringLiteral("\"%1\" of a token is not a number").arg(key));
        }
        Token token;
        token.isFinal = t.value(QLatin1StringView("is_final")) == QJsonValue(true);
        token.token.text = text;
        token.token.speaker = optionalRendered(t, QLatin1StringView("speaker"));
        token.token.language = optionalRendered(t, QLatin1StringView("language"));
        token.token.isTranslation =
            optionalRendered(t, QLatin1StringView("translation_status")) == QStringLiteral("translation");
        message.tokens.append(std::move(token));
    }
    return message;
}

} // namespace parlonix
