/*
 * Forwards each dashboard accessor to the root, which makes the object on first use. The group
 * keeps no state of its own beyond the root reference.
 */
#include "app/DashboardGroup.h"

#include "app/AppRoot.h"

namespace parlonix {

LiveController *DashboardGroup::live() { return m_root.liveController(); }
MicInputController *DashboardGroup::micInput() { return m_root.micInput(); }
TranscriptPrefsController *DashboardGroup::prefs() { return m_root.transcriptPrefs(); }
VocabularyController *DashboardGroup::vocabulary() { return m_root.vocabulary(); }
VocabularyEditor *DashboardGroup::vocabularyEditor() { return m_root.vocabularyEditor(); }
UsageController *DashboardGroup::usage() { return m_root.usage(); }
MeetingTools *DashboardGroup::meetingTools() { return m_root.meetingTools(); }
UploadFlow *DashboardGroup::uploadFlow() { return m_root.uploadFlow(); }
ToastController *DashboardGroup::toasts() { return m_root.toasts(); }
DialogService *DashboardGroup::dialogs() { return m_root.dialogs(); }
LocaleController *DashboardGroup::locale() { return m_root.localeController(); }
// The clipboard and URL opener come straight from the platform seams rather than from a lazy
// getter, so they are dereferenced and must be set in the Platform the root was built with.
Clipboard &DashboardGroup::clipboard() { return *m_root.platform().clipboard; }
UrlOpener &DashboardGroup::urlOpener() { return *m_root.platform().urls; }

} // namespace parlonix
