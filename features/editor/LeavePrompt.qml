import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// Asked before leaving the editor with unsaved edits: Save, Discard or Cancel.
ColumnLayout {
    id: body
    objectName: "leavePrompt"
    property DialogRequest request
    spacing: Theme.spacingL

    Label {
        objectName: "leaveMessage"
        Layout.fillWidth: true
        //% "This transcript has edits that are not saved. Save them before leaving?"
        text: qsTrId("unsavedChangesMessage")
        wrapMode: Text.Wrap
        font.pixelSize: Theme.fontBody
        color: Theme.textSecondary
    }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        spacing: Theme.spacingM
        TextButton {
            objectName: "leaveCancel"
            text: qsTrId("cancel")
            onClicked: body.request?.finish()
        }
        TextButton {
            objectName: "leaveDiscard"
            danger: true
            text: qsTrId("discard")
            onClicked: body.request?.finish("discard")
        }
        TextButton {
            objectName: "leaveSave"
            filled: true
            focus: true
            text: qsTrId("save")
            onClicked: body.request?.finish("save")
        }
    }
}
