#include "data/vocabulary/VocabularyController.h"

#include "core/ApiException.h"
#include "data/api/GptApi.h"

#include <QPointer>
#include <exception>

namespace parlonix {

VocabularyController::VocabularyController(GptApi &api, QObject *parent) : QObject(parent), m_api(api) {}

void VocabularyController::setSubject(const std::optional<QString> &sub) {
    if (m_started && sub == m_sub) return;
    m_started = true;
    m_sub = sub;
    invalidate();
}

void VocabularyController::invalidate() {
    ++m_generation;
    m_words.clear();
    m_error.clear();
    m_status = m_sub ? Loading : SignedOut;
    Q_EMIT changed();
    if (m_sub) {
        [[maybe_unused]] auto task = load();
    }
}

QCoro::Task<void> VocabularyController::load() {
    QPointer<VocabularyController> self(this);
    const quint64 generation = m_generation;
    QStringList words;
    QString error;
    bool failed = false;
    try {
        words = co_await m_api.getVocabulary();
    } catch (const ApiException &e) {
        failed = true;
        error = e.toString();
    } catch (const std::exception &e) {
        failed = true;
        error = QString::fromUtf8(e.what());
    }
    if (!self || generation != m_generation) co_return;
    m_words = failed ? QStringList() : words;
    m_error = error;
    m_status = failed ? Failed : Ready;
    Q_EMIT changed();
}

} // namespace parlonix
