import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Components

// A chip of the folders or tags strip; a selected chip has a stronger border and a tinted
// background.
AbstractButton {
    id: chip
    property bool selected: false
    property color accent: Theme.brand
    property string iconName
    property bool dot: false
    property string label

    implicitHeight: 32
    implicitWidth: row.implicitWidth + 2 * Theme.spacingL
    hoverEnabled: true
    Accessible.name: label
    Accessible.checked: selected

    background: Rectangle {
        radius: height / 2
        color: chip.selected ? Theme.tint(chip.accent) : chip.hovered ? Theme.surfaceHover : Theme.surface
        border.width: chip.selected ? 2 : 1
        border.color: chip.selected ? chip.accent : Theme.border
    }
    contentItem: Item {
        RowLayout {
            id: row
            anchors.centerIn: parent
            spacing: Theme.spacingS
            Icon {
                visible: chip.iconName.length > 0
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
                name: chip.iconName
                color: chip.accent
            }
            Rectangle {
                visible: chip.dot
                Layout.preferredWidth: 8
                Layout.preferredHeight: 8
                radius: height / 2
                color: chip.accent
            }
            Label {
                text: chip.label
                font.pixelSize: Theme.fontLabel
                font.weight: chip.selected ? Font.DemiBold : Font.Normal
                color: Theme.text
            }
        }
    }
}
