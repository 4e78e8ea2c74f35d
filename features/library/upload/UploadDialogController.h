#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

// The content of the upload progress card.
struct UploadState {
    QString fileName;
    qint64 sizeBytes = 0;
    // Bytes sent so far. The upload request reports no progress, so nothing advances it yet.
    qint64 sentBytes = 0;
    // False while the upload is being prepared, true once the file is sent and processed.
    bool processing = false;

    UploadState copyWith(std::optional<qint64> sentBytes, std::optional<bool> processing) const;
    bool operator==(const UploadState &) const = default;
};

// Holds the upload card's state: none at the start; the card is shown
// exactly while a state is held. The card's texts are made here, ready for QML.
class UploadDialogController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
    Q_PROPERTY(bool visible READ visible NOTIFY changed)
    Q_PROPERTY(QString fileName READ fileName NOTIFY changed)
    Q_PROPERTY(qint64 sizeBytes READ sizeBytes NOTIFY changed)
    Q_PROPERTY(qint64 sentBytes READ sentBytes NOTIFY changed)
    // True in the processing phase (the operation of that name switches to it).
    Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY changed)
    // sentBytes / sizeBytes between 0 and 1; 0 when the size is below 1.
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    // "{sent} of {total}", both written by formatSize.
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY changed)
    // The share sent, "37%"; "" when the size is below 1 and in the processing phase.
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    // The status line: sizeText while preparing, a fixed English text while processing.
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
public:
    using QObject::QObject;

    const std::optional<UploadState> &state() const { return m_state; }

    // Shows the card in its preparing phase.
    Q_INVOKABLE void open(const QString &fileName, qint64 sizeBytes);
    // Switches a shown card to its processing phase; without a card nothing happens.
    Q_INVOKABLE void processing();
    // Hides the card. An upload under way goes on.
    Q_INVOKABLE void close();

    bool visible() const { return m_state.has_value(); }
    QString fileName() const { return m_state ? m_state->fileName : QString(); }
    qint64 sizeBytes() const { return m_state ? m_state->sizeBytes : 0; }
    qint64 sentBytes() const { return m_state ? m_state->sentBytes : 0; }
    bool isProcessing() const { return m_state && m_state->processing; }
    double progress() const;
    QString sizeText() const;
    QString percentText() const;
    QString statusText() const;

    static constexpr auto kProcessingStatus = "Extracting & preparing audio and its components";

Q_SIGNALS:
    void changed();

private:
    void set(std::optional<UploadState> state);
    std::optional<UploadState> m_state;
};

} // namespace parlonix
