import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// Copy, Export, Share, Email, Email AI Subject, the fillers, undo and redo, and follow playback.
Flow {
    id: row
    required property EditorController editor
    spacing: Theme.spacingS

    TextButton {
        objectName: "copyButton"
        compact: true
        iconName: "copy"
        text: qsTrId("copy")
        onClicked: row.editor.copy()
    }
    TextButton {
        objectName: "exportButton"
        compact: true
        iconName: "export"
        text: qsTrId("export")
        onClicked: row.editor.exportTranscript()
    }
    TextButton {
        objectName: "shareButton"
        compact: true
        iconName: "share"
        text: qsTrId("share")
        onClicked: row.editor.copy()
    }
    TextButton {
        objectName: "emailButton"
        compact: true
        iconName: "aiMail"
        text: qsTrId("email")
        onClicked: row.editor.email()
    }
    TextButton {
        objectName: "emailAiButton"
        compact: true
        iconName: "sparkle"
        text: qsTrId("emailAiSubject")
        onClicked: row.editor.startEmailAi()
    }
    TextButton {
        objectName: "fillersButton"
        compact: true
        iconName: "eye"
        text: row.editor.fillersHidden ? qsTrId("showFillers") : qsTrId("hideFillers")
        onClicked: row.editor.toggleFillers()
    }
    TextButton {
        objectName: "undoButton"
        compact: true
        iconName: "undo"
        //% "Undo"
        text: qsTrId("undo")
        enabled: row.editor.canUndo
        onClicked: row.editor.undo()
    }
    TextButton {
        objectName: "redoButton"
        compact: true
        iconName: "redo"
        //% "Redo"
        text: qsTrId("redo")
        enabled: row.editor.canRedo
        onClicked: row.editor.redo()
    }
    CheckBox {
        id: followBox
        objectName: "followPlayback"
        //% "Follow playback"
        text: qsTrId("followPlayback")
        font.pixelSize: Theme.fontCaption
        checked: row.editor.family ? row.editor.family.followPlayback : true
        onToggled: row.editor.family.followPlayback = checked
    }
}
