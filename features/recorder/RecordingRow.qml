import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// One local recording: play, name and details, status, upload, rename and delete.
Rectangle {
    id: row
    required property int index
    required property string recordingId
    required property string name
    required property string filePath
    required property string detailsText
    required property bool uploaded
    required property bool uploading
    required property bool keptByService
    required property RecordingsScreenController controller
    signal renameRequested()
    signal openInLibraryRequested()

    readonly property PreviewController preview: controller.preview
    readonly property bool active: preview !== null && preview.id !== "" && preview.id === recordingId
    readonly property bool loading: active && preview.loading
    readonly property bool playing: active && preview.playing

    objectName: "recordingRow_" + recordingId
    implicitHeight: 64
    color: hover.hovered ? Theme.surfaceHover : Theme.surface

    HoverHandler { id: hover }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.border
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingXl
        anchors.rightMargin: Theme.spacingL
        spacing: Theme.spacingL

        Item {
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            RingSpinner {
                objectName: "recordingSpinner"
                anchors.centerIn: parent
                visible: row.loading
                width: 18
                height: 18
            }
            RoundIconButton {
                objectName: "recordingPlayButton"
                anchors.fill: parent
                visible: !row.loading
                diameter: 36
                iconSize: 14
                iconName: row.playing ? "pause" : "play"
                iconColor: Theme.brand
                fill: row.active ? Theme.accentSurface : Theme.surfaceMuted
                fillHover: Theme.accentSurface
                outline: row.active ? Theme.accentBorder : Theme.transparent
                tip: row.playing ? qsTrId("pause") : qsTrId("playback")
                onClicked: row.controller.pressPlay(row.recordingId, row.filePath)
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 80
            spacing: Theme.spacingXxs
            Label {
                objectName: "recordingName"
                Layout.fillWidth: true
                text: row.name
                elide: Text.ElideRight
                property bool mayElide: true // the user's own data, of any length
                maximumLineCount: 1
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
                color: Theme.text
            }
            Label {
                objectName: "recordingDetails"
                Layout.fillWidth: true
                text: row.detailsText
                elide: Text.ElideRight
                property bool mayElide: true // the user's own data, of any length
                maximumLineCount: 1
                font.pixelSize: Theme.fontCaption
                color: Theme.textMuted
            }
        }

        Rectangle {
            objectName: "recordingStatus"
            implicitWidth: statusText.implicitWidth + 2 * Theme.spacingMl
            implicitHeight: 22
            radius: height / 2
            color: row.uploaded ? Theme.tint(Theme.positive)
                                : row.keptByService ? Theme.accentSurface : Theme.surfaceMuted
            Label {
                id: statusText
                anchors.centerIn: parent
                text: row.uploaded ? row.controller.uploadedText
                                   : row.keptByService ? row.controller.keptByServiceText
                                                       : row.controller.onDeviceText
                font.pixelSize: Theme.fontCaption
                font.weight: Font.DemiBold
                color: row.uploaded ? Theme.positive : row.keptByService ? Theme.accentText : Theme.textMuted
            }
        }

        // Not for a live session the service keeps: it is in the library already.
        Button {
            id: uploadButton
            objectName: "recordingUploadButton"
            visible: !row.uploaded && !row.keptByService
            // Once pressed it waits for the upload to end: a second press would send it again.
            enabled: !row.uploading
            text: row.uploading ? qsTrId("uploading") : qsTrId("upload")
            hoverEnabled: true
            onClicked: row.controller.pressUpload(row.recordingId)
            contentItem: RowLayout {
                spacing: Theme.spacingS
                Item {
                    Layout.preferredWidth: 14
                    Layout.preferredHeight: 14
                    Icon {
                        anchors.fill: parent
                        visible: !row.uploading
                        name: "upload"
                        color: Theme.brand
                    }
                    RingSpinner {
                        objectName: "recordingUploadSpinner"
                        anchors.fill: parent
                        visible: row.uploading
                    }
                }
                Label {
                    text: uploadButton.text
                    font.pixelSize: Theme.fontLabel
                    font.weight: Font.DemiBold
                    color: row.uploading ? Theme.textMuted : Theme.brand
                }
            }
            background: Rectangle {
                implicitHeight: 32
                radius: Theme.buttonRadius
                color: uploadButton.hovered && uploadButton.enabled ? Theme.accentSurface : Theme.surface
                border.color: row.uploading ? Theme.border : Theme.accentBorder
            }
        }

        Button {
            id: libraryButton
            objectName: "recordingLibraryButton"
            visible: row.keptByService && !row.uploaded
            text: qsTrId("openInLibrary")
            hoverEnabled: true
            onClicked: row.openInLibraryRequested()
            contentItem: RowLayout {
                spacing: Theme.spacingS
                Icon {
                    Layout.preferredWidth: 14
                    Layout.preferredHeight: 14
                    name: "transcriptions"
                    color: Theme.brand
                }
                Label {
                    text: libraryButton.text
                    font.pixelSize: Theme.fontLabel
                    font.weight: Font.DemiBold
                    color: Theme.brand
                }
            }
            background: Rectangle {
                implicitHeight: 32
                radius: Theme.buttonRadius
                color: libraryButton.hovered ? Theme.accentSurface : Theme.surface
                border.color: Theme.accentBorder
            }
        }

        Row {
            spacing: Theme.spacingXxs
            ToolButton {
                id: renameButton
                objectName: "recordingRenameButton"
                implicitWidth: 32
                implicitHeight: 32
                hoverEnabled: true
                Accessible.name: qsTrId("rename")
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("rename")
                ToolTip.delay: Theme.toolTipDelay
                onClicked: row.renameRequested()
                contentItem: Item {
                    Icon {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        name: "pencil"
                    }
                }
                background: Rectangle {
                    radius: Theme.radiusM
                    color: renameButton.pressed ? Theme.controlPressed
                                                : renameButton.hovered ? Theme.controlHover : Theme.transparent
                }
            }
            ToolButton {
                id: deleteButton
                objectName: "recordingDeleteButton"
                implicitWidth: 32
                implicitHeight: 32
                hoverEnabled: true
                Accessible.name: qsTrId("delete")
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("delete")
                ToolTip.delay: Theme.toolTipDelay
                onClicked: row.controller.pressDelete(row.recordingId)
                contentItem: Item {
                    Icon {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        name: "trash"
                        color: deleteButton.hovered ? Theme.danger : Theme.icon
                    }
                }
                background: Rectangle {
                    radius: Theme.radiusM
                    color: deleteButton.pressed ? Theme.dangerSurface
                                                : deleteButton.hovered ? Theme.dangerSurface : Theme.transparent
                }
            }
        }
    }
}
