#pragma once

#include "features/recorder/RecorderFamily.h"

namespace parlonix {

class AppRoot;

// The local recording family of the root (`AppRoot.recorder`): each object comes from the root,
// which makes it on first use.
class RecorderGroup final : public RecorderFamily {
    Q_OBJECT
public:
    explicit RecorderGroup(AppRoot &root) : m_root(root) {}

    RecorderController *recorder() override;
    LocalRecordingsController *recordings() override;
    RecordingUploadFlow *uploadFlow() override;
    PreviewController *preview() override;
    ToastController *toasts() override;
    DialogService *dialogs() override;
    LocaleController *locale() override;
    Navigator &navigator() override;

private:
    AppRoot &m_root;
};

} // namespace parlonix
