#include "features/vocabulary/VocabularyDialogModel.h"

#include "data/vocabulary/VocabularyController.h"
#include "features/vocabulary/VocabularyEditor.h"

namespace parlonix {

VocabularyDialogModel::VocabularyDialogModel(QObject *parent) : QObject(parent) {}

void VocabularyDialogModel::setEditor(VocabularyEditor *editor) {
    if (m_editor == editor) return;
    m_editor = editor;
    // The dialog's copy is taken once, from the list as loaded now.
    m_words = editor ? editor->vocabulary()->words() : QStringList();
    Q_EMIT editorChanged();
    Q_EMIT wordsChanged();
}

QString VocabularyDialogModel::caption() const { return VocabularyEditor::captionText(); }

void VocabularyDialogModel::setBusy(bool busy) {
    if (m_busy == busy) return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void VocabularyDialogModel::add(const QString &text, bool keepOpen) {
    [[maybe_unused]] auto task = addText(text, keepOpen);
}

void VocabularyDialogModel::remove(const QString &word) { [[maybe_unused]] auto task = removeWord(word); }

QCoro::Task<void> VocabularyDialogModel::addText(QString text, bool keepOpen) {
    if (!m_editor || m_busy) co_return;
    QPointer<VocabularyDialogModel> self(this);
    setBusy(true);
    QCoro::Task<VocabularyEditor::AddOutcome> adding = m_editor->add(m_words, std::move(text));
    const VocabularyEditor::AddOutcome outcome = co_await std::move(adding);
    if (!self) co_return;
    setBusy(false);
    switch (outcome.kind) {
    case VocabularyEditor::Added::Added:
        m_words = outcome.words;
        Q_EMIT wordsChanged();
        Q_EMIT clearField(keepOpen);
        break;
    case VocabularyEditor::Added::Duplicate:
        Q_EMIT clearField(true);
        break;
    case VocabularyEditor::Added::Empty:
    case VocabularyEditor::Added::Failed:
        break;
    }
}

QCoro::Task<void> VocabularyDialogModel::removeWord(QString word) {
    if (!m_editor || m_busy) co_return;
    QPointer<VocabularyDialogModel> self(this);
    setBusy(true);
    QCoro::Task<std::optional<QStringList>> removing = m_editor->remove(m_words, std::move(word));
    const std::optional<QStringList> rest = co_await std::move(removing);
    if (!self) co_return;
    setBusy(false);
    if (rest) {
        m_words = *rest;
        Q_EMIT wordsChanged();
    }
}

} // namespace parlonix
