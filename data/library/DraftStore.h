#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

namespace parlonix {

class AuthController;
class StandardFolders;

// Unsaved edits of one transcription, kept on the device.
struct TranscriptDraft {
    QString recordId;
    QString transcriptionId;
    QDateTime savedAt; // when it was written, UTC
    QString editJson;  // the edit document as it would be saved
};

// The signed-in user's drafts of unsaved transcript edits, so that edits survive a crash or a
// kill of the program. Each is a small JSON file in the application's data folder, in a folder of
// the signed-in user (named by a hash of the user's subject, which the file also records and
// which is checked when it is read), written atomically: a draft is either the old one or the new
// one, never half of each. Drafts are read and removed here and nowhere else; they never go to
// the service by themselves.
class DraftStore : public QObject {
    Q_OBJECT
public:
    DraftStore(StandardFolders &folders, AuthController &auth, QObject *parent = nullptr);

    // Writes (or replaces) the signed-in user's draft of a transcription. False when nobody is
    // signed in or the file could not be written (the reason goes to the console).
    bool write(const TranscriptDraft &draft);
    // The signed-in user's drafts of a recording, newest first; none while nobody is signed in.
    // Files that cannot be read, or that belong to someone else, are passed over.
    QList<TranscriptDraft> drafts(const QString &recordId) const;
    void remove(const QString &recordId, const QString &transcriptionId);
    void removeAll(const QString &recordId);

    // The folder of the signed-in user's drafts; empty while nobody is signed in.
    QString userFolder() const;
    QString fileOf(const QString &recordId, const QString &transcriptionId) const;

    static constexpr int kVersion = 1;

private:
    QString recordFolder(const QString &recordId) const;

    StandardFolders &m_folders;
    AuthController &m_auth;
};

} // namespace parlonix
