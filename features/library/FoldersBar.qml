import QtQuick
import QtQuick.Controls
import Parlonix.Core
import Parlonix.Components

// The folders strip: a new-folder button, "All Files" and the top-level folders by position.
// While the folders first load or after a failure only the button and "All Files" show.
ListView {
    id: strip
    objectName: "foldersBar"
    required property LibraryFamily family
    readonly property FoldersModel folders: family.folders
    readonly property var active: family.filters.activeFolder

    implicitHeight: 36
    orientation: ListView.Horizontal
    spacing: Theme.spacingM
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // A reload keeps the chips it had until the new list is there.
    model: folders.failed ? [] : folders.strip

    header: Row {
        spacing: Theme.spacingM
        rightPadding: Theme.spacingM
        IconButton {
            objectName: "newFolderButton"
            width: 32
            height: 32
            iconName: "folderPlus"
            iconColor: Theme.brand
            tip: qsTrId("createNewFolder")
            onClicked: strip.showCreateFolder()
        }
        FilterChip {
            objectName: "allFilesChip"
            label: qsTrId("allFiles")
            iconName: "folderOpen"
            selected: strip.active === undefined || strip.active === null
            onClicked: strip.family.filters.showAllFolders()
        }
    }
    delegate: FilterChip {
        required property var modelData
        objectName: "folderChip_" + modelData.id
        label: modelData.name + " (" + modelData.fileCount + ")"
        iconName: modelData.shared ? "group" : "folder"
        accent: modelData.color
        selected: strip.active === modelData.id
        onClicked: strip.family.filters.selectFolder(modelData.id)
    }

    function showCreateFolder() {
        family.dialogs.show(createFolderComponent, qsTrId("createNewFolder"), 420)
    }

    Component {
        id: createFolderComponent
        CreateFolderDialog {
            family: strip.family
        }
    }
}
