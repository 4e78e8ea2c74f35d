/*
 * Turns the signed-in user and the usage controller's state into the profile screen's texts and
 * figures, with a fallback wherever data is absent. Each getter reads its source afresh, and both
 * sources' change signals are forwarded as one changed signal, so QML re-reads every property
 * after any change. The screen's only action moves the navigator to the organisation page.
 */
#include "features/profile/ProfileScreenController.h"

#include "core/Navigator.h"
#include "data/auth/AuthController.h"
#include "data/usage/UsageController.h"

#include <QLocale>

namespace parlonix {

ProfileScreenController::ProfileScreenController(AuthController &auth, UsageController &usage,
                                                 Navigator &navigator, QObject *parent)
    : QObject(parent), m_auth(auth), m_usage(usage), m_navigator(navigator) {
    // One shared signal is enough because every property reads live values; a user change and a
    // usage change both refresh all of them.
    connect(&m_auth, &AuthController::currentUserChanged, this, &ProfileScreenController::changed);
    connect(&m_usage, &UsageController::changed, this, &ProfileScreenController::changed);
}

QString ProfileScreenController::minutesFigure(qint64 minutes) {
    // The pattern "#,###" in every UI language: a comma between thousands, no decimals.
    QLocale english(QLocale::English, QLocale::UnitedStates);
    // Resetting the options leaves group separators on, so 1234567 gives "1,234,567" whatever the
    // system locale is.
    english.setNumberOptions(QLocale::DefaultNumberOptions);
    return english.toString(minutes);
}

QString ProfileScreenController::initials() const {
    const auto &user = m_auth.currentUser();
    const QString i = user ? user->initials() : QString();
    // An empty result, from no user or a user with no initials, falls back to "P".
    return i.isEmpty() ? QStringLiteral("P") : i;
}

QString ProfileScreenController::displayName() const {
    const auto &user = m_auth.currentUser();
    // A name made only of spaces counts as absent, so "   " shows the translated "signedIn" text
    // instead.
    if (user && user->name && !user->name->trimmed().isEmpty()) return *user->name;
    return qtTrId("signedIn");
}

QString ProfileScreenController::email() const {
    const auto &user = m_auth.currentUser();
    return user && user->email ? *user->email : QString();
}

ProfileScreenController::UsageView ProfileScreenController::usageView() const {
    switch (m_usage.status()) {
    case UsageController::Loading:
        return Loading;
    case UsageController::Ready:
        // A finished request without usage data shows the same Missing view as a signed-out or
        // failed state.
        return m_usage.available() ? Ready : Missing;
    case UsageController::SignedOut:
    case UsageController::Failed:
        break;
    }
    // A failed request leaves no usage: the screen shows "—".
    return Missing;
}

QString ProfileScreenController::planText() const {
    const QString name = m_usage.planName();
    return name.isEmpty() ? qtTrId("freePlan") : name;
}

QString ProfileScreenController::minutesText() const {
    // With 1500 used of 60000 the two arguments are "1,500" and "60,000".
    return qtTrId("usedOfMaxMinutes")
        .arg(minutesFigure(m_usage.usedMinutes()), minutesFigure(m_usage.maxMinutes()));
}

double ProfileScreenController::minutesFraction() const { return m_usage.minutesFraction(); }

void ProfileScreenController::openOrganization() { m_navigator.go(QStringLiteral("/organization")); }

} // namespace parlonix
