#pragma once

#include "features/library/upload/UploadRateEstimate.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

// The content of the upload progress card.
struct UploadState {
    QString fileName;
    qint64 sizeBytes = 0;
    // Bytes of the file sent so far, as the upload reports them.
    qint64 sentBytes = 0;
    // False while the file is being prepared and sent, true once it is all sent and the service
    // processes it.
    bool processing = false;
    // The file's place in a queue of several (1-based) and the queue's length; 1 of 1 alone.
    int position = 1;
    int count = 1;

    UploadState copyWith(std::optional<qint64> sentBytes, std::optional<bool> processing) const;
    bool operator==(const UploadState &) const = default;
};

// Holds the upload card's state: none at the start; the card is shown exactly while a state is
// held. The card's texts are made here, ready for QML, and made anew when the UI language
// changes (retranslate).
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
    // "Uploading…" while preparing and sending, "Processing on server…" after.
    Q_PROPERTY(QString titleText READ titleText NOTIFY changed)
    // "2 of 5" while a queue of several files runs; "" for one file.
    Q_PROPERTY(QString queueText READ queueText NOTIFY changed)
    // "{sent} of {total}", both written by formatSize.
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY changed)
    // The share sent, "37%"; "" when the size is below 1 and in the processing phase.
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    // The status line: sizeText while preparing, a note on the extraction while processing.
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    // "1:23 left" once the rate has settled while sending; "" otherwise.
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY changed)
public:
    explicit UploadDialogController(QObject *parent = nullptr);

    const std::optional<UploadState> &state() const { return m_state; }

    // Shows the card in its preparing phase, for the file at `position` of a queue of `count`.
    Q_INVOKABLE void open(const QString &fileName, qint64 sizeBytes, int position = 1, int count = 1);
    // More files joined the running queue.
    void setQueueLength(int count);
    // `sentBytes` of the file went out; only while preparing.
    Q_INVOKABLE void setSentBytes(qint64 sentBytes);
    // Switches a shown card to its processing phase; without a card nothing happens.
    Q_INVOKABLE void processing();
    // Hides the card. An upload under way goes on.
    Q_INVOKABLE void close();
    // The card's Cancel: asks whoever runs the upload to stop it (cancelRequested) and hides the
    // card.
    Q_INVOKABLE void cancel();
    // The UI language changed: the texts are made again.
    void retranslate();

    bool visible() const { return m_state.has_value(); }
    QString fileName() const { return m_state ? m_state->fileName : QString(); }
    qint64 sizeBytes() const { return m_state ? m_state->sizeBytes : 0; }
    qint64 sentBytes() const { return m_state ? m_state->sentBytes : 0; }
    bool isProcessing() const { return m_state && m_state->processing; }
    double progress() const;
    QString titleText() const;
    QString queueText() const;
    QString sizeText() const;
    QString percentText() const;
    QString statusText() const;
    QString remainingText() const;
    std::optional<qint64> secondsLeft() const;

    // The remaining time's clock (tests set their own).
    void setClock(UploadRateEstimate::Clock clock) { m_estimate.setClock(std::move(clock)); }

Q_SIGNALS:
    void changed();
    // The user pressed Cancel on the card.
    void cancelRequested();

private:
    void set(std::optional<UploadState> state);
    std::optional<UploadState> m_state;
    UploadRateEstimate m_estimate;
    std::optional<qint64> m_secondsLeft;
};

} // namespace parlonix
