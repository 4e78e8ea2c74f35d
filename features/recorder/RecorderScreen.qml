import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The recorder at /recorder: the status and running time, the waveform, the record, pause and
// discard buttons, and a link to the saved recordings. It shows the application's recorder, so a
// recording started here keeps going on other screens and shows again on return.
Rectangle {
    id: screen
    objectName: "recorderScreen"
    color: Theme.background

    // The recorder, the recordings on this device, notices, dialogs and the UI language.
    required property RecorderFamily family
    readonly property RecorderController recorder: family.recorder
    readonly property bool idle: recorder.status === RecStatus.Idle
    readonly property bool paused: recorder.status === RecStatus.Paused
    readonly property color statusColor: recorder.status === RecStatus.Recording ? Theme.danger
                                         : paused ? Theme.warning : Theme.textFaint

    RecorderScreenController {
        id: screenController
        objectName: "recorderScreenController"
        recorder: screen.family.recorder
        recordings: screen.family.recordings
        toasts: screen.family.toasts
        dialogs: screen.family.dialogs
        language: screen.family.locale.languageTag
    }
    property alias controller: screenController

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * Theme.spacing4xl
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(760, parent.width - 2 * Theme.spacing3xl)
            x: (parent.width - width) / 2
            y: Theme.spacing4xl
            spacing: Theme.spacingXl

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingXs
                Label {
                    objectName: "recorderTitle"
                    Layout.fillWidth: true
                    text: qsTrId("recorder")
                    font.pixelSize: Theme.fontHeading
                    font.weight: Font.Bold
                    color: Theme.text
                    elide: Text.ElideRight
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("recordAudioOfflineItStaysOnThis")
                    font.pixelSize: Theme.fontBody
                    color: Theme.textMuted
                    wrapMode: Text.Wrap
                }
            }

            // ---- The record card ----
            Rectangle {
                objectName: "recordCard"
                Layout.fillWidth: true
                implicitHeight: card.implicitHeight + 2 * Theme.spacing3xl
                radius: Theme.cardRadius
                color: Theme.surface
                border.color: Theme.border

                ColumnLayout {
                    id: card
                    anchors.fill: parent
                    anchors.margins: Theme.spacing3xl
                    spacing: Theme.spacingXl

                    RowLayout {
                        Layout.alignment: Qt.AlignHCenter
                        spacing: Theme.spacingM
                        Rectangle {
                            width: 10
                            height: 10
                            radius: width / 2
                            color: screen.statusColor
                        }
                        Label {
                            objectName: "recorderStatus"
                            text: screenController.statusText
                            font.pixelSize: Theme.fontLabel
                            font.weight: Font.Bold
                            font.letterSpacing: 1
                            color: screen.statusColor
                        }
                    }
                    Label {
                        objectName: "recorderElapsed"
                        Layout.alignment: Qt.AlignHCenter
                        text: screen.recorder.elapsedLabel
                        font.pixelSize: Theme.fontTimer
                        font.family: Theme.fontFamilyDigits
                        font.weight: Font.DemiBold
                        color: screen.idle ? Theme.textFaint : Theme.text
                    }

                    LevelStrip {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 170
                        model: screenController.strip
                        idle: screen.idle
                    }

                    RowLayout {
                        Layout.alignment: Qt.AlignHCenter
                        spacing: Theme.spacing3xl

                        RoundIconButton {
                            objectName: "discardButton"
                            visible: !screen.idle
                            iconName: "close"
                            iconSize: 14
                            iconColor: Theme.textSubtle
                            tip: qsTrId("discard")
                            onClicked: screenController.pressDiscard()
                        }
                        AbstractButton {
                            id: recordButton
                            objectName: "recordButton"
                            implicitWidth: 76
                            implicitHeight: 76
                            hoverEnabled: true
                            enabled: !screen.recorder.starting
                            // A live session holds the microphone: the button looks taken, the
                            // hint below says why, and a press says so again.
                            opacity: screen.idle && screen.recorder.microphoneBusy ? Theme.unavailableOpacity : 1.0
                            Accessible.name: screen.idle ? qsTrId("recorder") : qsTrId("save")
                            onClicked: screenController.pressRecord()
                            background: Rectangle {
                                radius: width / 2
                                color: screen.idle ? (recordButton.hovered ? Theme.brandHover : Theme.brand)
                                                   : (recordButton.hovered ? Theme.dangerHover : Theme.danger)
                            }
                            contentItem: Item {
                                Icon {
                                    anchors.centerIn: parent
                                    visible: screen.idle
                                    width: 30
                                    height: 30
                                    name: "recorder"
                                    color: Theme.textOnAccent
                                }
                                Rectangle {
                                    anchors.centerIn: parent
                                    visible: !screen.idle
                                    width: 24
                                    height: 24
                                    radius: Theme.radiusS
                                    color: Theme.textOnAccent
                                }
                            }
                        }
                        RoundIconButton {
                            objectName: "pauseButton"
                            visible: !screen.idle
                            iconName: screen.paused ? "play" : "pause"
                            iconSize: 18
                            iconColor: Theme.brand
                            tip: screen.paused ? qsTrId("resume") : qsTrId("pause")
                            onClicked: screenController.pressPause()
                        }
                    }

                    Label {
                        objectName: "recorderHint"
                        Layout.fillWidth: true
                        text: screenController.hintText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.fontLabel
                        color: Theme.textMuted
                    }
                }
            }

            Button {
                id: savedLink
                objectName: "savedRecordingsLink"
                Layout.alignment: Qt.AlignHCenter
                flat: true
                hoverEnabled: true
                text: screenController.linkText
                onClicked: screen.family.showRecordings()
                contentItem: RowLayout {
                    spacing: Theme.spacingM
                    Icon {
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        name: "recordings"
                        color: Theme.accentText
                    }
                    Label {
                        text: savedLink.text
                        font.pixelSize: Theme.fontLabel
                        font.weight: Font.DemiBold
                        color: Theme.accentText
                    }
                }
                background: Rectangle {
                    radius: Theme.buttonRadius
                    color: savedLink.hovered ? Theme.accentSurface : Theme.transparent
                }
            }
        }
    }
}
