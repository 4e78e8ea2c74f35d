/*
 * Keeps the signed-in user's vocabulary in step with the service through the shared user-list load
 * helpers. setSubject switches user and starts a load. reload fetches the list through GptApi into
 * m_words and emits changed. stored adopts a list the service accepted and loads again to follow
 * it. status maps the load's read state to the QML enum, and reports SignedOut whenever no subject
 * is set.
 */
#include "data/vocabulary/VocabularyController.h"

#include "data/api/ApiErrorText.h"
#include "data/api/GptApi.h"

namespace parlonix {

VocabularyController::VocabularyController(GptApi &api, QObject *parent) : QObject(parent), m_api(api) {}

void VocabularyController::setSubject(const std::optional<QString> &sub) {
    // When takeSubject answers false, the list and the load are left as they are and no request is
    // made.
    if (!takeSubject(m_load, sub)) return;
    // Another user's list goes at once.
    m_words.clear();
    invalidate();
}

void VocabularyController::invalidate() { [[maybe_unused]] auto task = reload(); }

void VocabularyController::loadAgainIfFailed() {
    if (status() == Failed) invalidate();
}

QCoro::Task<void> VocabularyController::reload() {
    return loadUserValue(
        this, m_load, "vocabulary", [this] { return m_api.getVocabulary(); },
        [this](QStringList loaded) { m_words = std::move(loaded); }, [this] { Q_EMIT changed(); },
        OnFailure::Keep);
}

void VocabularyController::stored(QStringList words) {
    // With nobody signed in there is no user whose list could be adopted, so the call is ignored.
    if (!m_load.sub) return;
    m_words = std::move(words);
    markStored(m_load);
    invalidate();
}

VocabularyController::Status VocabularyController::status() const {
    if (!m_load.sub) return SignedOut;
    switch (readState(m_load)) {
    case ReadState::Ready:
        return Ready;
    case ReadState::Failed:
        return Failed;
    case ReadState::Loading:
        break;
    }
    return Loading;
}

QString VocabularyController::errorText() const {
    return status() == Failed ? failureText(m_load.failure) : QString();
}

} // namespace parlonix
