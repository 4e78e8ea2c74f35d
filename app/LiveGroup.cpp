/*
 * Forwards each live-screen accessor to the root, which makes the object on first use. The
 * dashboard group gets the same live controller, microphone input and vocabulary from the root.
 */
#include "app/LiveGroup.h"

#include "app/AppRoot.h"

namespace parlonix {

LiveController *LiveGroup::live() { return m_root.liveController(); }
MicInputController *LiveGroup::micInput() { return m_root.micInput(); }
ToastController *LiveGroup::toasts() { return m_root.toasts(); }
LocaleController *LiveGroup::locale() { return m_root.localeController(); }
TranscriptPrefsController *LiveGroup::prefs() { return m_root.transcriptPrefs(); }
StorageSettingsController *LiveGroup::storage() { return m_root.storageSettings(); }
VocabularyController *LiveGroup::vocabulary() { return m_root.vocabulary(); }

} // namespace parlonix
