import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The recording's bar: back, the AI title, the name and length, the position and transport, and
// the waveform that seeks.
Rectangle {
    id: bar
    objectName: "audioBar"
    required property EditorController editor
    implicitHeight: column.implicitHeight + 2 * Theme.spacingL
    radius: Theme.cardRadius
    color: Theme.surface
    border.color: Theme.border

    component RoundButton: AbstractButton {
        id: round
        property string iconName
        property string tip
        property bool filled: false
        implicitWidth: 36
        implicitHeight: 36
        hoverEnabled: true
        Accessible.name: tip
        ToolTip.visible: hovered && tip.length > 0
        ToolTip.text: tip
        ToolTip.delay: Theme.toolTipDelay
        contentItem: Item {
            Icon {
                anchors.centerIn: parent
                width: 16
                height: 16
                name: round.iconName
                color: round.filled ? Theme.textOnAccent : Theme.icon
            }
        }
        background: Rectangle {
            radius: width / 2
            color: round.filled ? (round.down ? Theme.brandPressed : round.hovered ? Theme.brandHover : Theme.brand)
                                : (round.down ? Theme.controlPressed : round.hovered ? Theme.controlHover : Theme.surfaceMuted)
        }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.spacingL
        spacing: Theme.spacingM

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingL
            RoundButton {
                objectName: "editorBack"
                iconName: "chevronLeft"
                tip: qsTrId("back")
                onClicked: bar.editor.back()
            }
            TextButton {
                objectName: "aiTitleButton"
                compact: true
                iconName: "sparkle"
                text: qsTrId("aiButton")
                onClicked: bar.editor.startAiTitle()
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingXxs
                Label {
                    objectName: "editorTitle"
                    Layout.fillWidth: true
                    text: bar.editor.title
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                Label {
                    objectName: "editorSubtitle"
                    text: bar.editor.subtitle
                    font.pixelSize: Theme.fontCaption
                    color: Theme.textMuted
                }
            }
            Label {
                objectName: "noAudio"
                visible: !bar.editor.hasAudio
                text: qsTrId("noAudio")
                font.pixelSize: Theme.fontLabel
                color: Theme.textMuted
            }
            // Play was pressed and the audio is still on its way, or it could not be loaded.
            Label {
                objectName: "audioStatus"
                visible: bar.editor.hasAudio && (bar.editor.audioLoading || bar.editor.audioError.length > 0)
                text: bar.editor.audioError.length > 0 ? bar.editor.audioError : qsTrId("loadingAudio")
                font.pixelSize: Theme.fontLabel
                color: bar.editor.audioError.length > 0 ? Theme.danger : Theme.textMuted
            }
            Label {
                objectName: "positionText"
                visible: bar.editor.hasAudio
                text: bar.editor.positionText
                font.pixelSize: Theme.fontLabel
                font.family: Theme.fontFamilyDigits
                color: Theme.textSecondary
            }
            RoundButton {
                objectName: "playPause"
                visible: bar.editor.hasAudio
                filled: true
                // While the audio loads, a turning ring instead of a pause that does nothing.
                iconName: bar.editor.audioLoading ? "" : bar.editor.playing ? "pause" : "play"
                tip: bar.editor.audioLoading ? qsTrId("loadingAudio") : ""
                onClicked: bar.editor.playPause()
                RingSpinner {
                    objectName: "playLoading"
                    visible: bar.editor.audioLoading
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    color: Theme.textOnAccent
                }
            }
            RoundButton {
                objectName: "stopButton"
                visible: bar.editor.hasAudio
                iconName: "stop"
                onClicked: bar.editor.stop()
            }
        }

        WaveformBar {
            objectName: "waveform"
            visible: bar.editor.hasAudio
            Layout.fillWidth: true
            Layout.preferredHeight: 54
            progress: bar.editor.progress
            peaks: bar.editor.peaks
            playedColor: Theme.waveformPlayed
            unplayedColor: Theme.waveformUnplayed
            onSeekRequested: fraction => bar.editor.seekFraction(fraction)
        }
    }
}
