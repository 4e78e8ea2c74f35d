import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// Find and replace over the whole document: find, replacement, Case, previous, next, the
// counter, Replace, Replace all and close. Its labels other than Close are fixed English texts.
RowLayout {
    id: bar
    objectName: "findBar"
    required property EditorController editor
    spacing: Theme.spacingS

    Connections {
        target: bar.editor
        function onFindFocusRequested() { findField.forceActiveFocus() }
    }

    TextField {
        id: findField
        objectName: "findField"
        Layout.preferredWidth: 180
        placeholderText: qsTrId("find")
        font.pixelSize: Theme.fontLabel
        text: bar.editor.findText
        onTextEdited: bar.editor.findText = text
        onAccepted: bar.editor.findNext()
    }
    TextField {
        id: replaceField
        objectName: "replaceField"
        Layout.preferredWidth: 160
        placeholderText: qsTrId("replaceWith")
        font.pixelSize: Theme.fontLabel
        text: bar.editor.replaceText
        onTextEdited: bar.editor.replaceText = text
        onAccepted: bar.editor.replaceCurrent()
    }
    CheckBox {
        objectName: "matchCase"
        text: qsTrId("matchCase")
        font.pixelSize: Theme.fontCaption
        checked: bar.editor.matchCase
        onToggled: bar.editor.matchCase = checked
    }
    IconTextButton {
        objectName: "findPrevious"
        iconName: "arrowUp"
        tip: qsTrId("previousMatch")
        onClicked: bar.editor.findPrevious()
    }
    IconTextButton {
        objectName: "findNext"
        iconName: "arrowDown"
        tip: qsTrId("nextMatch")
        onClicked: bar.editor.findNext()
    }
    Label {
        objectName: "findCounter"
        text: bar.editor.counterText
        font.pixelSize: Theme.fontCaption
        font.family: Theme.fontFamilyDigits
        color: Theme.textMuted
    }
    TextButton {
        objectName: "replaceOne"
        compact: true
        text: qsTrId("replace")
        onClicked: bar.editor.replaceCurrent()
    }
    TextButton {
        objectName: "replaceAll"
        compact: true
        text: qsTrId("replaceAll")
        onClicked: bar.editor.replaceAll()
    }
    Item { Layout.fillWidth: true }
    IconTextButton {
        objectName: "closeFind"
        iconName: "close"
        tip: qsTrId("close")
        onClicked: bar.editor.closeFind()
    }

    component IconTextButton: ToolButton {
        id: button
        property string iconName
        property string tip
        implicitWidth: 28
        implicitHeight: 28
        padding: 0
        hoverEnabled: true
        Accessible.name: tip
        ToolTip.visible: hovered
        ToolTip.text: tip
        ToolTip.delay: Theme.toolTipDelay
        contentItem: Item {
            Icon {
                anchors.centerIn: parent
                width: 14
                height: 14
                name: button.iconName
                color: Theme.icon
            }
        }
        background: Rectangle {
            radius: Theme.radiusM
            color: button.pressed ? Theme.controlPressed : button.hovered ? Theme.controlHover : Theme.transparent
        }
    }
}
