/*
 * Builds what a live session sends to the service. endpoint makes the socket URL, with the path
 * chosen by the number of targets and a fully percent-encoded query. configurationMessage writes
 * the first JSON message by hand, using the local helpers for string literals, string arrays and
 * booleans so that the key order stays fixed.
 */
#include "data/live/LiveSttConfig.h"

#include <QUrlQuery>

namespace parlonix {

namespace {
QByteArray jsonText(const QString &text) {
    // A JSON string literal of `text`.
    QByteArray out = "\"";
    // Iterates whole code points, so a character outside the basic plane is written as its UTF-8
    // bytes and never as a pair of escapes.
    for (const char32_t c : text.toStdU32String()) {
        switch (c) {
        case U'"':
            out += "\\\"";
            break;
        case U'\\':
            out += "\\\\";
            break;
        case U'\n':
            out += "\\n";
            break;
        case U'\r':
            out += "\\r";
            break;
        case U'\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20)
                out += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0')).toLatin1();
            else
                out += QString::fromUcs4(&c, 1).toUtf8();
        }
    }
    return out + '"';
}

QByteArray jsonList(const QStringList &list) {
    QByteArray out = "[";
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        out += jsonText(list[i]);
    }
    return out + ']';
}

const char *jsonBool(bool b) { return b ? "true" : "false"; }
} // namespace

QUrl LiveSttConfig::endpoint(const QString &serviceOrigin, const QString &accessToken) const {
    QUrl url(serviceOrigin);
    // Only "http" maps to ws. Any other scheme, including https, maps to wss.
    url.setScheme(url.scheme() == QLatin1String("http") ? QStringLiteral("ws") : QStringLiteral("wss"));
    QString path = url.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path + (isMulti() ? QStringLiteral("/api/desktop/stt/streammulti")
                                  : QStringLiteral("/api/desktop/stt/stream")));
    // Every value percent-encoded, including the characters a query would otherwise keep.
    const auto encode = [](const QString &value) {
        // Only unreserved characters survive, so "&", "=" and "+" in a token become %26, %3D and
        // %2B and cannot split the query.
        return QString::fromLatin1(QUrl::toPercentEncoding(value));
    };
    QString query = QStringLiteral("token=") + encode(accessToken) + QStringLiteral("&transcriptToCloud=") +
                    QLatin1String(jsonBool(transcriptToCloud)) + QStringLiteral("&audioToCloud=") +
                    QLatin1String(jsonBool(audioToCloud));
    // The comma is encoded too: targets "de" and "fr" give "targets=de%2Cfr".
    if (isMulti()) query += QStringLiteral("&targets=") + encode(targets.join(u','));
    // The query is already encoded, so strict mode keeps it as written.
    url.setQuery(query, QUrl::StrictMode);
    return url;
}

QByteArray LiveSttConfig::configurationMessage() const {
    // Written by hand: the engine's documentation lists the keys in this order, and Qt's JSON
    // writer would sort them.
    QByteArray out = "{\"model\":" + jsonText(QLatin1String(kModel)) +
                     ",\"audio_format\":" + jsonText(QLatin1String(kAudioFormat)) +
                     ",\"num_channels\":1,\"sample_rate\":16000" +
                     ",\"enable_language_identification\":" + jsonBool(enableLanguageIdentification) +
                     ",\"enable_speaker_diarization\":" + jsonBool(enableSpeakerDiarization);
    // Empty hints or terms leave their keys out entirely.
    if (!languageHints.isEmpty()) out += ",\"language_hints\":" + jsonList(languageHints);
    if (!contextTerms.isEmpty()) out += ",\"context\":{\"terms\":" + jsonList(contextTerms) + '}';
    // Only a single target adds the one-way translation. Two or more go to the multi endpoint as
    // its targets parameter instead.
    if (targets.size() == 1)
        out +=
            ",\"translation\":{\"type\":\"one_way\",\"target_language\":" + jsonText(targets.first()) + '}';
    return out + '}';
}

} // namespace parlonix
