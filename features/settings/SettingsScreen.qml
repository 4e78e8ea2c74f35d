import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The settings at /settings: the version, the storage folders, cloud retention and the update
// check. Every change is stored at once; there is no save button.
Rectangle {
    id: screen
    objectName: "settingsScreen"
    color: Theme.surface

    required property SettingsScreenController controller

    ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth
        clip: true

        ColumnLayout {
            x: Theme.spacing4xl
            width: Math.min(720, scroller.availableWidth - 2 * Theme.spacing4xl)
            spacing: Theme.spacingL

            Item { implicitHeight: Theme.spacing4xl - Theme.spacingL }

            Label {
                objectName: "settingsTitle"
                text: qsTrId("settings")
                font.pixelSize: Theme.fontHeading
                font.weight: Font.Bold
                color: Theme.text
            }
            Label {
                objectName: "settingsVersion"
                visible: text.length > 0
                text: screen.controller.versionText
                font.pixelSize: Theme.fontCaption
                color: Theme.textMuted
            }
            Label {
                Layout.fillWidth: true
                text: qsTrId("storageSettingsIntro")
                font.pixelSize: Theme.fontBody
                color: Theme.textSubtle
                wrapMode: Text.Wrap
            }

            Label {
                Layout.topMargin: Theme.spacingL
                text: qsTrId("storage")
                font.pixelSize: Theme.fontTitle
                font.weight: Font.DemiBold
                color: Theme.text
            }
            SettingsCard {
                FolderRow {
                    objectName: "recordingFolder"
                    title: qsTrId("recordingFolder")
                    help: qsTrId("recordingFolderHelp")
                    value: screen.controller.recordingFolderText
                    pale: screen.controller.recordingFolderIsDefault
                    clearable: screen.controller.recordingFolderChosen
                    onChoose: screen.controller.chooseRecordingFolder()
                    onClear: screen.controller.clearRecordingFolder()
                }
                FolderRow {
                    objectName: "backupFolder"
                    divider: true
                    title: qsTrId("backupFolder")
                    help: qsTrId("backupFolderHelp")
                    value: screen.controller.backupFolderText
                    pale: !screen.controller.backupFolderChosen
                    clearable: screen.controller.backupFolderChosen
                    onChoose: screen.controller.chooseBackupFolder()
                    onClear: screen.controller.clearBackupFolder()
                }
            }

            Label {
                Layout.topMargin: Theme.spacingL
                text: qsTrId("dataRetention")
                font.pixelSize: Theme.fontTitle
                font.weight: Font.DemiBold
                color: Theme.text
            }
            Label {
                Layout.fillWidth: true
                text: qsTrId("keepTranscriptAudioInTheCloudOr")
                font.pixelSize: Theme.fontBody
                color: Theme.textSubtle
                wrapMode: Text.Wrap
            }
            SettingsCard {
                SwitchRow {
                    objectName: "keepTranscriptCloud"
                    label: qsTrId("keepTranscriptCloud")
                    checked: screen.controller.keepTranscriptCloud
                    onToggled: value => screen.controller.setKeepTranscriptCloud(value)
                }
                SwitchRow {
                    objectName: "keepAudioCloud"
                    divider: true
                    label: qsTrId("keepAudioCloud")
                    checked: screen.controller.keepAudioCloud
                    onToggled: value => screen.controller.setKeepAudioCloud(value)
                }
            }

            SettingsCard {
                Layout.topMargin: Theme.spacingL
                AbstractButton {
                    id: updateRow
                    objectName: "checkForUpdatesButton"
                    Layout.fillWidth: true
                    implicitHeight: updateLabel.implicitHeight + 2 * Theme.spacingXl
                    hoverEnabled: true
                    text: qsTrId("checkForUpdates")
                    Accessible.name: text
                    onClicked: screen.controller.checkForUpdates()
                    background: Rectangle {
                        radius: Theme.cardRadius
                        color: updateRow.pressed ? Theme.controlPressed
                             : updateRow.hovered ? Theme.surfaceHover : Theme.transparent
                    }
                    contentItem: RowLayout {
                        spacing: Theme.spacingL
                        Icon {
                            Layout.leftMargin: Theme.spacingXl
                            Layout.preferredWidth: 20
                            Layout.preferredHeight: 20
                            name: "refresh"
                            color: Theme.icon
                        }
                        Label {
                            id: updateLabel
                            Layout.fillWidth: true
                            text: updateRow.text
                            font.pixelSize: Theme.fontBody
                            color: Theme.text
                        }
                        Icon {
                            Layout.rightMargin: Theme.spacingXl
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 16
                            name: "chevronRight"
                            color: Theme.iconFaint
                        }
                    }
                }
            }

            Item { implicitHeight: Theme.spacing4xl }
        }
    }
}
