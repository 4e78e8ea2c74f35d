/*
 * Backs the organisation screen through an OrgFamily. It turns the status and usage into display
 * strings, member and invite rows, and editable settings fields, and it runs the organisation
 * actions. setFamily routes status, usage and locale changes into one changed signal, and every
 * getter reads the current status again. The press methods start coroutines. The single-step
 * actions go through run, which calls the endpoint, shows a notice and reloads the status;
 * removing a member, cancelling an invitation and leaving ask for confirmation first. QPointers
 * held across each await tell a coroutine whether the controller, family or status still exist.
 */
#include "features/org/OrgScreenController.h"

#include "core/AppLocalizations.h"
#include "data/api/OrganizationsApi.h"
#include "data/auth/AuthController.h"
#include "data/models/OrgStatus.h"
#include "features/org/OrgFamily.h"
#include "features/org/OrgFormat.h"

#include <QLocale>
#include <cmath>

namespace parlonix {

namespace {
// Written where a figure or a name is missing.
QString none() { return QString(QChar(0x2014)); }

// Reloads the status after a change the service accepted. A reload that fails leaves the screen
// as it was (the status keeps its value); a notice says that it is not up to date, and why. The
// notice belongs to the screen: none once the user has left it.
QCoro::Task<void> reloadAfterChange(QPointer<OrgStatusController> status, QPointer<ToastController> toasts,
                                    QPointer<OrgScreenController> screen) {
    // The status controller may already be gone by the time an accepted change comes back.
    if (!status) co_return;
    co_await status->reload();
    // Checked after the reload, because the screen, the status or the notices can be destroyed
    // while it runs; only a failed reload gives a notice.
    if (!screen || !status || !toasts || status->status() != OrgStatusController::Failed) co_return;
    //% "Couldn't refresh the organization"
    toasts->failure(status->failure(), qtTrId("couldntRefreshOrganization"));
}

QString percentUsed(double fraction) {
    // The fraction is rounded to whole percent: 0.456 gives "46".
    return AppLocalizations::substitute(qtTrId("percentUsed"), u"{percent}",
                                        QString::number(std::lround(fraction * 100.0)));
}
} // namespace

OrgScreenController::OrgScreenController(QObject *parent) : QObject(parent) {}
OrgScreenController::~OrgScreenController() = default;

OrgFamily *OrgScreenController::family() const { return m_family; }

void OrgScreenController::setFamily(OrgFamily *family) {
    if (m_family == family) return;
    // The previous family's connections are cut first, so its signals no longer reach this screen;
    // a null family leaves the controller unwired, and the getters then fall back to their empty
    // values.
    for (const auto &link : std::as_const(m_links))
        disconnect(link);
    m_links.clear();
    m_family = family;
    if (m_family) {
        // The status handler also fills the Settings fields that were left empty because the tab
        // opened before any status had loaded.
        m_links << connect(m_family->status(), &OrgStatusController::changed, this,
                           [this] {
                               // The Settings tab chosen before the organisation arrived fills
                               // once it does.
                               if (m_tab == Settings && !m_settingsFilled && shownStatus()) fillSettings();
                               Q_EMIT changed();
                           })
                << connect(m_family->usage(), &UsageController::changed, this, &OrgScreenController::changed)
                << connect(m_family->locale(), &LocaleController::localeChanged, this,
                           &OrgScreenController::changed);
        // Opening the screen after a failed load asks again.
        m_family->status()->loadAgainIfFailed();
    }
    // changed follows familyChanged because every shown value may differ under the new family.
    Q_EMIT familyChanged();
    Q_EMIT changed();
}

// Signed in means the session holds an auth subject; run and create send nothing without one.
bool OrgScreenController::signedIn() const { return m_family && m_family->session().authSub().has_value(); }

const OrgStatus *OrgScreenController::shownStatus() const {
    if (!m_family) return nullptr;
    const auto &value = m_family->status()->value();
    // Null when there is no family or no loaded value yet.
    return value ? &*value : nullptr;
}

OrgScreenController::View OrgScreenController::view() const {
    if (!m_family) return Loading;
    const OrgStatusController *status = m_family->status();
    // A loaded value wins even when a later reload failed, so a failed refresh keeps the screen;
    // Failed shows only while no value exists at all.
    if (const OrgStatus *s = shownStatus()) return s->hasOrg ? Home : Create;
    return status->status() == OrgStatusController::Failed ? Failed : Loading;
}

QString OrgScreenController::errorText() const {
    return m_family ? m_family->status()->errorText() : QString();
}

void OrgScreenController::retry() {
    if (m_family) m_family->status()->invalidate();
}

void OrgScreenController::selectTab(int tab) {
    // Values outside Overview to Settings are ignored.
    if (tab < Overview || tab > Settings) return;
    // Fields are filled only when Settings is entered from another tab, so picking Settings again
    // keeps the user's edits. Leaving the tab clears m_settingsFilled, so the next visit fills the
    // fields again from the status.
    const bool showsSettings = tab == Settings && m_tab != Settings;
    if (tab != Settings) m_settingsFilled = false;
    if (tab != m_tab) {
        m_tab = tab;
        Q_EMIT tabChanged();
    }
    if (showsSettings) fillSettings();
}

void OrgScreenController::fillSettings() {
    const OrgStatus *s = shownStatus();
    // Without a status the fields are emptied and m_settingsFilled stays false; the status handler
    // in setFamily fills them once the status arrives.
    m_settingsFilled = s != nullptr;
    const Organization org = s && s->org ? *s->org : Organization{};
    m_settingsName = org.name;
    m_settingsBillingEmail = org.billingEmail.value_or(QString());
    m_settingsAddress = org.address.value_or(QString());
    m_settingsCity = org.city.value_or(QString());
    m_settingsPostalCode = org.postalCode.value_or(QString());
    m_settingsTaxId = org.taxId.value_or(QString());
    m_settingsIdentificationNumber = org.identificationNumber.value_or(QString());
    Q_EMIT settingsChanged();
}

QString OrgScreenController::orgName() const {
    const OrgStatus *s = shownStatus();
    return s && s->org ? s->org->name : QString();
}

QString OrgScreenController::orgInitials() const { return OrgFormat::initials(orgName()); }
QColor OrgScreenController::avatarColor() const { return OrgFormat::avatarColor(orgName()); }

QString OrgScreenController::roleLabel() const {
    const OrgStatus *s = shownStatus();
    return s ? orgRoleLabel(s->role) : QString();
}

bool OrgScreenController::isFounder() const {
    const OrgStatus *s = shownStatus();
    return s && s->role == OrgRole::Founder;
}

bool OrgScreenController::canManageMembers() const {
    const OrgStatus *s = shownStatus();
    return s && (s->role == OrgRole::Founder || s->role == OrgRole::Admin);
}

bool OrgScreenController::canLeave() const {
    const OrgStatus *s = shownStatus();
    return s && s->hasOrg && s->role != OrgRole::Founder;
}

QVariantList OrgScreenController::members() const {
    QVariantList rows;
    const OrgStatus *s = shownStatus();
    if (!s) return rows;
    // Flags per row: a menu for founders and admins on every row except the founder's, and promote
    // or demote only when the viewer is the founder.
    const bool manage = canManageMembers();
    const bool founder = isFounder();
    for (const OrgMember &m : s->members) {
        const bool isFounderRow = m.role == OrgRole::Founder;
        rows.append(QVariantMap{
            {QStringLiteral("userId"), m.userId},
            {QStringLiteral("initials"), m.initials()},
            {QStringLiteral("name"), m.name.value_or(none())},
            {QStringLiteral("email"), m.email.value_or(QString())},
            {QStringLiteral("roleLabel"), orgRoleLabel(m.role)},
            {QStringLiteral("founder"), isFounderRow},
            {QStringLiteral("showMenu"), manage && !isFounderRow},
            {QStringLiteral("canPromote"), founder && m.role == OrgRole::Member},
            {QStringLiteral("canDemote"), founder && m.role == OrgRole::Admin},
        });
    }
    return rows;
}

QVariantList OrgScreenController::invites() const {
    QVariantList rows;
    if (const OrgStatus *s = shownStatus())
        for (const OrgInvite &i : s->pendingInvites)
            rows.append(QVariantMap{{QStringLiteral("id"), i.id}, {QStringLiteral("email"), i.email}});
    return rows;
}

void OrgScreenController::setInviteText(const QString &text) {
    if (text == m_inviteText) return;
    m_inviteText = text;
    Q_EMIT inviteTextChanged();
}

QString OrgScreenController::planValue() const {
    if (!m_family) return none();
    const auto &usage = m_family->usage()->orgUsage();
    // A missing usage, a missing plan name and an empty plan name all show a dash.
    if (!usage || !usage->planName || usage->planName->isEmpty()) return none();
    return *usage->planName;
}

int OrgScreenController::memberCount() const {
    const OrgStatus *s = shownStatus();
    // The member list is preferred; while it is empty, the pooled usage's member count is used,
    // and 0 when that is missing too.
    if (s && !s->members.isEmpty()) return static_cast<int>(s->members.size());
    if (!m_family) return 0;
    const auto &usage = m_family->usage()->orgUsage();
    return usage ? static_cast<int>(usage->memberCount) : 0;
}

// The count is passed to qtTrId so the translation can pick its plural form.
QString OrgScreenController::memberCountText() const { return qtTrId("orgMemberCount", memberCount()); }

QString OrgScreenController::ownerName() const {
    if (const OrgStatus *s = shownStatus())
        for (const OrgMember &m : s->members)
            if (m.role == OrgRole::Founder) {
                // The founder row shows the name first, then the email, then a dash.
                if (m.name) return *m.name;
                if (m.email) return *m.email;
                return none();
            }
    return none();
}

QString OrgScreenController::ownerValue() const { return isFounder() ? qtTrId("ownerYou") : ownerName(); }

QString OrgScreenController::audioValue() const {
    if (!m_family || !m_family->usage()->orgUsage()) return none();
    const OrgUsage &u = *m_family->usage()->orgUsage();
    // For example 7830 and 36000 seconds give "2h 10m / 10h 0m", in the units of the UI language.
    return OrgFormat::hm(u.audioUsedSeconds) + QStringLiteral(" / ") + OrgFormat::hm(u.audioCapSeconds);
}

double OrgScreenController::audioFraction() const {
    if (!m_family || !m_family->usage()->orgUsage()) return 0.0;
    return m_family->usage()->orgUsage()->audioFraction();
}

QString OrgScreenController::audioFootnote() const {
    // A cap below one second cannot give a percentage, so the unavailable text is shown instead.
    if (!m_family || !m_family->usage()->orgUsage() || m_family->usage()->orgUsage()->audioCapSeconds < 1)
        return qtTrId("usageUnavailable");
    return percentUsed(audioFraction());
}

QString OrgScreenController::gptValue() const {
    if (!m_family || !m_family->usage()->orgUsage()) return none();
    const OrgUsage &u = *m_family->usage()->orgUsage();
    // Thousands grouped as the UI language writes them.
    const QLocale locale;
    // A default-built QLocale follows the application's default locale.
    return locale.toString(u.gptUsedTokens) + QStringLiteral(" / ") + locale.toString(u.gptCapTokens);
}

double OrgScreenController::gptFraction() const {
    if (!m_family || !m_family->usage()->orgUsage()) return 0.0;
    return m_family->usage()->orgUsage()->gptFraction();
}

QString OrgScreenController::gptFootnote() const {
    if (!m_family || !m_family->usage()->orgUsage() || m_family->usage()->orgUsage()->gptCapTokens < 1)
        return qtTrId("usageUnavailable");
    return percentUsed(gptFraction());
}

// ---- Actions ----

QCoro::Task<void> OrgScreenController::create(QString name, QString billingEmail) {
    // self and family are guarded pointers, so each step after an await can see whether the screen
    // or the family has gone. The empty-name notice comes before the sign-in check, so a missing
    // name always gets an answer.
    QPointer<OrgScreenController> self(this);
    QPointer<OrgFamily> family = m_family;
    if (!family) co_return;
    const QString trimmedName = name.trimmed();
    if (trimmedName.isEmpty()) {
        family->toasts()->error(qtTrId("organizationNameIsRequired"), qtTrId("validationError"));
        co_return;
    }
    if (!signedIn()) co_return;
    const QString email = billingEmail.trimmed();
    std::optional<QString> emailOrNone;
    // A blank billing email goes as no value rather than as an empty string.
    if (!email.isEmpty()) emailOrNone = email;
    m_busy = true;
    Q_EMIT busyChanged();
    ToastController *toasts = family->toasts();
    OrgStatusController *status = family->status();
    bool created = false;
    // The outcome is kept in a flag because co_await is not allowed inside a catch handler; the
    // success notice and the reload follow after the try.
    try {
        co_await family->organizationsApi().create(emailOrNone, trimmedName);
        created = true;
    } catch (...) {
        // toasts is a raw pointer, so it is used only while the family still exists.
        if (family) toasts->failure(std::current_exception(), qtTrId("error"));
    }
    if (created && family) {
        toasts->success(qtTrId("organizationCreated"), qtTrId("success"));
        co_await reloadAfterChange(status, toasts, self);
    }
    // busy is reset only while the controller exists, since a destroyed controller cannot take
    // signals.
    if (self) {
        m_busy = false;
        Q_EMIT busyChanged();
    }
}

QCoro::Task<void> OrgScreenController::run(Action action, QStringList arguments, QString successText) {
    QPointer<OrgScreenController> self(this);
    QPointer<OrgFamily> family = m_family;
    if (!family || !signedIn()) co_return;
    OrganizationsApi &api = family->organizationsApi();
    ToastController *toasts = family->toasts();
    OrgStatusController *status = family->status();
    // Every single-id action uses the first argument; an empty list gives an empty string.
    const QString first = arguments.value(0);
    try {
        switch (action) {
        case Action::Invite:
            co_await api.invite(first);
            break;
        case Action::Promote:
            co_await api.promote(first);
            break;
        case Action::Demote:
            co_await api.demote(first);
            break;
        case Action::Remove:
            co_await api.removeMember(first);
            break;
        case Action::Resend:
            co_await api.resendInvite(first);
            break;
        case Action::Cancel:
            co_await api.cancelInvite(first);
            break;
        case Action::Leave:
            co_await api.leave();
            break;
        case Action::Save: {
            // address, billing e-mail, city, identification number, name, postal code, tax id
            QString address = arguments.value(0), billingEmail = arguments.value(1),
                    city = arguments.value(2), identification = arguments.value(3), name = arguments.value(4),
                    postalCode = arguments.value(5), taxId = arguments.value(6);
            co_await api.update(std::move(address), std::move(billingEmail), std::move(city),
                                std::move(identification), std::move(name), std::move(postalCode),
                                std::move(taxId));
            break;
        }
        }
    } catch (...) {
        // A failed call shows its error and stops, with no success notice and no reload.
        if (family) toasts->failure(std::current_exception(), qtTrId("error"));
        co_return;
    }
    // Once the family is gone, toasts and status can no longer be used, so the success notice and
    // the reload are skipped.
    if (!family) co_return;
    toasts->success(successText, qtTrId("success"));
    co_await reloadAfterChange(status, toasts, self);
}

QCoro::Task<void> OrgScreenController::sendInvites() {
    const QString emails = m_inviteText.trimmed();
    if (emails.isEmpty()) co_return;
    // The field empties at once; the answer comes as a notice.
    setInviteText(QString());
    // The whole trimmed text goes to invite as a single argument.
    QStringList arguments{emails};
    QString success = qtTrId("invitesSent");
    co_await run(Action::Invite, std::move(arguments), std::move(success));
}

QCoro::Task<void> OrgScreenController::leave() {
    QPointer<OrgScreenController> self(this);
    QPointer<OrgFamily> family = m_family;
    // Guarded by canLeave, so a founder, or a user without an organisation, is never asked.
    if (!family || !canLeave()) co_return;
    QString title = qtTrId("leaveOrganization");
    QString body = qtTrId("youWillLoseAccessToSharedFolders");
    QString confirmLabel = qtTrId("leave");
    const bool confirmed =
        co_await family->dialogs()->confirm(std::move(title), std::move(body), std::move(confirmLabel));
    // The dialog can outlive the screen, so the controller is checked again before the action
    // runs.
    if (!confirmed || !self) co_return;
    QStringList noArguments;
    QString success = qtTrId("youLeftTheOrganization");
    co_await run(Action::Leave, std::move(noArguments), std::move(success));
}

QString OrgScreenController::memberLabel(const QString &userId) const {
    if (const OrgStatus *s = shownStatus())
        for (const OrgMember &m : s->members)
            if (m.userId == userId) {
                // Blank names and emails are skipped; an unknown id or a member with neither gives
                // a dash.
                if (m.name && !m.name->trimmed().isEmpty()) return *m.name;
                if (m.email && !m.email->trimmed().isEmpty()) return *m.email;
                break;
            }
    return none();
}

QString OrgScreenController::inviteEmail(const QString &inviteId) const {
    if (const OrgStatus *s = shownStatus())
        for (const OrgInvite &i : s->pendingInvites)
            if (i.id == inviteId && !i.email.isEmpty()) return i.email;
    return none();
}

QCoro::Task<void> OrgScreenController::removeMember(QString userId) {
    QPointer<OrgScreenController> self(this);
    QPointer<OrgFamily> family = m_family;
    if (!family) co_return;
    QString title = qtTrId("removeFromOrganization");
    //% "{name} will lose access to the organization's shared folders and pooled minutes."
    QString body =
        AppLocalizations::substitute(qtTrId("removeMemberQuestion"), u"{name}", memberLabel(userId));
    //% "Remove member"
    QString confirmLabel = qtTrId("removeMember");
    const bool confirmed =
        co_await family->dialogs()->confirm(std::move(title), std::move(body), std::move(confirmLabel));
    if (!confirmed || !self) co_return;
    QStringList arguments{userId};
    QString success = qtTrId("memberRemoved");
    co_await run(Action::Remove, std::move(arguments), std::move(success));
}

QCoro::Task<void> OrgScreenController::cancelInvite(QString inviteId) {
    QPointer<OrgScreenController> self(this);
    QPointer<OrgFamily> family = m_family;
    if (!family) co_return;
    //% "Cancel invitation"
    QString title = qtTrId("cancelInvitation");
    //% "The invitation sent to {email} will no longer let them join."
    QString body =
        AppLocalizations::substitute(qtTrId("cancelInvitationQuestion"), u"{email}", inviteEmail(inviteId));
    QString confirmLabel = qtTrId("cancelInvitation");
    // "Cancel" beside "Cancel invitation" would read as the same thing.
    //% "Keep invitation"
    QString keepLabel = qtTrId("keepInvitation");
    const bool confirmed = co_await family->dialogs()->confirm(std::move(title), std::move(body),
                                                               std::move(confirmLabel), std::move(keepLabel));
    if (!confirmed || !self) co_return;
    QStringList arguments{inviteId};
    QString success = qtTrId("inviteCancelled");
    co_await run(Action::Cancel, std::move(arguments), std::move(success));
}

QCoro::Task<void> OrgScreenController::saveSettings() {
    // The arguments are trimmed here; their order must match the Save case in run.
    if (!canEditSettings()) co_return;
    QStringList arguments{m_settingsAddress.trimmed(), m_settingsBillingEmail.trimmed(),
                          m_settingsCity.trimmed(),    m_settingsIdentificationNumber.trimmed(),
                          m_settingsName.trimmed(),    m_settingsPostalCode.trimmed(),
                          m_settingsTaxId.trimmed()};
    QString success = qtTrId("settingsSaved");
    co_await run(Action::Save, std::move(arguments), std::move(success));
}

void OrgScreenController::pressCreate(const QString &name, const QString &billingEmail) {
    // The press methods start the coroutine and return at once; QML gets no result, and the
    // outcome arrives as notices, busyChanged and changed.
    [[maybe_unused]] auto task = create(name, billingEmail);
}

void OrgScreenController::pressSendInvites() { [[maybe_unused]] auto task = sendInvites(); }

void OrgScreenController::pressPromote(const QString &userId) {
    [[maybe_unused]] auto task = run(Action::Promote, {userId}, qtTrId("promotedToAdmin"));
}

void OrgScreenController::pressDemote(const QString &userId) {
    [[maybe_unused]] auto task = run(Action::Demote, {userId}, qtTrId("demotedToMember"));
}

void OrgScreenController::pressRemove(const QString &userId) {
    [[maybe_unused]] auto task = removeMember(userId);
}

void OrgScreenController::pressResend(const QString &inviteId) {
    [[maybe_unused]] auto task = run(Action::Resend, {inviteId}, qtTrId("inviteResent"));
}

void OrgScreenController::pressCancel(const QString &inviteId) {
    [[maybe_unused]] auto task = cancelInvite(inviteId);
}

void OrgScreenController::pressLeave() { [[maybe_unused]] auto task = leave(); }
void OrgScreenController::pressSaveSettings() { [[maybe_unused]] auto task = saveSettings(); }

void OrgScreenController::openBilling() {
    // openOrganizationBilling's result is not used.
    if (m_family) m_family->openOrganizationBilling();
}

} // namespace parlonix
