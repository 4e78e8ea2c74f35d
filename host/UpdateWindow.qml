import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The update window of the Linux host: what the check of the update feed found. It stays open
// until closed; a new check from the settings screen shows it again.
Window {
    id: window
    objectName: "updateWindow"
    title: qsTrId("softwareUpdate")
    width: 560
    height: 440
    minimumWidth: 420
    minimumHeight: 260
    color: Theme.surface

    // The check (UpdateCheck): its state, texts and the download.
    required property QtObject updates

    // UpdateCheck.State: 1 checking, 3 a newer version found, 4 failed.
    readonly property bool checking: updates.state === 1
    readonly property bool found: updates.state === 3
    readonly property bool failed: updates.state === 4

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing3xl
        spacing: Theme.spacingL

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingXl
            Image {
                Layout.preferredWidth: 56
                Layout.preferredHeight: 56
                source: "image://asset/images/logo.png"
                fillMode: Image.PreserveAspectFit
                smooth: true
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingXs
                RowLayout {
                    spacing: Theme.spacingM
                    BusyIndicator {
                        objectName: "updateSpinner"
                        visible: window.checking
                        running: visible
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                    }
                    Label {
                        objectName: "updateHeadline"
                        Layout.fillWidth: true
                        text: window.updates.headline
                        font.pixelSize: Theme.fontTitleLarge
                        font.weight: Font.Bold
                        color: Theme.text
                        wrapMode: Text.Wrap
                    }
                }
                Label {
                    objectName: "updateDetail"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: window.updates.detail
                    font.pixelSize: Theme.fontBody
                    color: window.failed ? Theme.dangerText : Theme.textSubtle
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "updatePublished"
                    visible: window.found && text.length > 0
                    text: window.updates.publishedText
                    font.pixelSize: Theme.fontCaption
                    color: Theme.textMuted
                }
            }
        }

        Label {
            visible: window.found && window.updates.releaseNotes.length > 0
            text: qsTrId("releaseNotes")
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
            color: Theme.textSecondary
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: window.found && window.updates.releaseNotes.length > 0
            radius: Theme.cardRadius
            color: Theme.surfaceMuted
            border.color: Theme.border
            ScrollView {
                anchors.fill: parent
                anchors.margins: Theme.spacingL
                clip: true
                Label {
                    objectName: "updateNotes"
                    width: parent.width
                    text: window.updates.releaseNotes
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontBody
                    color: Theme.text
                }
            }
        }
        Item {
            Layout.fillHeight: true
            visible: !(window.found && window.updates.releaseNotes.length > 0)
        }

        // A plain row: it places the download button again when a check finds an update.
        Row {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.spacingM
            TextButton {
                objectName: "updateCloseButton"
                text: qsTrId("close")
                onClicked: window.close()
            }
            TextButton {
                objectName: "updateDownloadButton"
                visible: window.found && window.updates.canDownload
                filled: true
                iconName: "download"
                text: qsTrId("downloadUpdate")
                onClicked: window.updates.openDownload()
            }
        }
    }
}
