#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

// The application's own version and build number, asked of the platform once. `ready` turns true when the
// answer is in.
class PackageInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Package information belongs to the application root.")
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(QString version READ version NOTIFY changed)
    Q_PROPERTY(QString buildNumber READ buildNumber NOTIFY changed)
public:
    explicit PackageInfo(QObject *parent = nullptr);

    bool ready() const { return m_ready; }
    QString version() const { return m_version; }
    QString buildNumber() const { return m_buildNumber; }

Q_SIGNALS:
    void changed();

private:
    bool m_ready = false;
    QString m_version;
    QString m_buildNumber;
};

} // namespace parlonix
