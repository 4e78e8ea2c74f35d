#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

class LibraryFamily;

// The flows of the create-folder and move-to-folder dialogs. The dialogs close before the
// request goes out, so each flow holds on to the library family only, never to the dialog.
class FolderActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parlonix::LibraryFamily *family MEMBER m_family NOTIFY familyChanged)
public:
    explicit FolderActions(QObject *parent = nullptr) : QObject(parent) {}
    void setFamily(LibraryFamily *family) { m_family = family; }

    // The create button: false (the dialog stays open) for a blank name, after a notice;
    // otherwise the dialog is to close and the folder is created meanwhile.
    Q_INVOKABLE bool submitFolderName(const QString &name);
    // Creates the folder and reloads the folders strip. Nothing while nobody is signed in.
    QCoro::Task<void> createFolder(QString name);

    // A row of the move dialog: `folderId` undefined or empty for the root.
    Q_INVOKABLE void moveTo(const QVariant &folderId, const QString &recordId);
    QCoro::Task<void> moveTranscript(std::optional<QString> folderId, QString recordId);

    static QString trimmedName(const QString &name) { return name.trimmed(); }
    // The move dialog's "Moving: {file}" line in the UI language.
    Q_INVOKABLE QString movingText(const QString &fileName) const;

Q_SIGNALS:
    void familyChanged();

private:
    QPointer<LibraryFamily> m_family;
};

} // namespace parlonix
