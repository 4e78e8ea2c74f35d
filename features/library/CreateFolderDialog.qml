import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The body of the "Create New Folder" dialog.
ColumnLayout {
    id: body
    objectName: "createFolderDialog"
    spacing: Theme.spacingM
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
        font.pixelSize: Theme.fontLabel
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
        Layout.topMargin: Theme.spacingM
        spacing: Theme.spacingM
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
