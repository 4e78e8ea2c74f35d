import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// A role's label on a pill: amber with a crown for the owner, grey for everyone else.
Rectangle {
    id: badge
    property string label
    property bool founder: false
    property bool large: false

    visible: label.length > 0
    implicitWidth: row.implicitWidth + 2 * (large ? Theme.spacingM : Theme.spacingS)
    implicitHeight: row.implicitHeight + (large ? Theme.spacingS : Theme.spacingXxs) * 2
    radius: height / 2
    color: founder ? Theme.warningSurface : Theme.surfaceMuted
    border.color: founder ? Theme.warningBorder : Theme.border

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: Theme.spacingXs
        Icon {
            visible: badge.founder
            name: "crown"
            color: Theme.warningText
            Layout.preferredWidth: badge.large ? 14 : 11
            Layout.preferredHeight: Layout.preferredWidth
        }
        Label {
            text: badge.label
            font.pixelSize: badge.large ? Theme.fontLabel : Theme.fontBadge
            font.weight: Font.DemiBold
            color: badge.founder ? Theme.warningText : Theme.textMuted
        }
    }
}
