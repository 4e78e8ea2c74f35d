#pragma once

#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("features/org/OrgFamily.h")

namespace parlonix {

class OrgFamily;
struct OrgStatus;

// The organisation screen's state and actions: which view shows (spinner, failure with Retry,
// create form or home), the selected tab, the create form's busy flag, the invitation field and
// the settings fields, every text and figure the tabs show, and who may do what. Every change
// goes to the service and, when it succeeds, reloads the organisation status, so the screen
// shows the service's state; when that reload fails the screen stays as it was and a notice says
// so. Removing a member and cancelling an invitation ask first. One per opened screen.
class OrgScreenController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parlonix::OrgFamily *family READ family WRITE setFamily NOTIFY familyChanged)
    Q_PROPERTY(View view READ view NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(int tab READ tab WRITE selectTab NOTIFY tabChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

    // ---- Header ----
    Q_PROPERTY(QString orgName READ orgName NOTIFY changed)
    Q_PROPERTY(QString orgInitials READ orgInitials NOTIFY changed)
    Q_PROPERTY(QColor avatarColor READ avatarColor NOTIFY changed)
    Q_PROPERTY(QString roleLabel READ roleLabel NOTIFY changed)
    Q_PROPERTY(bool isFounder READ isFounder NOTIFY changed)

    // ---- Who may do what ----
    Q_PROPERTY(bool canManageMembers READ canManageMembers NOTIFY changed)
    Q_PROPERTY(bool canEditSettings READ canEditSettings NOTIFY changed)
    Q_PROPERTY(bool canLeave READ canLeave NOTIFY changed)

    // ---- Members tab ----
    // Each {userId, initials, name, email, roleLabel, founder, showMenu, canPromote, canDemote}.
    Q_PROPERTY(QVariantList members READ members NOTIFY changed)
    // Each {id, email}.
    Q_PROPERTY(QVariantList invites READ invites NOTIFY changed)
    Q_PROPERTY(QString inviteText READ inviteText WRITE setInviteText NOTIFY inviteTextChanged)

    // ---- Overview tab and usage card ----
    Q_PROPERTY(QString planValue READ planValue NOTIFY changed)
    Q_PROPERTY(int memberCount READ memberCount NOTIFY changed)
    Q_PROPERTY(QString memberCountText READ memberCountText NOTIFY changed)
    Q_PROPERTY(QString ownerValue READ ownerValue NOTIFY changed)
    Q_PROPERTY(bool showOwnerNote READ isFounder NOTIFY changed)
    Q_PROPERTY(QString audioValue READ audioValue NOTIFY changed)
    Q_PROPERTY(double audioFraction READ audioFraction NOTIFY changed)
    Q_PROPERTY(QString audioFootnote READ audioFootnote NOTIFY changed)
    Q_PROPERTY(QString gptValue READ gptValue NOTIFY changed)
    Q_PROPERTY(double gptFraction READ gptFraction NOTIFY changed)
    Q_PROPERTY(QString gptFootnote READ gptFootnote NOTIFY changed)

    // ---- Settings tab: filled from the organisation each time the tab is shown ----
    Q_PROPERTY(QString settingsName MEMBER m_settingsName NOTIFY settingsChanged)
    Q_PROPERTY(QString settingsBillingEmail MEMBER m_settingsBillingEmail NOTIFY settingsChanged)
    Q_PROPERTY(QString settingsAddress MEMBER m_settingsAddress NOTIFY settingsChanged)
    Q_PROPERTY(QString settingsCity MEMBER m_settingsCity NOTIFY settingsChanged)
    Q_PROPERTY(QString settingsPostalCode MEMBER m_settingsPostalCode NOTIFY settingsChanged)
    Q_PROPERTY(QString settingsTaxId MEMBER m_settingsTaxId NOTIFY settingsChanged)
    Q_PROPERTY(
        QString settingsIdentificationNumber MEMBER m_settingsIdentificationNumber NOTIFY settingsChanged)
public:
    enum View { Loading, Failed, Create, Home };
    Q_ENUM(View)
    enum Tab { Overview, Members, Billing, Settings };
    Q_ENUM(Tab)
    // The changes of the home, each followed by a reload of the status when it succeeds.
    enum class Action { Invite, Promote, Demote, Remove, Resend, Cancel, Leave, Save };

    explicit OrgScreenController(QObject *parent = nullptr);
    ~OrgScreenController() override;

    OrgFamily *family() const;
    void setFamily(OrgFamily *family);

    View view() const;
    QString errorText() const;
    // The failure view's Retry: loads the status again.
    Q_INVOKABLE void retry();
    int tab() const { return m_tab; }
    // Showing the Settings tab fills its fields from the organisation afresh.
    void selectTab(int tab);
    bool busy() const { return m_busy; }

    QString orgName() const;
    QString orgInitials() const;
    QColor avatarColor() const;
    QString roleLabel() const;
    bool isFounder() const;
    bool canManageMembers() const;
    bool canEditSettings() const { return isFounder(); }
    bool canLeave() const;

    QVariantList members() const;
    QVariantList invites() const;
    QString inviteText() const { return m_inviteText; }
    void setInviteText(const QString &text);

    QString planValue() const;
    int memberCount() const;
    QString memberCountText() const;
    // The first founder's name, or e-mail without one; "—" with neither or no founder.
    QString ownerName() const;
    QString ownerValue() const;
    QString audioValue() const;
    double audioFraction() const;
    QString audioFootnote() const;
    QString gptValue() const;
    double gptFraction() const;
    QString gptFootnote() const;

    // The create form's button: refuses an empty name with a notice before any request.
    QCoro::Task<void> create(QString name, QString billingEmail);
    // One change of the home with its success notice; nothing while nobody is signed in.
    QCoro::Task<void> run(Action action, QStringList arguments, QString successText);
    // The "Send invites" button: nothing for an empty field; the field empties at once.
    QCoro::Task<void> sendInvites();
    // Each asks first; nothing happens unless the user confirms.
    QCoro::Task<void> leave();
    QCoro::Task<void> removeMember(QString userId);
    QCoro::Task<void> cancelInvite(QString inviteId);
    QCoro::Task<void> saveSettings();

    Q_INVOKABLE void pressCreate(const QString &name, const QString &billingEmail);
    Q_INVOKABLE void pressSendInvites();
    Q_INVOKABLE void pressPromote(const QString &userId);
    Q_INVOKABLE void pressDemote(const QString &userId);
    Q_INVOKABLE void pressRemove(const QString &userId);
    Q_INVOKABLE void pressResend(const QString &inviteId);
    Q_INVOKABLE void pressCancel(const QString &inviteId);
    Q_INVOKABLE void pressLeave();
    Q_INVOKABLE void pressSaveSettings();
    // The billing tab's button: the organisation's billing page in the default browser.
    Q_INVOKABLE void openBilling();

Q_SIGNALS:
    void familyChanged();
    void changed();
    void tabChanged();
    void busyChanged();
    void inviteTextChanged();
    void settingsChanged();

private:
    const OrgStatus *shownStatus() const;
    // Who and what the questions name: the member's name, else e-mail; the invitation's e-mail.
    QString memberLabel(const QString &userId) const;
    QString inviteEmail(const QString &inviteId) const;
    void fillSettings();
    bool signedIn() const;

    QPointer<OrgFamily> m_family;
    int m_tab = Overview;
    bool m_busy = false;
    bool m_settingsFilled = false;
    QString m_inviteText;
    QString m_settingsName;
    QString m_settingsBillingEmail;
    QString m_settingsAddress;
    QString m_settingsCity;
    QString m_settingsPostalCode;
    QString m_settingsTaxId;
    QString m_settingsIdentificationNumber;
    QList<QMetaObject::Connection> m_links;
};

} // namespace parlonix
