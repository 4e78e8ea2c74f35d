#pragma once

#include "data/models/OrgUsage.h"
#include "data/models/Pricing.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

class OrganizationsApi;

// This month's usage of the signed-in user and the plan usage derived from it. Keyed to the user's subject
// identifier: none, without a request, while nobody is signed in; loaded when a user signs in and loaded
// again whenever the user changes, and refreshed when minutes were spent. A failed first request leaves it
// empty with the status Failed and no notice: the screens show nothing plan-specific until the usage is known
// (status Ready).
class UsageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The usage belongs to the application root.")
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool available READ available NOTIFY changed)
    // The plan name, empty while loading, when failed or when the service names no plan.
    Q_PROPERTY(QString planName READ planName NOTIFY changed)
    // The plan button's text: the plan's name (or "Choose a plan" when the usage names none) once
    // the usage is known; "Billing" before that and after a failure, so a failed or slow request
    // never reads as having no plan.
    Q_PROPERTY(QString planLabel READ planLabel NOTIFY changed)
    Q_PROPERTY(qint64 usedMinutes READ usedMinutes NOTIFY changed)
    Q_PROPERTY(qint64 maxMinutes READ maxMinutes NOTIFY changed)
    Q_PROPERTY(double minutesFraction READ minutesFraction NOTIFY changed)
public:
    // SignedOut: nobody is signed in. Loading, Ready (the usage is known) or Failed otherwise.
    enum Status { SignedOut, Loading, Ready, Failed };
    Q_ENUM(Status)

    explicit UsageController(OrganizationsApi &api, QObject *parent = nullptr);

    // The signed-in user's subject identifier, or none when signed out.
    void setSubject(const std::optional<QString> &sub);
    // Asks the service again (minutes were spent: a live session ended, an upload was accepted).
    // The usage shown so far stays until the new answer comes; a failed refresh keeps it.
    Q_INVOKABLE void refresh();

    const std::optional<OrgUsage> &orgUsage() const { return m_usage; }
    std::optional<Pricing> pricing() const;

    Status status() const { return m_status; }
    bool loading() const { return m_status == Loading; }
    bool available() const { return m_usage.has_value(); }
    QString planName() const;
    QString planLabel() const;
    qint64 usedMinutes() const;
    qint64 maxMinutes() const;
    double minutesFraction() const;

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> load(bool keepOnFailure = false);

    OrganizationsApi &m_api;
    std::optional<QString> m_sub;
    std::optional<OrgUsage> m_usage;
    Status m_status = SignedOut;
    bool m_started = false;
    // Answers to a request made for an earlier user are dropped.
    quint64 m_generation = 0;
};

} // namespace parlonix
