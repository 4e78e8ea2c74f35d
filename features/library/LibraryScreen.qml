import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The library at /transcriptions: search, the list of recordings with its states, further
// pages, and the bulk actions on the selected recordings.
Rectangle {
    id: screen
    objectName: "libraryScreen"
    color: Theme.background

    // The library's objects: its controller, filters, folders and tags, the export and upload
    // flows, the preview player, notices and dialogs.
    required property LibraryFamily family
    readonly property LibraryController library: family.controller
    readonly property FilteredLibraryModel filtered: family.filtered

    LibraryScreenController {
        id: screenController
        objectName: "libraryScreenController"
        family: screen.family
    }
    property alias controller: screenController

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing3xl
        spacing: Theme.spacingXl

        // ---- Header ----
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingL
            Label {
                objectName: "libraryTitle"
                Layout.fillWidth: true
                text: qsTrId("myTranscriptions")
                font.pixelSize: Theme.fontHeading
                font.weight: Font.Bold
                color: Theme.text
                elide: Text.ElideRight
            }
            Button {
                id: uploadButton
                objectName: "libraryUploadButton"
                text: qsTrId("uploadAudioOrVideoFile")
                hoverEnabled: true
                onClicked: screen.family.uploadFlow.pickAndUploadAudio()
                contentItem: RowLayout {
                    spacing: Theme.spacingM
                    Icon {
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        name: "upload"
                        color: Theme.textOnAccent
                    }
                    Label {
                        text: uploadButton.text
                        color: Theme.textOnAccent
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.DemiBold
                    }
                }
                background: Rectangle {
                    implicitHeight: 40
                    radius: Theme.buttonRadius
                    color: uploadButton.pressed ? Theme.brandPressed : uploadButton.hovered ? Theme.brandHover : Theme.brand
                }
            }
        }

        // ---- Search ----
        TextField {
            id: searchField
            objectName: "searchField"
            Layout.fillWidth: true
            Layout.maximumWidth: 520
            leftPadding: searchIcon.x + searchIcon.width + Theme.spacingM
            placeholderText: qsTrId("searchFiles")
            text: screenController.searchText
            onTextEdited: screenController.searchText = text
            font.pixelSize: Theme.fontBody
            background: Rectangle {
                implicitHeight: 40
                radius: Theme.buttonRadius
                color: Theme.surface
                border.color: searchField.activeFocus ? Theme.brand : Theme.border
            }
            Icon {
                id: searchIcon
                x: Theme.spacingL
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                name: "search"
                color: Theme.textMuted
            }
        }

        // ---- Folders and tags ----
        FoldersBar {
            family: screen.family
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
        }
        TagsBar {
            tags: screen.family.tags
            filters: screen.family.filters
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
        }

        // ---- Content ----
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Theme.cardRadius
            color: Theme.surface
            border.color: Theme.border
            clip: true

            readonly property int view: screenController.contentView
            objectName: "libraryContent"

            BusyIndicator {
                objectName: "librarySpinner"
                anchors.centerIn: parent
                visible: parent.view === LibraryScreenController.Loading
                running: visible
            }

            ColumnLayout {
                objectName: "libraryError"
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Theme.spacing3xl, 480)
                visible: parent.view === LibraryScreenController.Failed
                spacing: Theme.spacingL
                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 36
                    Layout.preferredHeight: 36
                    name: "error"
                    color: Theme.danger
                }
                Label {
                    objectName: "libraryErrorText"
                    Layout.fillWidth: true
                    text: screen.library.errorText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.dangerText
                    font.pixelSize: Theme.fontBody
                }
                Button {
                    objectName: "retryButton"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTrId("retry")
                    onClicked: screen.library.requestRefresh()
                }
            }

            ColumnLayout {
                objectName: "libraryEmpty"
                anchors.centerIn: parent
                visible: parent.view === LibraryScreenController.Empty
                spacing: Theme.spacingMl
                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 36
                    Layout.preferredHeight: 36
                    name: "empty"
                    color: Theme.iconFaint
                }
                Label {
                    objectName: "libraryEmptyText"
                    Layout.alignment: Qt.AlignHCenter
                    text: screenController.emptyText
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontBody
                }
            }

            ListView {
                id: list
                objectName: "libraryList"
                anchors.fill: parent
                anchors.margins: 1
                topMargin: Theme.spacingXs
                visible: parent.view === LibraryScreenController.List
                model: screen.filtered
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: LibraryRow {
                    width: ListView.view.width
                    controller: screenController
                    tags: screen.family.tags
                    exportFlow: screen.family.exportFlow
                    preview: screen.family.preview
                    onMoveRequested: screen.showMoveToFolder(recordId, fileName)
                    onTagsRequested: screen.showManageTags(recordId, fileName, tagIds)
                }
                footer: Item {
                    width: ListView.view.width
                    height: screen.library.hasValue && (screen.library.hasMore || screen.library.loadingMore)
                            ? 64 : 16
                    Button {
                        id: loadMore
                        objectName: "loadMoreButton"
                        anchors.centerIn: parent
                        visible: screen.library.hasValue && screen.library.hasMore && !screen.library.loadingMore
                        text: qsTrId("loadMore")
                        hoverEnabled: true
                        onClicked: screenController.startLoadMore()
                        contentItem: Label {
                            text: loadMore.text
                            color: Theme.brand
                            font.pixelSize: Theme.fontLabel
                            font.weight: Font.DemiBold
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle {
                            implicitWidth: 120
                            implicitHeight: Theme.buttonMinHeight
                            radius: Theme.buttonRadius
                            color: loadMore.hovered ? Theme.accentSurface : Theme.surface
                            border.color: Theme.brand
                        }
                    }
                    BusyIndicator {
                        objectName: "loadMoreSpinner"
                        anchors.centerIn: parent
                        width: 28
                        height: 28
                        visible: screen.library.loadingMore
                        running: visible
                    }
                }
                // Room for the bulk bar under the last row.
                bottomMargin: screenController.selectedCount > 0 ? 72 : 0
            }
        }
    }

    function showMoveToFolder(recordId, fileName) {
        family.dialogs.show(moveComponent, qsTrId("moveToFolder"), 460, null, null,
                             { recordId: recordId, fileName: fileName })
    }

    function showManageTags(recordId, fileName, tagIds) {
        family.dialogs.show(tagsComponent, qsTrId("tags"), 460, null, null,
                             { recordId: recordId, fileName: fileName, tagIds: tagIds })
    }

    Component {
        id: moveComponent
        MoveToFolderDialog {
            family: screen.family
        }
    }
    Component {
        id: tagsComponent
        ManageTagsDialog {
            family: screen.family
        }
    }

    BulkBar {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing3xl
        visible: screenController.selectedCount > 0
        controller: screenController
    }
}
