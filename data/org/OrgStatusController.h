#pragma once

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
// screen). While the first load runs there is no value; a reload after an invalidation keeps the
// value shown until the new one arrives, so the screen does not fall back to a spinner between
// an action and its result. A failed load carries its failure and no value.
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
    // Loads the status again; the current value stays until the answer arrives.
    Q_INVOKABLE void invalidate();
    // Waits for the reload (for flows in C++ that act on its result).
    QCoro::Task<void> reload();

    Status status() const { return m_status; }
    // The status once loaded (also while a reload runs); none while loading the first time or
    // after a failure.
    const std::optional<OrgStatus> &value() const { return m_value; }
    QString errorText() const;
    // Whether a reload is under way while the last value stays shown.
    bool refreshing() const { return m_refreshing; }

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> load();

    OrganizationsApi &m_api;
    std::optional<QString> m_sub;
    std::optional<OrgStatus> m_value;
    std::exception_ptr m_error;
    Status m_status = Loading;
    bool m_started = false;
    bool m_refreshing = false;
    // Answers to a request made for an earlier user or before a later invalidation are dropped.
    quint64 m_generation = 0;
};

} // namespace parlonix
