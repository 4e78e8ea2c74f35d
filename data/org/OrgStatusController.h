#pragma once

#include "data/library/UserListLoad.h"
#include "data/models/OrgStatus.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <optional>

namespace parlonix {

class OrganizationsApi;

// The signed-in user's organisation status. Keyed to the user's subject identifier: the
// no-organisation status, without a request, while nobody is signed in; loaded on first use,
// again when the user changes and after every invalidation (each change made on the organisation
// screen). While the first load runs there is no value. A reload keeps the value shown until the
// new one arrives, so the screen does not fall back to a spinner between an action and its
// result; a reload that fails keeps it too (the screen stays as it was) and is Failed with its
// cause until a later load succeeds. Only a first load that fails leaves no value.
class OrgStatusController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The organisation status belongs to the application root.")
    Q_PROPERTY(Status status READ status NOTIFY changed)
    // The failure's text in the UI language; empty unless Failed.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)
public:
    enum Status { Loading, Ready, Failed };
    Q_ENUM(Status)

    explicit OrgStatusController(OrganizationsApi &api, QObject *parent = nullptr);

    void setSubject(const std::optional<QString> &sub);
    // Loads the status again; the current value stays until the answer arrives (and after a
    // failure). Also the Retry of a failed load.
    Q_INVOKABLE void invalidate();
    // Loads again when the last load failed (a screen that shows the status asks when it opens).
    void loadAgainIfFailed();
    // Waits for the reload (for flows in C++ that act on its result).
    QCoro::Task<void> reload();

    Status status() const;
    // The status last loaded (also while a reload runs and after a reload failed); none while
    // loading the first time or after a first load failed.
    const std::optional<OrgStatus> &value() const { return m_value; }
    QString errorText() const;
    // Why the last load failed; empty unless Failed.
    std::exception_ptr failure() const { return m_load.failure; }
    // Whether a reload is under way while the last value stays shown.
    bool refreshing() const { return parlonix::refreshing(m_load); }

Q_SIGNALS:
    void changed();

private:
    OrganizationsApi &m_api;
    UserListLoad m_load;
    std::optional<OrgStatus> m_value;
};

} // namespace parlonix
