#pragma once

#include "data/live/LiveToken.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace parlonix {

// A message of the live socket that cannot be read: not a JSON object, or a field of the wrong
// type. The session logs it and goes on.
class LiveParseError : public std::runtime_error {
public:
    explicit LiveParseError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// One incoming message of the live socket, classified.
struct LiveMessage {
    enum class Kind { Session, EngineError, Finished, Tokens };
    struct Token {
        LiveToken token;
        bool isFinal = false;
    };

    Kind kind = Kind::Tokens;
    // Session: the session identifier the service announces.
    std::optional<QString> sessionToken;
    // EngineError: the text for the user, and what the log says.
    QString errorText;
    QString errorDetail;
    // Tokens: the message's keys in their order, the number of entries of `tokens`, and the
    // tokens to merge (markers such as "<end>" and entries that are not objects left out).
    QStringList keys;
    qsizetype tokenCount = 0;
    QList<Token> tokens;

    // Reads one message (UTF-8 JSON). Raises LiveParseError.
    static LiveMessage parse(const QByteArray &utf8);
    // Strict UTF-8 decoding of a binary frame; none when it is not valid UTF-8.
    static std::optional<QByteArray> validUtf8(const QByteArray &bytes);
    // Whether a token's text is an engine marker ("<end>", " <fin> "): dropped from transcripts.
    static bool isMarker(const QString &text);
    // The top-level keys of a JSON object text in their written order.
    static QStringList topLevelKeys(const QByteArray &utf8);
};

} // namespace parlonix
