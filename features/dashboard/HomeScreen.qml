import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components
import Parlonix.Live
import Parlonix.Vocabulary

// The dashboard at "/": the transcribe pane (toolbar, options, language hints and the live
// transcript of the application's live session) beside a right column with the upload and
// vocabulary cards, the input device, the minutes used and the meeting tools. The session goes on
// when the user leaves; showing the screen refreshes the microphone list.
Rectangle {
    id: screen
    objectName: "homeScreen"
    color: Theme.background

    required property DashboardFamily family
    readonly property alias pane: paneController
    readonly property LiveController live: family.live
    readonly property TranscriptPrefsController prefs: family.prefs

    TranscribePane {
        id: paneController
        objectName: "transcribePane"
        family: screen.family
    }

    function openVocabulary() {
        screen.family.dialogs.show(vocabularyDialog, qsTrId("addToVocabulary"), 460, null, null,
                                   { editor: screen.family.vocabularyEditor, dialogs: screen.family.dialogs })
    }

    Component {
        id: vocabularyDialog
        VocabularyDialog {}
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacingXl
        spacing: Theme.spacingXl

        // The transcribe pane.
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

                TranscribeToolbar {
                    Layout.fillWidth: true
                    pane: paneController
                }

                // Options row: wraps onto another line when the pane is too narrow for it (longer
                // labels of a language, a narrow window), so no option is ever out of sight.
                Flow {
                    id: optionsRow
                    objectName: "optionsRow"
                    Layout.fillWidth: true
                    spacing: Theme.spacingS
                    Label {
                        height: speakerSwitch.implicitHeight
                        verticalAlignment: Text.AlignVCenter
                        text: qsTrId("mode")
                        font.pixelSize: Theme.fontLabel
                        font.weight: Font.DemiBold
                        color: Theme.textMuted
                    }
                    OptionButton {
                        objectName: "groupModeButton"
                        iconName: "group"
                        selected: !paneController.singleSpeaker
                        onClicked: paneController.singleSpeaker = false
                    }
                    OptionButton {
                        objectName: "penModeButton"
                        iconName: "pencil"
                        selected: paneController.singleSpeaker
                        onClicked: paneController.singleSpeaker = true
                    }
                    OptionButton {
                        id: speakerSwitch
                        objectName: "speakerSwitch"
                        iconName: "group"
                        text: qsTrId("speakerDetection")
                        selected: screen.prefs.showSpeakers
                        onClicked: screen.prefs.showSpeakers = !screen.prefs.showSpeakers
                    }
                    OptionButton {
                        objectName: "languageSwitch"
                        iconName: "language"
                        text: qsTrId("languageDetection")
                        selected: screen.prefs.showLanguage
                        onClicked: screen.prefs.showLanguage = !screen.prefs.showLanguage
                    }
                    OptionButton {
                        objectName: "layoutButton"
                        iconName: screen.prefs.markerLayout === MarkerLayout.Block ? "export"
                                : screen.prefs.markerLayout === MarkerLayout.Continuous ? "transcriptions" : "more"
                        text: screen.prefs.markerLayout === MarkerLayout.Block ? qsTrId("markerLayoutBlock")
                            : screen.prefs.markerLayout === MarkerLayout.Continuous ? qsTrId("markerLayoutContinuous")
                            : qsTrId("inline")
                        selected: screen.prefs.markerLayout !== MarkerLayout.Inline
                        onClicked: screen.prefs.cycleLayout()
                    }
                }

                // Language hints.
                Rectangle {
                    objectName: "hintRow"
                    Layout.fillWidth: true
                    Layout.preferredHeight: hintFlow.implicitHeight + 2 * Theme.spacingS
                    radius: Theme.radiusL
                    color: Theme.surfaceMuted
                    border.color: Theme.border
                    Flow {
                        id: hintFlow
                        anchors.fill: parent
                        anchors.margins: Theme.spacingS
                        spacing: Theme.spacingS
                        Row {
                            visible: paneController.hintChips.length === 0
                            spacing: Theme.spacingS
                            height: Theme.buttonMinHeight - Theme.spacingXxs
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "aiTranslate"
                                color: Theme.iconFaint
                            }
                            Label {
                                objectName: "noHintText"
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId("noLanguageHint")
                                font.pixelSize: Theme.fontLabel
                                color: Theme.textMuted
                            }
                        }
                        Repeater {
                            model: paneController.hintChips
                            delegate: Rectangle {
                                required property var modelData
                                objectName: "hintChip_" + modelData.code
                                height: Theme.buttonMinHeight - Theme.spacingXxs
                                width: chipRow.implicitWidth + 2 * Theme.spacingM
                                radius: height / 2
                                color: Theme.surface
                                border.color: Theme.border
                                Row {
                                    id: chipRow
                                    anchors.centerIn: parent
                                    spacing: Theme.spacingXs
                                    LangFlag {
                                        anchors.verticalCenter: parent.verticalCenter
                                        visible: modelData.flag.length > 0
                                        flag: modelData.flag
                                        size: 12
                                    }
                                    Label {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: modelData.label
                                        font.pixelSize: Theme.fontLabel
                                        color: Theme.text
                                    }
                                    ToolButton {
                                        objectName: "removeHint"
                                        anchors.verticalCenter: parent.verticalCenter
                                        implicitWidth: Theme.fontTitle + Theme.spacingXs
                                        implicitHeight: implicitWidth
                                        padding: Theme.spacingXxs
                                        icon.source: "qrc:/assets/icons/close.svg"
                                        icon.width: Theme.fontCaption
                                        icon.height: Theme.fontCaption
                                        icon.color: Theme.icon
                                        onClicked: paneController.removeHint(modelData.code)
                                    }
                                }
                            }
                        }
                        SearchableSelect {
                            objectName: "hintPicker"
                            visible: paneController.canAddHint
                            // 170 wide, or wider where the language's placeholder needs it.
                            minimumWidth: 170
                            options: paneController.hintOptions
                            value: ""
                            placeholder: qsTrId("addLanguageHint")
                            onChanged: code => paneController.addHint(code)
                        }
                    }
                }

                // The transcript panel.
                Rectangle {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    radius: Theme.radiusL
                    color: Theme.surface
                    border.color: Theme.border

                    Column {
                        objectName: "transcriptPlaceholder"
                        visible: paneController.transcriptEmpty
                        anchors.centerIn: parent
                        width: parent.width - 2 * Theme.spacing3xl
                        spacing: Theme.spacingL
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 56
                            height: 56
                            radius: width / 2
                            color: Theme.accentSurface
                            Icon {
                                anchors.centerIn: parent
                                width: 24
                                height: 24
                                name: paneController.panelState === TranscribePane.Idle ? "recorder" : "liveTranslation"
                                color: Theme.accent
                            }
                        }
                        Label {
                            objectName: "placeholderText"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: paneController.panelState === TranscribePane.Connecting ? qsTrId("connecting")
                                : paneController.panelState === TranscribePane.Listening
                                  ? qsTrId("listeningSpeakIntoYourMicrophone")
                                : paneController.micBusy ? paneController.micBusyText
                                : qsTrId("clickTranscribeToStart")
                            font.pixelSize: Theme.fontBody
                            color: Theme.textMuted
                        }
                    }

                    LiveTranscriptView {
                        objectName: "liveTranscriptView"
                        anchors.fill: parent
                        visible: !paneController.transcriptEmpty
                        live: screen.live
                        fontSize: paneController.fontSize
                        dark: false
                        showSpeakers: paneController.drawSpeakers
                        showLanguage: screen.prefs.showLanguage
                        layout: screen.prefs.markerLayout
                        margin: Theme.spacingXl
                    }
                }
            }
        }

        RightColumn {
            Layout.preferredWidth: 340
            Layout.fillHeight: true
            pane: paneController
            family: screen.family
            onVocabularyClicked: screen.openVocabulary()
        }
    }
}
