#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

class VocabularyEditor;

// The "Add to vocabulary" dialog's own copy of the list, taken from the loaded vocabulary when
// the dialog opens (empty when it has not loaded), so several words can be added in a row
// without waiting for the reload. It does not follow changes made elsewhere while open.
class VocabularyDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parlonix::VocabularyEditor *editor READ editor WRITE setEditor NOTIFY editorChanged)
    Q_PROPERTY(QStringList words READ words NOTIFY wordsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString caption READ caption CONSTANT)
public:
    explicit VocabularyDialogModel(QObject *parent = nullptr);

    VocabularyEditor *editor() const { return m_editor; }
    void setEditor(VocabularyEditor *editor);
    QStringList words() const { return m_words; }
    bool busy() const { return m_busy; }
    QString caption() const;

    // Adds the field's text. `keepOpen` (Enter in the field) gives the field the focus again.
    Q_INVOKABLE void add(const QString &text, bool keepOpen);
    Q_INVOKABLE void remove(const QString &word);

    QCoro::Task<void> addText(QString text, bool keepOpen);
    QCoro::Task<void> removeWord(QString word);

Q_SIGNALS:
    void editorChanged();
    void wordsChanged();
    void busyChanged();
    // The field is to be emptied; with `focus`, it takes the keyboard focus again.
    void clearField(bool focus);

private:
    void setBusy(bool busy);

    QPointer<VocabularyEditor> m_editor;
    QStringList m_words;
    bool m_busy = false;
};

} // namespace parlonix
