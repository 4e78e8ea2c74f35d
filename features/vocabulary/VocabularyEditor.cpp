/*
 * Carries out the vocabulary editor's changes. Each change builds the whole new list and sends it
 * through persist, which is the only place a list is sent. persist holds busy while the request
 * runs and, once the save succeeds, hands the list to the controller's stored(). The screen's
 * remove starts from the controller's loaded list. The dialog's add and remove start from the list
 * the dialog passes in, and return the list it should show next.
 */
#include "features/vocabulary/VocabularyEditor.h"

#include "data/api/ApiErrorText.h"
#include "data/api/GptApi.h"
#include "data/vocabulary/VocabularyController.h"
#include "shared/ToastController.h"

#include <QPointer>
#include <exception>

namespace parlonix {

VocabularyEditor::VocabularyEditor(GptApi &api, VocabularyController &vocabulary, ToastController &toasts,
                                   QObject *parent)
    : QObject(parent), m_api(api), m_vocabulary(vocabulary), m_toasts(toasts) {}

QString VocabularyEditor::captionText() { return qtTrId("myVocabularyCard"); }

void VocabularyEditor::setBusy(bool busy) {
    if (m_busy == busy) return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

QCoro::Task<bool> VocabularyEditor::persist(QStringList words) {
    if (!m_vocabulary.signedIn()) co_return true; // nobody to store it for: nothing is sent
    // A second save started from the same list would drop the first one's change, so it is refused
    // here without any request.
    if (m_busy) co_return false;
    // The editor may be destroyed while the request is awaited; self is null then, and nothing of
    // the object is touched after the await.
    QPointer<VocabularyEditor> self(this);
    setBusy(true);
    // The failure is kept and handled after the try block, so the self check and setBusy(false)
    // run once for both outcomes.
    std::exception_ptr failure;
    try {
        co_await m_api.setVocabulary(words);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return false;
    setBusy(false);
    if (failure) {
        qInfo("The vocabulary was not saved: %s", qUtf8Printable(failureLogText(failure)));
        m_toasts.failure(failure, qtTrId("error"));
        co_return false;
    }
    m_vocabulary.stored(std::move(words));
    co_return true;
}

void VocabularyEditor::removeFromScreen(const QString &word) {
    // The task is not awaited; the screen learns the outcome only through busy and the loaded
    // list.
    [[maybe_unused]] auto task = removeFromList(word);
}

QCoro::Task<void> VocabularyEditor::removeFromList(QString word) {
    if (!m_vocabulary.signedIn() || m_vocabulary.status() != VocabularyController::Ready) co_return;
    QStringList rest = m_vocabulary.words();
    // removeAll drops every equal entry, case-sensitively: ["cat","dog","cat"] less "cat" gives
    // ["dog"].
    rest.removeAll(word);
    QCoro::Task<bool> saving = persist(std::move(rest));
    co_await std::move(saving);
}

QCoro::Task<VocabularyEditor::AddOutcome> VocabularyEditor::add(QStringList words, QString text) {
    const QString entry = text.trimmed();
    if (entry.isEmpty()) {
        m_toasts.error(qtTrId("enterAWordOrPhrase"), qtTrId("validationError"));
        co_return AddOutcome{Added::Empty, words};
    }
    const QString lower = entry.toLower();
    // The comparison ignores case, so "Cat" is refused while "cat" is listed.
    for (const QString &w : std::as_const(words)) {
        if (w.toLower() == lower) {
            m_toasts.info(qtTrId("alreadyInYourVocabulary"), captionText());
            co_return AddOutcome{Added::Duplicate, words};
        }
    }
    // This is checked after the notices, so empty or duplicate input still gets its message while
    // a save runs.
    if (m_busy) co_return AddOutcome{Added::Refused, words};
    QStringList longer = words;
    longer.append(entry);
    QPointer<VocabularyEditor> self(this);
    QCoro::Task<bool> saving = persist(longer);
    const bool stored = co_await std::move(saving);
    // On failure the caller gets its old list back, so the dialog keeps what the service still
    // holds.
    if (!self || !stored) co_return AddOutcome{Added::Failed, words};
    m_toasts.success(qtTrId("wordAddedToVocabulary"), qtTrId("success"));
    co_return AddOutcome{Added::Added, longer};
}

QCoro::Task<std::optional<QStringList>> VocabularyEditor::remove(QStringList words, QString word) {
    if (m_busy) co_return std::nullopt;
    QStringList rest = words;
    rest.removeAll(word);
    QCoro::Task<bool> saving = persist(rest);
    const bool stored = co_await std::move(saving);
    if (!stored) co_return std::nullopt;
    co_return rest;
}

} // namespace parlonix
