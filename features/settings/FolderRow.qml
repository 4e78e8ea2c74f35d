import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// One folder row of the storage card: title, help, the current value (paler when it is not a
// chosen folder), a "Choose folder" button and, while a folder is chosen, a clear button.
Item {
    id: row
    property string title
    property string help
    property string value
    property bool pale: false
    property bool clearable: false
    property bool divider: false
    signal choose()
    signal clear()

    Layout.fillWidth: true
    implicitHeight: content.implicitHeight + 2 * Theme.spacingXl

    Rectangle {
        visible: row.divider
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: Theme.border
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.margins: Theme.spacingXl
        spacing: Theme.spacingL

        Icon {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            name: "folder"
            color: Theme.icon
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingXs
            Label {
                text: row.title
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
                color: Theme.text
            }
            Label {
                Layout.fillWidth: true
                text: row.help
                font.pixelSize: Theme.fontCaption
                color: Theme.textMuted
                wrapMode: Text.Wrap
            }
            Label {
                objectName: row.objectName + "Value"
                Layout.fillWidth: true
                text: row.value
                font.pixelSize: Theme.fontLabel
                color: row.pale ? Theme.textFaint : Theme.textSecondary
                elide: Text.ElideMiddle
                property bool mayElide: true // a folder path of any length
                ToolTip.visible: truncated && valueHover.hovered
                ToolTip.text: row.value
                ToolTip.delay: Theme.toolTipDelay
                HoverHandler { id: valueHover }
            }
        }
        ToolButton {
            id: clearButton
            objectName: row.objectName + "Clear"
            visible: row.clearable
            implicitWidth: 28
            implicitHeight: 28
            padding: 0
            hoverEnabled: true
            Accessible.name: qsTrId("reset")
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("reset")
            ToolTip.delay: Theme.toolTipDelay
            onClicked: row.clear()
            contentItem: Item {
                Icon {
                    anchors.centerIn: parent
                    width: 14
                    height: 14
                    name: "close"
                    color: Theme.icon
                }
            }
            background: Rectangle {
                radius: Theme.radiusM
                color: clearButton.pressed ? Theme.controlPressed
                     : clearButton.hovered ? Theme.controlHover : Theme.transparent
            }
        }
        TextButton {
            objectName: row.objectName + "Choose"
            iconName: "folderOpen"
            text: qsTrId("chooseFolder")
            onClicked: row.choose()
        }
    }
}
