import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Components

// One clickable row of the sidebar: an icon and a label; the selected row is blue and bolder.
ItemDelegate {
    id: row
    property string iconName
    property string label
    property bool selected: false
    signal activated()

    Layout.fillWidth: true
    implicitHeight: 40
    leftPadding: Theme.spacingL
    rightPadding: Theme.spacingL
    hoverEnabled: true
    onClicked: row.activated()
    Accessible.name: label

    background: Rectangle {
        radius: Theme.buttonRadius
        color: row.selected ? Theme.sidebarSelected : row.hovered ? Theme.sidebarHover : Theme.transparent
    }
    contentItem: RowLayout {
        spacing: Theme.spacingL
        Icon {
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            name: row.iconName
            color: Theme.sidebarText
        }
        Label {
            objectName: "rowLabel"
            Layout.fillWidth: true
            text: row.label
            color: Theme.sidebarText
            font.pixelSize: Theme.fontBody
            font.weight: row.selected ? Font.DemiBold : Font.Normal
            elide: Text.ElideRight
        }
    }
}
