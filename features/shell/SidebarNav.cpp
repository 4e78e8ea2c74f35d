/*
 * Defines the sidebar's fixed navigation entries and the rule for which row is highlighted, and
 * exposes the entries to QML as plain maps.
 */
#include "features/shell/SidebarNav.h"

#include <QVariantMap>

namespace parlonix {

const QList<NavItem> &navItems() {
    // Built once, on the first call, and shared by reference; the order here is the display order.
    static const QList<NavItem> items{
        {QStringLiteral("dashboard"), QStringLiteral("navDashboard"), QStringLiteral("/")},
        {QStringLiteral("upload"), QStringLiteral("navUploadFile"), QString()},
        {QStringLiteral("recorder"), QStringLiteral("recorder"), QStringLiteral("/recorder")},
        {QStringLiteral("recordings"), QStringLiteral("recordings"), QStringLiteral("/recordings")},
        {QStringLiteral("transcriptions"), QStringLiteral("myTranscriptions"),
         QStringLiteral("/transcriptions")},
        {QStringLiteral("liveTranslation"), QStringLiteral("navLiveTranslation"), QStringLiteral("/live")},
        {QStringLiteral("vocabulary"), QStringLiteral("myVocabularyCard"), QStringLiteral("/vocabulary")},
        {QStringLiteral("settings"), QStringLiteral("settings"), QStringLiteral("/settings")},
        {QStringLiteral("organization"), QStringLiteral("navOrganization"), QStringLiteral("/organization")},
    };
    return items;
}

// The key is passed to qtTrId as UTF-8 bytes on every call, so the label follows whichever
// translation is loaded.
QString navLabel(const NavItem &item) { return qtTrId(item.labelKey.toUtf8().constData()); }

bool navItemSelected(const QString &route, const QString &location) {
    if (route.isEmpty()) return false;
    // The root route selects only itself, so the dashboard row stays unselected at "/settings".
    if (route == QLatin1String("/")) return location == QLatin1String("/");
    // The added slash stops prefixes that are not path segments: "/recordings/42" selects
    // "/recordings", but "/recordingsx" does not.
    return location == route || location.startsWith(route + QLatin1Char('/'));
}

QVariantList SidebarNav::items() const {
    QVariantList list;
    for (const NavItem &item : navItems())
        list << QVariantMap{{QStringLiteral("key"), item.key},
                            {QStringLiteral("labelKey"), item.labelKey},
                            {QStringLiteral("route"), item.route}};
    return list;
}

} // namespace parlonix
