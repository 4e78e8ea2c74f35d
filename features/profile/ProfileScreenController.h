#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

class AuthController;
class Navigator;
class UsageController;

// What the profile screen shows: who is signed in and how much of the plan's minutes are used.
class ProfileScreenController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application root makes the profile screen's controller.")
    // The user's initials; "P" when no user is known.
    Q_PROPERTY(QString initials READ initials NOTIFY changed)
    // The user's name, or "Signed in" when the name is absent.
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(UsageView usageView READ usageView NOTIFY changed)
    // The plan's name, or "Free plan".
    Q_PROPERTY(QString planText READ planText NOTIFY changed)
    // "{used} / {max} min".
    Q_PROPERTY(QString minutesText READ minutesText NOTIFY changed)
    Q_PROPERTY(double minutesFraction READ minutesFraction NOTIFY changed)
public:
    // Loading: a spinner; Missing: no usage ("—"); Ready: the usage card.
    enum UsageView { Loading, Missing, Ready };
    Q_ENUM(UsageView)

    // All three must outlive the controller.
    ProfileScreenController(AuthController &auth, UsageController &usage, Navigator &navigator,
                            QObject *parent = nullptr);

    QString initials() const;
    QString displayName() const;
    QString email() const;
    UsageView usageView() const;
    QString planText() const;
    QString minutesText() const;
    double minutesFraction() const;

    Q_INVOKABLE void openOrganization();

    // Minutes as the account screens write them: thousands grouped with a comma ("60,000").
    static QString minutesFigure(qint64 minutes);

Q_SIGNALS:
    void changed();

private:
    AuthController &m_auth;
    UsageController &m_usage;
    Navigator &m_navigator;
};

} // namespace parlonix
