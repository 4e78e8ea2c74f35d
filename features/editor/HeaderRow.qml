import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The shown transcription's title and word count, and Download, Find, Public link, Edit, Reset
// and Save.
RowLayout {
    id: row
    required property EditorController editor
    spacing: Theme.spacingS

    Label {
        objectName: "headerTitle"
        text: row.editor.headerTitle
        font.pixelSize: Theme.fontTitle
        font.weight: Font.DemiBold
        color: Theme.text
    }
    Label {
        objectName: "headerWords"
        Layout.fillWidth: true
        text: row.editor.headerWords
        elide: Text.ElideRight
        font.pixelSize: Theme.fontLabel
        color: Theme.textMuted
    }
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
