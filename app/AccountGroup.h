/*
 * Declares the account family that QML reaches through the application root. Each property is
 * constant and read through a method that asks the root, so QML keeps seeing the same controller
 * objects. QML cannot create the group, and the group holds only a reference to its root.
 */
#pragma once

#include "data/vocabulary/VocabularyController.h"
#include "features/billing/BillingScreenController.h"
#include "features/profile/ProfileScreenController.h"
#include "features/vocabulary/VocabularyEditor.h"
#include "shared/DialogService.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

class AppRoot;

// The account family of the root (`AppRoot.account`): the profile and billing screens and the
// signed-in user's vocabulary with its editor.
class AccountGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the application root.")
    Q_PROPERTY(parlonix::ProfileScreenController *profile READ profile CONSTANT)
    Q_PROPERTY(parlonix::BillingScreenController *billing READ billing CONSTANT)
    Q_PROPERTY(parlonix::VocabularyController *vocabulary READ vocabulary CONSTANT)
    Q_PROPERTY(parlonix::VocabularyEditor *vocabularyEditor READ vocabularyEditor CONSTANT)
    Q_PROPERTY(parlonix::DialogService *dialogs READ dialogs CONSTANT)
public:
    // The root must outlive the group. AppRoot owns it through a unique_ptr, so it does.
    explicit AccountGroup(AppRoot &root) : m_root(root) {}

    ProfileScreenController *profile();
    BillingScreenController *billing();
    VocabularyController *vocabulary();
    VocabularyEditor *vocabularyEditor();
    DialogService *dialogs();

private:
    // This reference is the only state the group holds. Every getter reads through it.
    AppRoot &m_root;
};

} // namespace parlonix
