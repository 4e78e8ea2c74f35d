#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

// The signed-in user, built from the identity provider's profile. `sub` is the user's identity
// towards the service.
class AppUser {
    Q_GADGET
    QML_VALUE_TYPE(appUser)
    Q_PROPERTY(QString sub READ qmlSub CONSTANT)
    Q_PROPERTY(QString email READ qmlEmail CONSTANT)
    Q_PROPERTY(QString name READ qmlName CONSTANT)
    Q_PROPERTY(QString picture READ qmlPicture CONSTANT)
    Q_PROPERTY(bool hasName READ hasName CONSTANT)
    Q_PROPERTY(QString initials READ initials CONSTANT)
public:
    QString sub;
    std::optional<QString> email;
    std::optional<QString> name;
    std::optional<QString> picture;

    // Raises std::invalid_argument when the profile's `sub` is not a text.
    static AppUser fromAuth0(const QJsonObject &profile);
    // {"sub":...,"email":...,"name":...,"picture":...} in this order, absent values as null.
    QByteArray toJson() const;
    // One or two capital letters from the name (or else the e-mail); "P" when there is nothing.
    QString initials() const;

    bool operator==(const AppUser &) const = default;

private:
    QString qmlSub() const { return sub; }
    QString qmlEmail() const { return email.value_or(QString()); }
    QString qmlName() const { return name.value_or(QString()); }
    QString qmlPicture() const { return picture.value_or(QString()); }
    bool hasName() const { return name.has_value(); }
};

} // namespace parlonix

Q_DECLARE_METATYPE(parlonix::AppUser)
