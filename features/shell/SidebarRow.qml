import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One clickable row of the sidebar: an icon and a label; the selected row is blue and bolder.
ItemDelegate {
    id: row
    property string iconName
    property string label
    property bool selected: false
    signal activated()

    Layout.fillWidth: true
    implicitHeight: 40
    leftPadding: 12
    rightPadding: 12
    hoverEnabled: true
    onClicked: row.activated()
    Accessible.name: label

    background: Rectangle {
        radius: 8
        color: row.selected ? "#1D4ED8" : row.hovered ? "#1AFFFFFF" : "transparent"
    }
    contentItem: RowLayout {
        spacing: 12
        SidebarIcon {
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            name: row.iconName
        }
        Label {
            objectName: "rowLabel"
            Layout.fillWidth: true
            text: row.label
            color: "#FFFFFF"
            font.pixelSize: 14
            font.weight: row.selected ? Font.DemiBold : Font.Normal
            elide: Text.ElideRight
        }
    }
}
