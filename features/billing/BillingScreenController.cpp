/*
 * Turns usage data into the billing screen's texts and opens the web billing page. It re-emits
 * UsageController::changed as its own changed, so both texts are read again whenever usage
 * changes.
 */
#include "features/billing/BillingScreenController.h"

#include "data/usage/UsageController.h"
#include "features/profile/ProfileScreenController.h"
#include "platform/UrlOpener.h"

#include <QUrl>

namespace parlonix {

BillingScreenController::BillingScreenController(UsageController &usage, UrlOpener &urls,
                                                 QString serviceOrigin, QObject *parent)
    : QObject(parent), m_usage(usage), m_urls(urls), m_origin(std::move(serviceOrigin)) {
    connect(&m_usage, &UsageController::changed, this, &BillingScreenController::changed);
}

QString BillingScreenController::planText() const {
    // The plan name is read only while usage is available; an empty name also falls back to the
    // free plan text.
    const QString name = m_usage.available() ? m_usage.planName() : QString();
    return name.isEmpty() ? qtTrId("freePlan") : name;
}

QString BillingScreenController::minutesText() const {
    if (!m_usage.available()) return qtTrId("loadingEllipsis");
    return qtTrId("minutesUsedThisMonth")
        .arg(ProfileScreenController::minutesFigure(m_usage.usedMinutes()),
             ProfileScreenController::minutesFigure(m_usage.maxMinutes()));
}

// A plain concatenation: an origin ending in a slash would give a double slash before the path.
QUrl BillingScreenController::billingPage() const { return QUrl(m_origin + QStringLiteral("/app/billing")); }

void BillingScreenController::manageBilling() { m_urls.openUrl(billingPage()); }

} // namespace parlonix
