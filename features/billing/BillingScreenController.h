#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

class UrlOpener;
class UsageController;

// What the billing screen shows (the plan and this month's minutes) and where "Manage billing"
// leads: the web app's billing page under the service origin, in the default browser. The
// desktop application itself sells nothing.
class BillingScreenController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application root makes the billing screen's controller.")
    // The plan's name; "Free plan" without usage or without a name.
    Q_PROPERTY(QString planText READ planText NOTIFY changed)
    // "{used} of {max} minutes used this month", or "Loading…" while there is no usage.
    Q_PROPERTY(QString minutesText READ minutesText NOTIFY changed)
public:
    // Both must outlive the controller; `serviceOrigin` without a trailing slash.
    BillingScreenController(UsageController &usage, UrlOpener &urls, QString serviceOrigin,
                            QObject *parent = nullptr);

    QString planText() const;
    QString minutesText() const;
    QUrl billingPage() const;

    // Opens the billing page; a browser that cannot be opened gives no message.
    Q_INVOKABLE void manageBilling();

Q_SIGNALS:
    void changed();

private:
    UsageController &m_usage;
    UrlOpener &m_urls;
    QString m_origin;
};

} // namespace parlonix
