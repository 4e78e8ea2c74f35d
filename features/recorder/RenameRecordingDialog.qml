import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The body of the "Rename recording" dialog: the name in a field with the focus; Save or Enter
// renames (blanks around the name are dropped, a blank name changes nothing), Cancel does not.
ColumnLayout {
    id: body
    objectName: "renameRecordingDialog"
    property string recordingId
    property string currentName
    property RecordingsScreenController controller
    property DialogService dialogs

    spacing: Theme.spacingM

    function submit() {
        if (body.controller) body.controller.submitRename(body.recordingId, nameField.text)
        body.dialogs.pop()
    }

    TextField {
        id: nameField
        objectName: "recordingNameField"
        Layout.fillWidth: true
        Layout.preferredWidth: 360
        text: body.currentName
        focus: true
        selectByMouse: true
        Component.onCompleted: {
            forceActiveFocus()
            selectAll()
        }
        onAccepted: body.submit()
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingM
        spacing: Theme.spacingM
        Item { Layout.fillWidth: true }
        Button {
            objectName: "renameCancel"
            text: qsTrId("cancel")
            flat: true
            onClicked: body.dialogs.pop()
        }
        Button {
            objectName: "renameSave"
            text: qsTrId("save")
            highlighted: true
            onClicked: body.submit()
        }
    }
}
