#include "app/LiveGroup.h"

#include "app/AppRoot.h"

namespace parlonix {

LiveController *LiveGroup::live() { return m_root.liveController(); }
MicInputController *LiveGroup::micInput() { return m_root.micInput(); }
ToastController *LiveGroup::toasts() { return m_root.toasts(); }
LocaleController *LiveGroup::locale() { return m_root.localeController(); }

} // namespace parlonix
