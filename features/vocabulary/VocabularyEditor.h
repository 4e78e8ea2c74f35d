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
// the client always replaces it whole, so every change starts from a list the service holds: the
// screen's from the loaded list while it is Ready, the dialog's from its own copy of a loaded
// list. One change at a time (`busy`): a second one started from the same list would undo the
// first. After every change the loaded list becomes what was stored and is loaded again. Empty
// input and duplicates are refused before anything is sent; a failed save changes nothing here,
// so the user can try again.
class VocabularyEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application root makes the vocabulary editor.")
    Q_PROPERTY(parlonix::VocabularyController *vocabulary READ vocabulary CONSTANT)
    // A save is under way.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    // What an add did. Refused: nothing was sent because a change was already under way.
    enum class Added { Empty, Duplicate, Added, Failed, Refused };
    struct AddOutcome {
        Added kind = Added::Empty;
        QStringList words; // the dialog's new list (when added)
    };

    // Everything must outlive the editor.
    VocabularyEditor(GptApi &api, VocabularyController &vocabulary, ToastController &toasts,
                     QObject *parent = nullptr);

    VocabularyController *vocabulary() const { return &m_vocabulary; }
    bool busy() const { return m_busy; }

    // The screen's remove: every entry equal to `word` goes from the loaded list. Nothing happens
    // unless that list is Ready and no other change is under way.
    Q_INVOKABLE void removeFromScreen(const QString &word);
    QCoro::Task<void> removeFromList(QString word);

    // The dialog's add of `text` (trimmed) to its list `words`, which must be a list the service
    // holds (a loaded one): refuses an empty text and one already in the list in any letter case
    // (with a notice), else stores the longer list.
    QCoro::Task<AddOutcome> add(QStringList words, QString text);
    // The dialog's remove: the new list when stored, absent when the save failed or was refused.
    QCoro::Task<std::optional<QStringList>> remove(QStringList words, QString word);

    // The caption above the dialog's list, also the title of the duplicate notice.
    static QString captionText();

Q_SIGNALS:
    void busyChanged();

private:
    // Stores `words` when someone is signed in, then makes them the loaded list and reloads it.
    // False (with an error notice) when the service refused, and false without a request while
    // another change is under way.
    QCoro::Task<bool> persist(QStringList words);
    void setBusy(bool busy);

    GptApi &m_api;
    VocabularyController &m_vocabulary;
    ToastController &m_toasts;
    bool m_busy = false;
};

} // namespace parlonix
