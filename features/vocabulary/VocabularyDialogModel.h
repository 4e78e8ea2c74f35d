#pragma once

#include <QCoroTask>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

class VocabularyEditor;

// The "Add to vocabulary" dialog's own copy of the list, so several words can be added in a row
// without waiting for the reload. The copy is taken from the loaded vocabulary once it is Ready:
// while the list still loads, or after its load failed (Retry), the dialog has no list and adds
// nothing, since a word added to a list it does not have would replace the user's whole
// vocabulary with that word. Once taken, the copy follows only the dialog's own changes.
class VocabularyDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parlonix::VocabularyEditor *editor READ editor WRITE setEditor NOTIFY editorChanged)
    Q_PROPERTY(QStringList words READ words NOTIFY wordsChanged)
    Q_PROPERTY(ListState state READ state NOTIFY stateChanged)
    // Why the list did not load, in the UI language; empty unless Failed.
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString caption READ caption CONSTANT)
public:
    // Whether the dialog has its list: Loading (spinner), Failed (the failure and Retry), Ready.
    enum ListState { Loading, Ready, Failed };
    Q_ENUM(ListState)

    explicit VocabularyDialogModel(QObject *parent = nullptr);

    VocabularyEditor *editor() const { return m_editor; }
    void setEditor(VocabularyEditor *editor);
    QStringList words() const { return m_words; }
    ListState state() const;
    QString errorText() const;
    bool canAdd() const { return m_hasCopy && !m_busy; }
    bool busy() const { return m_busy; }
    QString caption() const;

    // Adds the field's text. `keepOpen` (Enter in the field) gives the field the focus again.
    // Nothing happens before the dialog has its list.
    Q_INVOKABLE void add(const QString &text, bool keepOpen);
    Q_INVOKABLE void remove(const QString &word);
    // Loads the vocabulary again after a failure.
    Q_INVOKABLE void retry();

    QCoro::Task<void> addText(QString text, bool keepOpen);
    QCoro::Task<void> removeWord(QString word);

Q_SIGNALS:
    void editorChanged();
    void wordsChanged();
    void stateChanged();
    void busyChanged();
    // The field is to be emptied; with `focus`, it takes the keyboard focus again.
    void clearField(bool focus);

private:
    void setBusy(bool busy);
    // Takes the copy once the loaded list is Ready (or nobody is signed in: nothing is sent then).
    void takeCopyWhenLoaded();

    QPointer<VocabularyEditor> m_editor;
    QMetaObject::Connection m_link;
    QStringList m_words;
    bool m_hasCopy = false;
    bool m_busy = false;
};

} // namespace parlonix
