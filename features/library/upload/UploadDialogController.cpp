/*
 * Keeps the upload card's optional state and builds the card's texts from it each time they are
 * read. Every change either goes through set or emits changed directly, so QML rereads all
 * properties from one signal. open starts a fresh rate estimate, setSentBytes feeds it and caches
 * the seconds left, and processing or close drops that cache. Because the texts are computed on
 * each read, retranslate only has to emit changed for QML to pick up the new language.
 */
#include "features/library/upload/UploadDialogController.h"

#include "core/AppLocalizations.h"
#include "features/library/upload/UploadFormat.h"

#include <cmath>

namespace parlonix {

// Each argument left empty keeps the current value; copyWith(0, true) resets the sent bytes and
// enters the processing phase.
UploadState UploadState::copyWith(std::optional<qint64> sent, std::optional<bool> processingNow) const {
    UploadState next = *this;
    if (sent) next.sentBytes = *sent;
    if (processingNow) next.processing = *processingNow;
    return next;
}

UploadDialogController::UploadDialogController(QObject *parent) : QObject(parent) {}

// Out-of-range input is clamped: a count of 0 becomes 1, and position 7 of 5 becomes 5, so the
// card never shows a place beyond the queue.
void UploadDialogController::open(const QString &fileName, qint64 sizeBytes, int position, int count) {
    count = std::max(count, 1);
    position = std::clamp(position, 1, count);
    m_estimate.restart(sizeBytes);
    m_secondsLeft.reset();
    set(UploadState{fileName, sizeBytes, 0, false, position, count});
}

void UploadDialogController::setQueueLength(int count) {
    if (!m_state) return;
    UploadState next = *m_state;
    // The queue never shrinks below the current file: setQueueLength(2) while at position 3 keeps
    // count at 3.
    next.count = std::max(count, next.position);
    set(next);
}

void UploadDialogController::setSentBytes(qint64 sentBytes) {
    if (!m_state || m_state->processing) return;
    // Reports are held within the file's size: 1500 bytes sent of a 1000-byte file counts as 1000,
    // and a negative size clamps the range to 0.
    sentBytes = std::clamp<qint64>(sentBytes, 0, std::max<qint64>(m_state->sizeBytes, 0));
    m_estimate.sample(sentBytes);
    const std::optional<qint64> left = m_estimate.secondsLeft();
    if (sentBytes == m_state->sentBytes && left == m_secondsLeft) return;
    m_secondsLeft = left;
    // A changed estimate alone is news too, so the state is set with the signal forced.
    m_state = m_state->copyWith(sentBytes, std::nullopt);
    Q_EMIT changed();
}

void UploadDialogController::processing() {
    if (!m_state) return;
    // The processing phase shows no time left, so the cached estimate is dropped before the state
    // changes.
    m_secondsLeft.reset();
    set(m_state->copyWith(0, true));
}

void UploadDialogController::close() {
    m_secondsLeft.reset();
    set(std::nullopt);
}

void UploadDialogController::cancel() {
    // The signal goes out while the card still holds its state, before close clears it.
    Q_EMIT cancelRequested();
    close();
}

void UploadDialogController::retranslate() {
    if (m_state) Q_EMIT changed();
}

void UploadDialogController::set(std::optional<UploadState> state) {
    // Equal states emit nothing, so repeated identical reports do not make QML reread every
    // property.
    if (state == m_state) return;
    m_state = std::move(state);
    Q_EMIT changed();
}

double UploadDialogController::progress() const {
    // Guards the division: a 0-byte file shows no progress.
    if (!m_state || m_state->sizeBytes < 1) return 0;
    return std::clamp(static_cast<double>(m_state->sentBytes) / static_cast<double>(m_state->sizeBytes), 0.0,
                      1.0);
}

QString UploadDialogController::titleText() const {
    if (!m_state) return {};
    return m_state->processing ? qtTrId("processingOnServer") : qtTrId("uploading");
}

QString UploadDialogController::queueText() const {
    // A queue of one file shows no position text.
    if (!m_state || m_state->count < 2) return {};
    QString text = AppLocalizations::substitute(qtTrId("uploadQueuePosition"), u"{current}",
                                                QString::number(m_state->position));
    return AppLocalizations::substitute(text, u"{total}", QString::number(m_state->count));
}

QString UploadDialogController::sizeText() const {
    if (!m_state) return {};
    const QString text =
        AppLocalizations::substitute(qtTrId("sizeOfTotal"), u"{sent}", formatSize(m_state->sentBytes));
    return AppLocalizations::substitute(text, u"{total}", formatSize(m_state->sizeBytes));
}

QString UploadDialogController::percentText() const {
    if (!m_state || m_state->processing || m_state->sizeBytes < 1) return {};
    // Rounded to the nearest whole percent: 370 of 1000 bytes gives 37%, and 999 of 1000 gives
    // 100%.
    const double percent =
        static_cast<double>(m_state->sentBytes) / static_cast<double>(m_state->sizeBytes) * 100.0;
    return QString::number(std::llround(percent)) + QLatin1Char('%');
}

QString UploadDialogController::statusText() const {
    if (!m_state) return {};
    return m_state->processing ? qtTrId("extractingAudio") : sizeText();
}

std::optional<qint64> UploadDialogController::secondsLeft() const {
    if (!m_state || m_state->processing) return std::nullopt;
    return m_secondsLeft;
}

QString UploadDialogController::remainingText() const {
    const std::optional<qint64> left = secondsLeft();
    if (!left) return {};
    // The estimate is in seconds while formatPlayTime takes milliseconds: 83 seconds is passed as
    // 83000.
    return AppLocalizations::substitute(qtTrId("timeLeft"), u"{time}", formatPlayTime(*left * 1000));
}

} // namespace parlonix
