#include "features/library/upload/UploadDialogController.h"

#include "features/library/upload/UploadFormat.h"

#include <cmath>

namespace parlonix {

UploadState UploadState::copyWith(std::optional<qint64> sent, std::optional<bool> processingNow) const {
    UploadState next = *this;
    if (sent) next.sentBytes = *sent;
    if (processingNow) next.processing = *processingNow;
    return next;
}

void UploadDialogController::open(const QString &fileName, qint64 sizeBytes) {
    set(UploadState{fileName, sizeBytes, 0, false});
}

void UploadDialogController::processing() {
    if (m_state) set(m_state->copyWith(0, true));
}

void UploadDialogController::close() { set(std::nullopt); }

void UploadDialogController::set(std::optional<UploadState> state) {
    if (state == m_state) return;
    m_state = std::move(state);
    Q_EMIT changed();
}

double UploadDialogController::progress() const {
    if (!m_state || m_state->sizeBytes < 1) return 0;
    return std::clamp(static_cast<double>(m_state->sentBytes) / static_cast<double>(m_state->sizeBytes), 0.0,
                      1.0);
}

QString UploadDialogController::sizeText() const {
    if (!m_state) return {};
    // A fixed English form in every language, like the rest of the status line.
    return QStringLiteral("%1 of %2").arg(formatSize(m_state->sentBytes), formatSize(m_state->sizeBytes));
}

QString UploadDialogController::percentText() const {
    if (!m_state || m_state->processing || m_state->sizeBytes < 1) return {};
    const double percent =
        static_cast<double>(m_state->sentBytes) / static_cast<double>(m_state->sizeBytes) * 100.0;
    return QString::number(std::llround(percent)) + QLatin1Char('%');
}

QString UploadDialogController::statusText() const {
    if (!m_state) return {};
    return m_state->processing ? QString::fromLatin1(kProcessingStatus) : sizeText();
}

} // namespace parlonix
