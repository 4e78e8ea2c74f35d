import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The body of the "Create New Folder" dialog.
ColumnLayout {
    id: body
    objectName: "createFolderDialog"
    spacing: 8
    required property LibraryFamily family

    FolderActions {
        id: actions
        family: body.family
    }

    function submit() {
        if (actions.submitFolderName(nameField.text))
            body.family.dialogs.pop()
    }

    Label {
        text: qsTrId("folderName")
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Theme.text
    }
    TextField {
        id: nameField
        objectName: "folderNameField"
        Layout.fillWidth: true
        placeholderText: qsTrId("enterFolderName")
        focus: true
        Component.onCompleted: forceActiveFocus()
        onAccepted: body.submit()
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8
        spacing: 8
        Item { Layout.fillWidth: true }
        Button {
            objectName: "createFolderCancel"
            text: qsTrId("cancel")
            flat: true
            onClicked: body.family.dialogs.pop()
        }
        Button {
            objectName: "createFolderSubmit"
            text: qsTrId("create")
            highlighted: true
            onClicked: body.submit()
        }
    }
}
