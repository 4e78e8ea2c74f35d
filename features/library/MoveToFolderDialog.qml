import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The body of the "Move to folder" dialog: the root row, then every loaded folder in the
// service's order (sub-folders too). A tap closes the dialog and moves the recording.
ColumnLayout {
    id: body
    objectName: "moveToFolderDialog"
    required property LibraryFamily family
    property string recordId
    property string fileName
    spacing: Theme.spacingXs

    FolderActions {
        id: actions
        family: body.family
    }

    function choose(folderId) {
        actions.moveTo(folderId, body.recordId)
        body.family.dialogs.pop()
    }

    Label {
        objectName: "movingText"
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spacingM
        text: actions.movingText(body.fileName)
        elide: Text.ElideRight
        property bool mayElide: true // the user's own data, of any length
        color: Theme.textMuted
        font.pixelSize: Theme.fontLabel
    }
    ItemDelegate {
        objectName: "moveToRoot"
        Layout.fillWidth: true
        onClicked: body.choose(undefined)
        contentItem: RowLayout {
            spacing: Theme.spacingMl
            Icon { Layout.preferredWidth: 16; Layout.preferredHeight: 16; name: "folderOpen" }
            Label { Layout.fillWidth: true; text: qsTrId("rootNoFolder"); font.pixelSize: Theme.fontBody }
        }
    }
    Repeater {
        model: body.family.folders.failed ? null : body.family.folders
        delegate: ItemDelegate {
            required property string folderId
            required property string name
            required property color color
            required property int fileCount
            objectName: "moveTo_" + folderId
            Layout.fillWidth: true
            onClicked: body.choose(folderId)
            contentItem: RowLayout {
                spacing: Theme.spacingMl
                Icon { Layout.preferredWidth: 16; Layout.preferredHeight: 16; name: "folder"; color: parent.parent.color }
                Label { objectName: "folderRowName"; Layout.fillWidth: true; text: name; elide: Text.ElideRight; property bool mayElide: true; font.pixelSize: Theme.fontBody }
                Label { text: qsTrId("folderFileCount", fileCount); color: Theme.textMuted; font.pixelSize: Theme.fontCaption }
            }
        }
    }
}
