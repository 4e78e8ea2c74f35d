#pragma once

#include "features/editor/share/ShareLinks.h"
#include "features/library/export/ExportFlow.h"
#include "shared/DialogService.h"
#include "shared/ToastController.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

namespace parlonix {

class AudioPlayer;
class AuthController;
class Clipboard;
class DraftStore;
class GptApi;
class MeetingTools;
class Navigator;
class TranscriptCache;
class TranscriptsApi;
class UrlOpener;

// Everything the editor screen reaches: the recording's cached detail and peaks, the drafts of
// unsaved edits, the service's transcript and AI endpoints, the export flow, the "Public link"
// dialog, the meeting tools, the window's notices and dialogs, the clipboard, the mail program
// and the way back to the library.
// The application root implements it (as `AppRoot.editor`), so the editor never sees the rest of
// the application.
class EditorFamily : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application root supplies the editor family.")
    Q_PROPERTY(parlonix::ShareLinks *shareLinks READ shareLinks CONSTANT)
    Q_PROPERTY(parlonix::ExportFlow *exportFlow READ exportFlow CONSTANT)
    Q_PROPERTY(parlonix::MeetingTools *meetingTools READ meetingTools CONSTANT)
    Q_PROPERTY(parlonix::ToastController *toasts READ toasts CONSTANT)
    Q_PROPERTY(parlonix::DialogService *dialogs READ dialogs CONSTANT)
    // Whether the body marks the word being played and keeps it in view; remembered on the device.
    Q_PROPERTY(bool followPlayback READ followPlayback WRITE setFollowPlayback NOTIFY followPlaybackChanged)
public:
    using QObject::QObject;

    virtual ShareLinks *shareLinks() = 0;
    virtual ExportFlow *exportFlow() = 0;
    virtual MeetingTools *meetingTools() = 0;
    virtual ToastController *toasts() = 0;
    virtual DialogService *dialogs() = 0;

    virtual AuthController &session() = 0;
    virtual TranscriptCache &transcriptCache() = 0;
    // The signed-in user's drafts of unsaved edits, on this device.
    virtual DraftStore &draftStore() = 0;
    virtual TranscriptsApi &transcriptsApi() = 0;
    virtual GptApi &gptApi() = 0;
    virtual Clipboard &clipboard() = 0;
    virtual UrlOpener &urls() = 0;
    virtual Navigator &navigator() = 0;
    // A new player for one editor screen, released with it.
    virtual std::unique_ptr<AudioPlayer> makePlayer() = 0;
    // Reads the remembered editor choices (follow playback) once, when the first editor opens.
    virtual void restoreChoices() {}

    bool followPlayback() const { return m_followPlayback; }
    void setFollowPlayback(bool on) {
        if (on == m_followPlayback) return;
        m_followPlayback = on;
        Q_EMIT followPlaybackChanged();
    }

Q_SIGNALS:
    void followPlaybackChanged();
    // The UI language changed: texts made in C++ are made again.
    void uiLanguageChanged();

private:
    bool m_followPlayback = true;
};

} // namespace parlonix
