/*
 * Each accessor forwards to the application root and hands the root's own objects to the
 * properties.
 */
#include "app/SessionGroup.h"

#include "app/AppRoot.h"

namespace parlonix {

AuthController *SessionGroup::auth() { return m_root.authController(); }
ApiClient *SessionGroup::apiClient() { return m_root.apiClient(); }
UsageController *SessionGroup::usage() { return m_root.usage(); }

} // namespace parlonix
