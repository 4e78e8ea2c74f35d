import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core

// A row with a label and a switch; `toggled` carries the new position.
Item {
    id: row
    property string label
    property bool checked: false
    property bool divider: false
    signal toggled(bool value)

    Layout.fillWidth: true
    implicitHeight: Math.max(labelText.implicitHeight, toggle.implicitHeight) + 2 * Theme.spacingL

    Rectangle {
        visible: row.divider
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: Theme.border
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingXl
        anchors.rightMargin: Theme.spacingXl
        spacing: Theme.spacingL
        Label {
            id: labelText
            Layout.fillWidth: true
            text: row.label
            font.pixelSize: Theme.fontBody
            color: Theme.text
            wrapMode: Text.Wrap
        }
        Switch {
            id: toggle
            objectName: row.objectName + "Switch"
            checked: row.checked
            Accessible.name: row.label
            // The controller stores the change; the binding follows the stored state.
            onToggled: row.toggled(checked)
            indicator: Rectangle {
                implicitWidth: 40
                implicitHeight: 22
                x: toggle.leftPadding
                y: (toggle.height - height) / 2
                radius: height / 2
                color: toggle.checked ? Theme.brand : Theme.borderStrong
                Rectangle {
                    x: toggle.checked ? parent.width - width - 3 : 3
                    y: 3
                    width: parent.height - 6
                    height: width
                    radius: width / 2
                    color: Theme.surface
                    Behavior on x { NumberAnimation { duration: Theme.durationEnter } }
                }
            }
        }
    }
}
