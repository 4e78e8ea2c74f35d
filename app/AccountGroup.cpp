/*
 * Each accessor forwards to the application root, so the group owns no controllers; the root
 * builds each one on its first request and keeps it.
 */
#include "app/AccountGroup.h"

#include "app/AppRoot.h"

namespace parlonix {

ProfileScreenController *AccountGroup::profile() { return m_root.profileScreen(); }
BillingScreenController *AccountGroup::billing() { return m_root.billingScreen(); }
VocabularyController *AccountGroup::vocabulary() { return m_root.vocabulary(); }
VocabularyEditor *AccountGroup::vocabularyEditor() { return m_root.vocabularyEditor(); }
DialogService *AccountGroup::dialogs() { return m_root.dialogs(); }

} // namespace parlonix
