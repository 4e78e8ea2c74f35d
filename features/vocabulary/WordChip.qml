import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// One vocabulary entry as a chip with a remove control.
Rectangle {
    id: chip
    property string word
    property bool enabledRemove: true
    signal removeRequested(string word)

    implicitWidth: row.implicitWidth + Theme.spacingL + Theme.spacingXs
    implicitHeight: 30
    radius: height / 2
    color: Theme.accentSurface
    border.color: Theme.accentBorder

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingXs
        Label {
            text: chip.word
            font.pixelSize: Theme.fontLabel
            color: Theme.accentText
            Layout.maximumWidth: 360
            elide: Text.ElideRight
            property bool mayElide: true // the user's own term, of any length
        }
        ToolButton {
            id: removeButton
            objectName: "removeWord"
            enabled: chip.enabledRemove
            implicitWidth: 22
            implicitHeight: 22
            padding: 0
            hoverEnabled: true
            Accessible.name: qsTrId("removeWord")
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("removeWord")
            ToolTip.delay: Theme.toolTipDelay
            onClicked: chip.removeRequested(chip.word)
            contentItem: Item {
                Icon {
                    anchors.centerIn: parent
                    width: 12
                    height: 12
                    name: "close"
                    color: Theme.accentText
                }
            }
            background: Rectangle {
                radius: width / 2
                color: removeButton.pressed ? Theme.accentBorder
                     : removeButton.hovered ? Theme.surface : Theme.transparent
            }
        }
    }
}
