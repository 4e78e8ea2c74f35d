import QtQuick
import QtQuick.Controls
import Parlonix.Core
import Parlonix.Components

// The folders strip: a new-folder button, "All Files" and the top-level folders by position.
// While the folders first load, placeholder chips follow "All Files"; after a failure, a small
// "Couldn't load folders · Retry".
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
    model: folders.status === FoldersModel.Failed ? [] : folders.strip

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
    footer: Item {
        width: strip.folders.status === FoldersModel.Ready ? 0 : footerContent.width + strip.spacing
        height: 32
        Item {
            id: footerContent
            x: strip.spacing
            width: strip.folders.status === FoldersModel.Loading ? placeholders.width : failure.implicitWidth
            height: 32
            PlaceholderChips {
                id: placeholders
                objectName: "folderPlaceholders"
                visible: strip.folders.status === FoldersModel.Loading
            }
            StripFailure {
                id: failure
                objectName: "foldersFailure"
                visible: strip.folders.status === FoldersModel.Failed
                //% "Couldn't load folders"
                text: qsTrId("couldntLoadFolders")
                onRetry: strip.folders.invalidate()
            }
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
