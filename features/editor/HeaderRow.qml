import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The shown transcription's title and word count, and Download, Find, Public link, Edit, Reset
// and Save.
Item {
    id: row
    required property EditorController editor
    implicitHeight: Math.max(titleRow.implicitHeight, buttons.implicitHeight)

    // The title above its word count: beside the buttons, which are wide in some languages, the
    // two on one line did not fit.
    Column {
        id: titleRow
        anchors.left: parent.left
        anchors.right: buttons.left
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        Label {
            objectName: "headerTitle"
            text: row.editor.headerTitle
            font.pixelSize: Theme.fontTitle
            font.weight: Font.DemiBold
            color: Theme.text
        }
        Label {
            id: words
            objectName: "headerWords"
            text: row.editor.headerWords
            font.pixelSize: Theme.fontCaption
            color: Theme.textMuted
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingS
        TextButton {
            objectName: "downloadButton"
            compact: true
            iconName: "download"
            text: qsTrId("download")
            onClicked: row.editor.exportTranscript()
        }
        TextButton {
            objectName: "findButton"
            compact: true
            iconName: "search"
            text: qsTrId("find")
            onClicked: row.editor.toggleFind()
        }
        TextButton {
            objectName: "publicLinkButton"
            compact: true
            iconName: "link"
            text: qsTrId("publicLink")
            onClicked: row.editor.openShare()
        }
        TextButton {
            objectName: "editButton"
            compact: true
            iconName: row.editor.editMode ? "check" : "pencil"
            //% "Done"
            text: row.editor.editMode ? qsTrId("done") : qsTrId("edit")
            onClicked: row.editor.toggleEditMode()
        }
        TextButton {
            objectName: "resetButton"
            compact: true
            iconName: "refresh"
            text: qsTrId("reset")
            onClicked: row.editor.startReset()
        }
        TextButton {
            objectName: "saveButton"
            compact: true
            filled: true
            iconName: "save"
            busy: row.editor.saving
            enabled: row.editor.canSave
            text: qsTrId("save")
            onClicked: row.editor.startSave()
        }
    }
}
