#include "app/EditorGroup.h"

#include "app/AppRoot.h"

namespace parlonix {

ShareLinks *EditorGroup::shareLinks() { return m_root.shareLinks(); }

} // namespace parlonix
