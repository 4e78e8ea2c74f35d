import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The translation screen's settings drawer: it dims the screen and slides a panel over the right
// edge with the detection switches, the language hints and the cloud retention switches. The
// switches write the preferences and the storage settings at once; they take effect at the next
// start. A click on the dimmed part closes the drawer.
Item {
    id: drawer
    required property LiveTranslationController controller
    required property TranscriptPrefsController prefs
    required property StorageSettingsController storage

    objectName: "translationDrawer"
    visible: controller.drawerOpen

    component SectionTitle: Label {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingXl
        color: Theme.liveTextMuted
        font.pixelSize: Theme.fontSmall
        font.weight: Font.Bold
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 0.6
        wrapMode: Text.Wrap
    }

    component SwitchLine: RowLayout {
        id: line
        property alias label: lineText.text
        property bool checked
        property alias control: lineSwitch
        signal toggled(bool value)
        Layout.fillWidth: true
        spacing: Theme.spacingL
        Label {
            id: lineText
            Layout.fillWidth: true
            color: Theme.liveText
            font.pixelSize: Theme.fontLabel
            wrapMode: Text.Wrap
        }
        Switch {
            id: lineSwitch
            Accessible.name: lineText.text
            checked: line.checked
            // Drawn for the dark panel: a blue track when on, a faint one when off.
            indicator: Rectangle {
                implicitWidth: 40
                implicitHeight: 22
                x: lineSwitch.leftPadding
                y: (lineSwitch.height - height) / 2
                radius: height / 2
                color: lineSwitch.checked ? Theme.liveSelected : Theme.darkControlBorder
                Rectangle {
                    x: lineSwitch.checked ? parent.width - width - 3 : 3
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    radius: 8
                    color: Theme.darkControlText
                }
            }
            // The owner's value decides: the switch follows it again after the user's click.
            onToggled: {
                line.toggled(checked)
                checked = Qt.binding(() => line.checked)
            }
        }
    }

    Rectangle {
        objectName: "drawerVeil"
        anchors.fill: parent
        color: Theme.liveDrawerVeil
        MouseArea {
            anchors.fill: parent
            onClicked: drawer.controller.drawerOpen = false
        }
    }

    Rectangle {
        id: panel
        objectName: "drawerPanel"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: 340
        color: Theme.liveDrawer
        border.width: 1
        border.color: Theme.livePaneBorder

        // Clicks on the panel stay on the panel.
        MouseArea {
            anchors.fill: parent
        }

        Flickable {
            id: scroller
            objectName: "drawerScroll"
            anchors.fill: parent
            contentHeight: column.implicitHeight + 2 * Theme.spacingXl
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: column
                x: Theme.spacingXl
                y: Theme.spacingXl
                width: scroller.width - 2 * Theme.spacingXl
                spacing: Theme.spacingL

                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        objectName: "drawerTitle"
                        Layout.fillWidth: true
                        text: qsTrId("settings")
                        color: Theme.liveText
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    AbstractButton {
                        id: closeButton
                        objectName: "drawerClose"
                        implicitWidth: 28
                        implicitHeight: 28
                        hoverEnabled: true
                        Accessible.name: qsTrId("close")
                        background: Rectangle {
                            radius: Theme.radiusM
                            color: closeButton.hovered ? Theme.liveHover : Theme.transparent
                        }
                        contentItem: Item {
                            Icon {
                                anchors.centerIn: parent
                                width: 11
                                height: 11
                                name: "close"
                                color: Theme.darkControlIcon
                            }
                        }
                        onClicked: drawer.controller.drawerOpen = false
                    }
                }

                SectionTitle {
                    objectName: "detectionTitle"
                    text: drawer.controller.detectionLabel
                }
                SwitchLine {
                    objectName: "diarizationSwitch"
                    label: qsTrId("speakerDiarization")
                    checked: drawer.prefs.showSpeakers
                    onToggled: value => drawer.prefs.showSpeakers = value
                }
                SwitchLine {
                    objectName: "languageDetectionSwitch"
                    label: qsTrId("languageDetection")
                    checked: drawer.prefs.showLanguage
                    onToggled: value => drawer.prefs.showLanguage = value
                }

                SectionTitle {
                    text: qsTrId("languageHints")
                }
                Flow {
                    objectName: "hintChips"
                    Layout.fillWidth: true
                    spacing: Theme.spacingS
                    visible: drawer.controller.hintChips.length > 0
                    Repeater {
                        model: drawer.controller.hintChips
                        Rectangle {
                            id: chip
                            required property var modelData
                            objectName: "hintChip_" + modelData.code
                            implicitWidth: chipRow.implicitWidth + Theme.spacingL + Theme.spacingXs
                            implicitHeight: 28
                            radius: height / 2
                            color: Theme.darkControlFill
                            border.width: 1
                            border.color: Theme.darkControlBorder
                            Row {
                                id: chipRow
                                anchors.left: parent.left
                                anchors.leftMargin: Theme.spacingMl
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: Theme.spacingS
                                LangFlag {
                                    anchors.verticalCenter: parent.verticalCenter
                                    flag: chip.modelData.flag
                                    size: 12
                                }
                                Label {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: chip.modelData.label
                                    color: Theme.liveText
                                    font.pixelSize: Theme.fontCaption
                                }
                                AbstractButton {
                                    id: removeHint
                                    objectName: "removeHint"
                                    anchors.verticalCenter: parent.verticalCenter
                                    implicitWidth: 18
                                    implicitHeight: 18
                                    hoverEnabled: true
                                    Accessible.name: qsTrId("close")
                                    background: Rectangle {
                                        radius: width / 2
                                        color: removeHint.hovered ? Theme.liveHover : Theme.transparent
                                    }
                                    contentItem: Item {
                                        Icon {
                                            anchors.centerIn: parent
                                            width: 8
                                            height: 8
                                            name: "close"
                                            color: Theme.darkControlIcon
                                        }
                                    }
                                    onClicked: drawer.controller.removeHint(chip.modelData.code)
                                }
                            }
                        }
                    }
                }
                SearchableSelect {
                    objectName: "hintPicker"
                    visible: drawer.controller.canAddHint
                    Layout.preferredWidth: 300
                    Layout.maximumWidth: column.width
                    dark: true
                    options: drawer.controller.hintOptions
                    placeholder: qsTrId("addALanguageHint")
                    onChanged: code => drawer.controller.addHint(code)
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("addUpTo3LanguagesYouExpect")
                    color: Theme.liveTextMuted
                    font.pixelSize: Theme.fontCaption
                    wrapMode: Text.Wrap
                }

                SectionTitle {
                    text: qsTrId("dataRetention")
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("keepTranscriptAudioInTheCloudOr")
                    color: Theme.liveTextMuted
                    font.pixelSize: Theme.fontCaption
                    wrapMode: Text.Wrap
                }
                SwitchLine {
                    objectName: "keepTranscriptSwitch"
                    label: qsTrId("keepTranscriptCloud")
                    checked: drawer.storage.keepTranscriptCloud
                    onToggled: value => drawer.storage.keepTranscriptCloud = value
                }
                SwitchLine {
                    objectName: "keepAudioSwitch"
                    label: qsTrId("keepAudioCloud")
                    checked: drawer.storage.keepAudioCloud
                    onToggled: value => drawer.storage.keepAudioCloud = value
                }
            }
        }
    }
}
