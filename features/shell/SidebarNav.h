#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

// One entry of the sidebar's navigation list. `route` is empty for the upload entry, which
// starts the upload flow instead of navigating.
struct NavItem {
    QString key;      // "dashboard", "upload", ...
    QString labelKey; // string table key of the label
    QString route;

    bool operator==(const NavItem &) const = default;
};

// The navigation entries in display order.
const QList<NavItem> &navItems();
// The label of an entry in the shown language (navLabel).
QString navLabel(const NavItem &item);
// Whether the row of `route` is the selected one at `location`: "/" only on "/" itself, any
// other route on itself and on the paths below it. A row without a route is never selected.
bool navItemSelected(const QString &route, const QString &location);

// The navigation list for the sidebar's QML.
class SidebarNav : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Each entry as a map: key, labelKey, route.
    Q_PROPERTY(QVariantList items READ items CONSTANT)
public:
    using QObject::QObject;
    QVariantList items() const;
    Q_INVOKABLE bool selected(const QString &route, const QString &location) const {
        return navItemSelected(route, location);
    }
};

} // namespace parlonix
