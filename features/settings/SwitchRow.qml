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
        }
    }
}
