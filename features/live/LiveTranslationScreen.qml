import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The live translation screen: a dark, full-height screen with the action bar (title, mode
// switch, settings), the panes (single: the spoken words beside one translation; multi: the
// spoken words and every chosen translation in a grid of two columns), the dock and the settings
// drawer. The session is the application's: leaving the screen does not stop it. The screen's
// own state lives in its controller and starts afresh each time the screen opens.
Rectangle {
    id: screen
    required property LiveFamily family
    readonly property LiveTranslationController controller: screenState

    objectName: "liveTranslationScreen"
    color: Theme.liveBackground

    LiveTranslationController {
        id: screenState
        family: screen.family
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // ---- Action bar ----
        Rectangle {
            objectName: "actionBar"
            Layout.fillWidth: true
            implicitHeight: 60
            color: Theme.liveBar

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.spacing3xl
                anchors.rightMargin: Theme.spacingXl
                spacing: Theme.spacingXl

                Label {
                    objectName: "screenTitle"
                    text: qsTrId("navLiveTranslation")
                    color: Theme.liveText
                    font.pixelSize: Theme.fontBrand
                    font.weight: Font.DemiBold
                }
                Rectangle {
                    objectName: "modeSwitch"
                    implicitWidth: modeRow.implicitWidth + 2 * Theme.spacingXxs
                    implicitHeight: 32
                    radius: Theme.buttonRadius
                    color: Theme.darkControlFill
                    border.width: 1
                    border.color: Theme.darkControlBorder
                    Row {
                        id: modeRow
                        anchors.centerIn: parent
                        Repeater {
                            model: [false, true]
                            AbstractButton {
                                id: segment
                                required property bool modelData
                                readonly property bool selected: screenState.multi === modelData
                                objectName: modelData ? "modeMulti" : "modeSingle"
                                implicitWidth: segmentText.implicitWidth + 2 * Theme.spacingXl
                                implicitHeight: 28
                                hoverEnabled: true
                                checkable: false
                                Accessible.name: segmentText.text
                                background: Rectangle {
                                    radius: Theme.radiusM
                                    color: segment.selected ? Theme.liveSelected
                                                            : segment.hovered ? Theme.liveHover : Theme.transparent
                                }
                                contentItem: Label {
                                    id: segmentText
                                    text: segment.modelData ? screenState.multiLabel : screenState.singleLabel
                                    color: segment.selected ? Theme.textOnAccent : Theme.liveTextMuted
                                    font.pixelSize: Theme.fontLabel
                                    font.weight: Font.DemiBold
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                }
                                onClicked: screenState.multi = modelData
                            }
                        }
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                AbstractButton {
                    id: settingsButton
                    objectName: "settingsButton"
                    implicitWidth: 36
                    implicitHeight: 36
                    hoverEnabled: true
                    Accessible.name: qsTrId("settings")
                    ToolTip.visible: hovered
                    ToolTip.text: qsTrId("settings")
                    ToolTip.delay: Theme.toolTipDelay
                    background: Rectangle {
                        radius: Theme.buttonRadius
                        color: settingsButton.hovered || screenState.drawerOpen ? Theme.liveHover : Theme.transparent
                    }
                    contentItem: Item {
                        Icon {
                            anchors.centerIn: parent
                            width: 18
                            height: 18
                            name: "settings"
                            color: Theme.darkControlIcon
                        }
                    }
                    onClicked: screenState.drawerOpen = true
                }
            }
        }

        // ---- Panes ----
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // Single mode: the spoken words beside one translation, equal widths.
            RowLayout {
                objectName: "singleBody"
                anchors.fill: parent
                anchors.margins: Theme.spacingXl
                spacing: Theme.spacingXl
                visible: !screenState.multi

                TranslationPane {
                    objectName: "originalPane"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    title: qsTrId("original")
                    empty: !screenState.hasOriginal
                    emptyText: qsTrId("waitingToStart")
                    LiveTranscriptView {
                        objectName: "originalView"
                        anchors.fill: parent
                        visible: screenState.hasOriginal
                        live: screen.family.live
                        fontSize: Theme.fontLivePane
                        dark: true
                        showSpeakers: screen.family.prefs.showSpeakers
                        showLanguage: screen.family.prefs.showLanguage
                        layout: MarkerLayout.Inline
                        margin: 0
                    }
                }
                TranslationPane {
                    objectName: "translationPane"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    title: qsTrId("translation")
                    flag: screenState.singleTargetFlag
                    empty: !screenState.hasSingleTranslation
                    emptyText: qsTrId("translationAppearsHere")
                    headerTools: SearchableSelect {
                        objectName: "targetPicker"
                        width: 150
                        minimumWidth: 150
                        dark: true
                        options: screenState.languageOptions
                        value: screenState.singleTarget
                        onChanged: code => screenState.singleTarget = code
                    }
                    LiveTranscriptView {
                        objectName: "translationView"
                        anchors.fill: parent
                        visible: screenState.hasSingleTranslation
                        live: screen.family.live
                        translation: true
                        language: screenState.singleTarget
                        fontSize: Theme.fontLivePane
                        dark: true
                        showSpeakers: false
                        showLanguage: false
                        layout: MarkerLayout.Inline
                        margin: 0
                    }
                }
            }

            // Multi mode: the header row over the grid.
            ColumnLayout {
                objectName: "multiBody"
                anchors.fill: parent
                anchors.margins: Theme.spacingXl
                spacing: Theme.spacingL
                visible: screenState.multi

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingL
                    Label {
                        objectName: "windowsText"
                        text: screenState.windowsText
                        color: Theme.liveText
                        font.pixelSize: Theme.fontLabel
                        font.weight: Font.DemiBold
                    }
                    SearchableSelect {
                        objectName: "addLanguagePicker"
                        minimumWidth: 170
                        dark: true
                        options: screenState.addLanguageOptions
                        placeholder: qsTrId("addLanguage")
                        onChanged: code => screenState.addTarget(code)
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Label {
                        objectName: "usageText"
                        text: screenState.usageText
                        color: Theme.liveTextMuted
                        font.pixelSize: Theme.fontLabel
                    }
                }

                // Two panes per row, rows of equal height; a lone last pane takes the left half.
                Item {
                    id: grid
                    objectName: "paneGrid"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    readonly property int rows: Math.max(1, screenState.panes.rows)
                    readonly property real cellWidth: (width - Theme.spacingL) / 2
                    readonly property real cellHeight: (height - (rows - 1) * Theme.spacingL) / rows

                    Repeater {
                        model: screenState.panes
                        TranslationPane {
                            id: pane
                            required property string paneKey
                            required title
                            required flag
                            required empty
                            required property bool original
                            required property int gridRow
                            required property int gridColumn
                            objectName: "pane_" + paneKey
                            x: gridColumn * (grid.cellWidth + Theme.spacingL)
                            y: gridRow * (grid.cellHeight + Theme.spacingL)
                            width: grid.cellWidth
                            height: grid.cellHeight
                            closable: !original
                            emptyText: original ? qsTrId("waitingToStart") : ""
                            onCloseClicked: screenState.removeTarget(paneKey)
                            LiveTranscriptView {
                                anchors.fill: parent
                                visible: !pane.empty
                                live: screen.family.live
                                translation: !pane.original
                                language: pane.original ? "" : pane.paneKey
                                fontSize: Theme.fontLivePane
                                dark: true
                                showSpeakers: pane.original && screen.family.prefs.showSpeakers
                                showLanguage: pane.original && screen.family.prefs.showLanguage
                                layout: MarkerLayout.Inline
                                margin: 0
                            }
                        }
                    }
                }
            }
        }

        TranslationDock {
            Layout.fillWidth: true
            controller: screenState
        }
    }

    TranslationDrawer {
        anchors.fill: parent
        controller: screenState
        prefs: screen.family.prefs
        storage: screen.family.storage
    }
}
