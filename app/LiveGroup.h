#pragma once

#include "features/live/LiveFamily.h"

namespace parlonix {

class AppRoot;

// The live transcription family of the root (`AppRoot.live`): each object comes from the root,
// which makes it on first use.
class LiveGroup final : public LiveFamily {
    Q_OBJECT
public:
    explicit LiveGroup(AppRoot &root) : m_root(root) {}

    LiveController *live() override;
    MicInputController *micInput() override;
    ToastController *toasts() override;
    LocaleController *locale() override;
    TranscriptPrefsController *prefs() override;
    StorageSettingsController *storage() override;
    VocabularyController *vocabulary() override;

private:
    AppRoot &m_root;
};

} // namespace parlonix
