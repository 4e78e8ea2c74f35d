#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace parlonix {

// What one live session asks of the service. Built by the screens; the live controller sets the
// cloud switches from the storage settings.
struct LiveSttConfig {
    QStringList targets;       // translation target codes; empty for transcription only
    QStringList languageHints; // languages the speakers are expected to use
    QStringList contextTerms;  // custom vocabulary sent as recognition context
    bool enableSpeakerDiarization = false;
    bool enableLanguageIdentification = false;
    bool transcriptToCloud = false;
    bool audioToCloud = false;

    static constexpr auto kModel = "stt-rt-v5";
    static constexpr auto kAudioFormat = "pcm_s16le";

    // Two or more targets go to the multi-target endpoint.
    bool isMulti() const { return targets.size() >= 2; }
    // The socket address on the service origin (scheme wss, or ws for a plain http origin):
    // ".../stream" or ".../streammulti" with token, transcriptToCloud, audioToCloud and, on the
    // multi endpoint, targets, in that order. It carries the access token: never log it whole.
    QUrl endpoint(const QString &serviceOrigin, const QString &accessToken) const;
    // The first message of the session, keys in the engine's order.
    QByteArray configurationMessage() const;

    bool operator==(const LiveSttConfig &) const = default;
};

} // namespace parlonix
