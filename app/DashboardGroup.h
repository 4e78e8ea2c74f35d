#pragma once

#include "features/dashboard/DashboardFamily.h"

namespace parlonix {

class AppRoot;

// The dashboard family of the root (`AppRoot.dashboard`): each object comes from the root, which
// makes it on first use.
class DashboardGroup final : public DashboardFamily {
    Q_OBJECT
public:
    explicit DashboardGroup(AppRoot &root) : m_root(root) {}

    LiveController *live() override;
    MicInputController *micInput() override;
    TranscriptPrefsController *prefs() override;
    VocabularyController *vocabulary() override;
    VocabularyEditor *vocabularyEditor() override;
    UsageController *usage() override;
    MeetingTools *meetingTools() override;
    UploadFlow *uploadFlow() override;
    ToastController *toasts() override;
    DialogService *dialogs() override;
    LocaleController *locale() override;
    Clipboard &clipboard() override;
    UrlOpener &urlOpener() override;

private:
    AppRoot &m_root;
};

} // namespace parlonix
