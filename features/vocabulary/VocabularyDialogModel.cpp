/*
 * Keeps the vocabulary dialog's own copy of the word list, taken once from the shared vocabulary
 * when it is Ready or SignedOut, and runs add and remove through the editor against that copy.
 * setEditor resets the copy and listens to the vocabulary's changes; after the copy is taken,
 * those changes only re-emit stateChanged, so the list stays fixed while the dialog is open.
 * addText and removeWord set busy around the editor call and replace the copy only with the list
 * the editor returns.
 */
#include "features/vocabulary/VocabularyDialogModel.h"

#include "data/vocabulary/VocabularyController.h"
#include "features/vocabulary/VocabularyEditor.h"

namespace parlonix {

VocabularyDialogModel::VocabularyDialogModel(QObject *parent) : QObject(parent) {}

void VocabularyDialogModel::setEditor(VocabularyEditor *editor) {
    if (m_editor == editor) return;
    // Only the stored connection is cut, leaving any other connections alone; on the first call
    // the handle is empty and nothing happens.
    disconnect(m_link);
    m_editor = editor;
    // Dropping the copy makes the next Ready or SignedOut status of the new editor's vocabulary
    // supply a fresh one.
    m_hasCopy = false;
    m_words.clear();
    if (editor) {
        m_link = connect(editor->vocabulary(), &VocabularyController::changed, this,
                         &VocabularyDialogModel::takeCopyWhenLoaded);
        // A list that failed to load is asked for again when the dialog opens.
        editor->vocabulary()->loadAgainIfFailed();
    }
    Q_EMIT editorChanged();
    // Called directly because a list that is already loaded emits no change that would trigger the
    // copy.
    takeCopyWhenLoaded();
    Q_EMIT wordsChanged();
    Q_EMIT stateChanged();
}

void VocabularyDialogModel::takeCopyWhenLoaded() {
    if (!m_editor) return;
    const VocabularyController *vocabulary = m_editor->vocabulary();
    // Once a copy exists, later vocabulary changes never replace it; only the state is announced
    // again.
    if (!m_hasCopy) {
        const auto status = vocabulary->status();
        if (status == VocabularyController::Ready || status == VocabularyController::SignedOut) {
            m_hasCopy = true;
            m_words = vocabulary->words();
            Q_EMIT wordsChanged();
        }
    }
    Q_EMIT stateChanged();
}

VocabularyDialogModel::ListState VocabularyDialogModel::state() const {
    // A copy counts as Ready even if the shared list fails afterwards.
    if (m_hasCopy) return Ready;
    if (m_editor && m_editor->vocabulary()->status() == VocabularyController::Failed) return Failed;
    return Loading;
}

QString VocabularyDialogModel::errorText() const {
    return state() == Failed ? m_editor->vocabulary()->errorText() : QString();
}

QString VocabularyDialogModel::caption() const { return VocabularyEditor::captionText(); }

void VocabularyDialogModel::setBusy(bool busy) {
    if (m_busy == busy) return;
    m_busy = busy;
    Q_EMIT busyChanged();
    Q_EMIT stateChanged();
}

void VocabularyDialogModel::add(const QString &text, bool keepOpen) {
    [[maybe_unused]] auto task = addText(text, keepOpen);
}

void VocabularyDialogModel::remove(const QString &word) { [[maybe_unused]] auto task = removeWord(word); }

void VocabularyDialogModel::retry() {
    // Outside Failed, retry does nothing.
    if (m_editor && state() == Failed) m_editor->vocabulary()->invalidate();
}

QCoro::Task<void> VocabularyDialogModel::addText(QString text, bool keepOpen) {
    // The same canAdd check guards both adding and removing.
    if (!m_editor || !canAdd()) co_return;
    QPointer<VocabularyDialogModel> self(this);
    setBusy(true);
    // The editor works from the dialog's copy, not the shared list, and returns the whole new
    // list.
    QCoro::Task<VocabularyEditor::AddOutcome> adding = m_editor->add(m_words, std::move(text));
    const VocabularyEditor::AddOutcome outcome = co_await std::move(adding);
    // If the model is gone when the editor answers, nothing is touched, including busy.
    if (!self) co_return;
    setBusy(false);
    switch (outcome.kind) {
    case VocabularyEditor::Added::Added:
        m_words = outcome.words;
        Q_EMIT wordsChanged();
        // keepOpen decides whether the dialog stays open after a word is added; a duplicate clears
        // the field but always keeps the dialog open.
        Q_EMIT clearField(keepOpen);
        break;
    case VocabularyEditor::Added::Duplicate:
        Q_EMIT clearField(true);
        break;
    case VocabularyEditor::Added::Empty:
    case VocabularyEditor::Added::Failed:
    case VocabularyEditor::Added::Refused:
        // Empty, failed and refused adds leave both the field and the copy as they were.
        break;
    }
}

QCoro::Task<void> VocabularyDialogModel::removeWord(QString word) {
    if (!m_editor || !canAdd()) co_return;
    QPointer<VocabularyDialogModel> self(this);
    setBusy(true);
    QCoro::Task<std::optional<QStringList>> removing = m_editor->remove(m_words, std::move(word));
    const std::optional<QStringList> rest = co_await std::move(removing);
    if (!self) co_return;
    setBusy(false);
    // No list back means the removal did not happen, so the copy stays unchanged.
    if (rest) {
        m_words = *rest;
        Q_EMIT wordsChanged();
    }
}

} // namespace parlonix
