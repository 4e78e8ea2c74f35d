import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The editor at /transcript/:id: the audio bar with the waveform, one tab per transcription, and
// for the shown one the header and action rows, the find bar, the transcript body and the
// meeting tools. A recording still being transcribed shows the processing view instead of the
// tabs until its transcript is there.
Rectangle {
    id: screen
    objectName: "editorScreen"
    color: Theme.background

    required property EditorFamily family
    required property string recordId
    property alias controller: editor

    EditorController {
        id: editor
        objectName: "editorController"
        family: screen.family
        recordId: screen.recordId
    }

    // The transport and the edit keys, while no text field has the keyboard.
    Shortcut {
        sequences: [StandardKey.Undo]
        enabled: editor.view === EditorController.Loaded
        onActivated: editor.undo()
    }
    Shortcut {
        sequences: ["Ctrl+Shift+Z", "Ctrl+Y"]
        enabled: editor.view === EditorController.Loaded
        onActivated: editor.redo()
    }
    Shortcut {
        sequences: [StandardKey.Save]
        enabled: editor.canSave
        onActivated: editor.startSave()
    }
    Shortcut {
        objectName: "findShortcut"
        sequences: editor.findShortcuts
        enabled: editor.view === EditorController.Loaded && editor.hasSelection
        onActivated: editor.openFind()
    }

    // A press on no control takes the keyboard from a text field, so a speaker box being typed
    // into is left (and keeps its new name) by a click elsewhere as by Tab or Enter.
    TapHandler {
        onTapped: screen.forceActiveFocus()
    }

    // Space and the arrows belong to text fields while one has the keyboard.
    readonly property bool typing: Window.activeFocusItem !== null
                                   && (Window.activeFocusItem instanceof TextInput || Window.activeFocusItem instanceof TextEdit)
    readonly property bool transportKeys: editor.view === EditorController.Loaded && editor.hasAudio && !typing
    Shortcut {
        sequence: "Space"
        enabled: screen.transportKeys
        onActivated: editor.playPause()
    }
    Shortcut {
        sequence: "Left"
        enabled: screen.transportKeys
        onActivated: editor.skip(-5)
    }
    Shortcut {
        sequence: "Right"
        enabled: screen.transportKeys
        onActivated: editor.skip(5)
    }

    // ---- Loading ----
    RingSpinner {
        objectName: "editorLoading"
        visible: editor.view === EditorController.Loading
        anchors.centerIn: parent
        width: 36
        height: 36
    }

    // ---- Failed ----
    ColumnLayout {
        objectName: "editorError"
        visible: editor.view === EditorController.Failed
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing3xl, 460)
        spacing: Theme.spacingL
        Icon {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            name: "error"
            color: Theme.danger
        }
        Label {
            objectName: "editorErrorText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: editor.error
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontBody
            color: Theme.textSecondary
        }
        TextButton {
            objectName: "backToLibrary"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("backToLibrary")
            onClicked: editor.back()
        }
    }

    // ---- Loaded (or still processing) ----
    ColumnLayout {
        visible: editor.view === EditorController.Loaded || editor.view === EditorController.Processing
        anchors.fill: parent
        anchors.margins: Theme.spacingXl
        spacing: Theme.spacingL

        AudioBar {
            Layout.fillWidth: true
            editor: editor
        }

        // ---- Processing: looked at again until the transcript is there ----
        ColumnLayout {
            objectName: "editorProcessing"
            visible: editor.view === EditorController.Processing
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacing3xl
            Layout.maximumWidth: 520
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.spacingL
            RingSpinner {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                lineWidth: 3
            }
            Label {
                objectName: "processingTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("stillTranscribing")
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontTitle
                font.weight: Font.DemiBold
                color: Theme.text
            }
            Label {
                objectName: "processingMessage"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("stillTranscribingMessage")
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontBody
                color: Theme.textSecondary
            }
            TextButton {
                objectName: "processingReload"
                Layout.alignment: Qt.AlignHCenter
                iconName: "refresh"
                text: qsTrId("reload")
                onClicked: editor.reload()
            }
        }
        Item {
            visible: editor.view === EditorController.Processing
            Layout.fillHeight: true
        }

        // One tab per transcription; fixed English texts.
        Row {
            objectName: "editorTabs"
            visible: editor.view === EditorController.Loaded && editor.tabs.length > 0
            spacing: Theme.spacingS
            Repeater {
                model: editor.tabs
                delegate: AbstractButton {
                    id: tab
                    required property var modelData
                    required property int index
                    objectName: "editorTab" + index
                    hoverEnabled: true
                    padding: Theme.spacingM
                    leftPadding: Theme.spacingL
                    rightPadding: Theme.spacingL
                    onClicked: editor.tabIndex = index
                    contentItem: Row {
                        spacing: Theme.spacingS
                        Label {
                            text: tab.modelData.label
                            font.pixelSize: Theme.fontLabel
                            font.weight: Font.DemiBold
                            color: tab.modelData.selected ? Theme.accentText : Theme.textSecondary
                        }
                        Label {
                            text: tab.modelData.words
                            font.pixelSize: Theme.fontCaption
                            color: Theme.textMuted
                        }
                        Rectangle {
                            visible: tab.modelData.dirty
                            anchors.verticalCenter: parent.verticalCenter
                            width: 6
                            height: 6
                            radius: 3
                            color: Theme.warning
                        }
                    }
                    background: Rectangle {
                        radius: Theme.buttonRadius
                        color: tab.modelData.selected ? Theme.accentSurface : tab.hovered ? Theme.controlHover : Theme.transparent
                        border.color: tab.modelData.selected ? Theme.accentBorder : Theme.transparent
                    }
                }
            }
        }

        Label {
            objectName: "noTranscription"
            visible: editor.view === EditorController.Loaded && !editor.hasSelection
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacing3xl
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("transcriptionInProgressOrNotAvailableYet")
            font.pixelSize: Theme.fontBody
            color: Theme.textMuted
            wrapMode: Text.Wrap
        }

        // ---- The editor pane ----
        RowLayout {
            visible: editor.view === EditorController.Loaded && editor.hasSelection
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spacingL

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: Theme.cardRadius
                color: Theme.surface
                border.color: Theme.border

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingM

                    HeaderRow {
                        Layout.fillWidth: true
                        editor: editor
                    }
                    ActionRow {
                        Layout.fillWidth: true
                        editor: editor
                    }
                    FindBar {
                        Layout.fillWidth: true
                        visible: editor.findOpen
                        editor: editor
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        height: 1
                        color: Theme.border
                    }
                    Label {
                        objectName: "emptyTranscript"
                        visible: editor.documentEmpty
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: qsTrId("transcriptionInProgressOrNotAvailableYet")
                        font.pixelSize: Theme.fontBody
                        color: Theme.textMuted
                        wrapMode: Text.Wrap
                    }
                    TranscriptBody {
                        id: transcriptBody
                        objectName: "transcriptBody"
                        visible: !editor.documentEmpty
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        model: editor.body
                        follow: screen.family.followPlayback && editor.playing
                        Connections {
                            target: editor
                            function onHitRevealRequested(row) { transcriptBody.reveal(row) }
                        }
                    }
                }
            }

            MeetingToolsPanel {
                Layout.preferredWidth: 240
                Layout.fillHeight: true
                rows: screen.family.meetingTools.rows
                onRun: key => editor.runTool(key)
            }
        }
    }
}
