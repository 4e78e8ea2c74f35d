import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The recordings kept on this device, at /recordings: play, upload, rename and delete each.
Rectangle {
    id: screen
    objectName: "recordingsScreen"
    color: Theme.background

    // The recordings on this device, their upload, the shared player, notices, dialogs and the UI
    // language.
    required property RecorderFamily family

    RecordingsScreenController {
        id: screenController
        objectName: "recordingsScreenController"
        recordings: screen.family.recordings
        preview: screen.family.preview
        uploadFlow: screen.family.uploadFlow
        toasts: screen.family.toasts
        dialogs: screen.family.dialogs
        language: screen.family.locale.languageTag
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
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingXs
                RowLayout {
                    spacing: Theme.spacingM
                    Label {
                        objectName: "recordingsTitle"
                        text: qsTrId("recordings")
                        font.pixelSize: Theme.fontHeading
                        font.weight: Font.Bold
                        color: Theme.text
                    }
                    Rectangle {
                        objectName: "recordingsBadge"
                        visible: screenController.countText.length > 0
                        implicitWidth: Math.max(implicitHeight, badgeText.implicitWidth + 2 * Theme.spacingM)
                        implicitHeight: 22
                        radius: height / 2
                        color: Theme.accentSurface
                        border.color: Theme.accentBorder
                        Label {
                            id: badgeText
                            anchors.centerIn: parent
                            text: screenController.countText
                            font.pixelSize: Theme.fontCaption
                            font.weight: Font.DemiBold
                            color: Theme.accentText
                        }
                    }
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("audioRecordedOnThisDeviceUploadA")
                    font.pixelSize: Theme.fontBody
                    color: Theme.textMuted
                    wrapMode: Text.Wrap
                }
            }
            Button {
                id: newButton
                objectName: "newRecordingButton"
                text: qsTrId("newRecording")
                hoverEnabled: true
                onClicked: screen.family.showRecorder()
                contentItem: RowLayout {
                    spacing: Theme.spacingM
                    Icon {
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        name: "recorder"
                        color: Theme.textOnAccent
                    }
                    Label {
                        text: newButton.text
                        color: Theme.textOnAccent
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.DemiBold
                    }
                }
                background: Rectangle {
                    implicitHeight: 40
                    radius: Theme.buttonRadius
                    color: newButton.pressed ? Theme.brandPressed : newButton.hovered ? Theme.brandHover : Theme.brand
                }
            }
        }

        // ---- Content ----
        Rectangle {
            objectName: "recordingsContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Theme.cardRadius
            color: Theme.surface
            border.color: Theme.border
            clip: true

            BusyIndicator {
                objectName: "recordingsSpinner"
                anchors.centerIn: parent
                visible: screenController.view === RecordingsScreenController.Loading
                running: visible
            }

            ColumnLayout {
                objectName: "recordingsError"
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Theme.spacing3xl, 480)
                visible: screenController.view === RecordingsScreenController.Failed
                spacing: Theme.spacingL
                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 36
                    Layout.preferredHeight: 36
                    name: "error"
                    color: Theme.danger
                }
                Label {
                    Layout.fillWidth: true
                    text: screenController.errorText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.dangerText
                    font.pixelSize: Theme.fontBody
                }
            }

            ColumnLayout {
                objectName: "recordingsEmpty"
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Theme.spacing3xl, 520)
                visible: screenController.view === RecordingsScreenController.Empty
                spacing: Theme.spacingMl
                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 36
                    Layout.preferredHeight: 36
                    name: "recordings"
                    color: Theme.iconFaint
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("noRecordingsYetOpenRecorder")
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontBody
                }
            }

            ListView {
                objectName: "recordingsList"
                anchors.fill: parent
                anchors.margins: 1
                topMargin: Theme.spacingXs
                visible: screenController.view === RecordingsScreenController.List
                model: screen.family.recordings.items
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: RecordingRow {
                    width: ListView.view.width
                    controller: screenController
                    onRenameRequested: screen.showRename(recordingId, name)
                    onOpenInLibraryRequested: screen.family.showLibrary()
                }
            }
        }
    }

    function showRename(recordingId, name) {
        screen.family.dialogs.show(renameComponent, qsTrId("renameRecording"), 420, null, null,
                             { recordingId: recordingId, currentName: name, controller: screenController,
                                        dialogs: screen.family.dialogs })
    }

    Component {
        id: renameComponent
        RenameRecordingDialog {}
    }
}
