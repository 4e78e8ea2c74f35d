#pragma once

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

class GptApi;
class ToastController;
class VocabularyController;

// Changes to the vocabulary from its screen and its dialog. The service keeps the whole list and
// the client always replaces it whole; after every change the loaded list is loaded again. Empty
// input and duplicates are refused before anything is sent; a failed save changes nothing here,
// so the user can try again.
class VocabularyEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application root makes the vocabulary editor.")
    Q_PROPERTY(parlonix::VocabularyController *vocabulary READ vocabulary CONSTANT)
public:
    // What an add did.
    enum class Added { Empty, Duplicate, Added, Failed };
    struct AddOutcome {
        Added kind = Added::Empty;
        QStringList words; // the dialog's new list (when added)
    };

    // Everything must outlive the editor.
    VocabularyEditor(GptApi &api, VocabularyController &vocabulary, ToastController &toasts,
                     QObject *parent = nullptr);

    VocabularyController *vocabulary() const { return &m_vocabulary; }

    // The screen's remove: every entry equal to `word` goes from the loaded list.
    Q_INVOKABLE void removeFromScreen(const QString &word);
    QCoro::Task<void> removeFromList(QString word);

    // The dialog's add of `text` (trimmed) to its list `words`: refuses an empty text and one
    // already in the list in any letter case (with a notice), else stores the longer list.
    QCoro::Task<AddOutcome> add(QStringList words, QString text);
    // The dialog's remove: the new list when stored, absent when the save failed.
    QCoro::Task<std::optional<QStringList>> remove(QStringList words, QString word);

    // The caption above the dialog's list, also the title of the duplicate notice.
    static QString captionText();

private:
    // Stores `words` when someone is signed in, then reloads the list. False (with an error
    // notice) when the service refused.
    QCoro::Task<bool> persist(QStringList words);

    GptApi &m_api;
    VocabularyController &m_vocabulary;
    ToastController &m_toasts;
};

} // namespace parlonix
