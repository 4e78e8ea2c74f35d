/*
 * Each accessor forwards to the application root, so every caller gets the root's own instance of
 * that object. The navigator is the root's router pointer, dereferenced, so the router must exist
 * before navigator() is called.
 */
#include "app/RecorderGroup.h"

#include "app/AppRoot.h"
#include "app/Router.h"

namespace parlonix {

RecorderController *RecorderGroup::recorder() { return m_root.recorderController(); }
LocalRecordingsController *RecorderGroup::recordings() { return m_root.localRecordings(); }
RecordingUploadFlow *RecorderGroup::uploadFlow() { return m_root.recordingUpload(); }
PreviewController *RecorderGroup::preview() { return m_root.preview(); }
ToastController *RecorderGroup::toasts() { return m_root.toasts(); }
DialogService *RecorderGroup::dialogs() { return m_root.dialogs(); }
LocaleController *RecorderGroup::locale() { return m_root.localeController(); }
Navigator &RecorderGroup::navigator() { return *m_root.router(); }

} // namespace parlonix
