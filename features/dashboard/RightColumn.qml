import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The dashboard's right column: upload, vocabulary, the input device with its level, the minutes
// used this month and the meeting tools that run on the live transcript.
ScrollView {
    id: column
    required property TranscribePane pane
    required property DashboardFamily family
    signal vocabularyClicked()

    contentWidth: availableWidth
    clip: true

    ColumnLayout {
        width: column.availableWidth
        spacing: Theme.spacingL

        CardButton {
            objectName: "uploadCard"
            Layout.fillWidth: true
            iconName: "upload"
            text: qsTrId("uploadFileForTranscription")
            onClicked: column.pane.upload()
        }
        CardButton {
            objectName: "vocabularyCard"
            Layout.fillWidth: true
            iconName: "vocabulary"
            text: column.pane.vocabularyCardText
            onClicked: column.vocabularyClicked()
        }

        // Input device.
        Rectangle {
            objectName: "inputDeviceCard"
            Layout.fillWidth: true
            implicitHeight: deviceColumn.implicitHeight + 2 * Theme.spacingL
            radius: Theme.cardRadius
            color: Theme.surface
            border.color: Theme.border
            ColumnLayout {
                id: deviceColumn
                anchors.fill: parent
                anchors.margins: Theme.spacingL
                spacing: Theme.spacingM
                RowLayout {
                    spacing: Theme.spacingS
                    Icon {
                        name: "recorder"
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                    }
                    ComboBox {
                        id: deviceBox
                        objectName: "deviceBox"
                        Layout.fillWidth: true
                        model: column.pane.micItems
                        textRole: "label"
                        currentIndex: column.pane.micIndex
                        font.pixelSize: Theme.fontLabel
                        onActivated: index => column.pane.chooseMic(index)
                    }
                    ToolButton {
                        objectName: "refreshDevices"
                        icon.source: "qrc:/assets/icons/refresh.svg"
                        icon.color: Theme.icon
                        icon.width: 16
                        icon.height: 16
                        onClicked: column.pane.refreshMics()
                    }
                }
                VuMeter {
                    objectName: "levelMeter"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 14
                    level: column.family.live.level
                    dark: false
                }
                Label {
                    objectName: "micStatus"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: column.pane.micStatusText
                    font.pixelSize: Theme.fontCaption
                    color: column.pane.hearing ? Theme.positive : Theme.textMuted
                }
            }
        }

        // Minutes strip.
        Rectangle {
            objectName: "minutesStrip"
            Layout.fillWidth: true
            implicitHeight: minutesColumn.implicitHeight + 2 * Theme.spacingL
            radius: Theme.cardRadius
            color: Theme.surface
            border.color: Theme.border
            ColumnLayout {
                id: minutesColumn
                anchors.fill: parent
                anchors.margins: Theme.spacingL
                spacing: Theme.spacingS
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: qsTrId("minutesProcessed")
                        font.pixelSize: Theme.fontLabel
                        color: Theme.textSecondary
                        elide: Text.ElideRight
                        property bool mayElide: true
                    }
                    Label {
                        objectName: "minutesText"
                        text: column.pane.minutesText
                        font.pixelSize: Theme.fontLabel
                        font.weight: Font.DemiBold
                        color: Theme.text
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: Theme.spacingXs
                    radius: height / 2
                    color: Theme.surfaceMuted
                    Rectangle {
                        objectName: "minutesBar"
                        width: parent.width * Math.max(0, Math.min(1, column.pane.minutesFraction))
                        height: parent.height
                        radius: height / 2
                        color: Theme.brand
                    }
                }
            }
        }

        // Meeting tools.
        Rectangle {
            objectName: "meetingToolsCard"
            Layout.fillWidth: true
            implicitHeight: toolsColumn.implicitHeight + 2 * Theme.spacingL
            radius: Theme.cardRadius
            color: Theme.surface
            border.color: Theme.border
            ColumnLayout {
                id: toolsColumn
                anchors.fill: parent
                anchors.margins: Theme.spacingL
                spacing: Theme.spacingM
                Label {
                    text: qsTrId("meetingToolsTitle")
                    font.pixelSize: Theme.fontLead
                    font.weight: Font.Bold
                    color: Theme.text
                }
                GridLayout {
                    Layout.fillWidth: true
                    columns: 2
                    columnSpacing: Theme.spacingS
                    rowSpacing: Theme.spacingS
                    Repeater {
                        model: column.family.meetingTools.rows
                        // The tools' names are long in some languages: they wrap, never cut.
                        delegate: AbstractButton {
                            id: toolButton
                            required property var modelData
                            objectName: "tool_" + modelData.key
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.fillHeight: true
                            hoverEnabled: true
                            implicitHeight: toolRow.implicitHeight + 2 * Theme.spacingS
                            text: modelData.label
                            onClicked: column.pane.runTool(modelData.key)
                            background: Rectangle {
                                radius: Theme.buttonRadius
                                color: toolButton.hovered ? Theme.controlHover : Theme.surface
                                border.color: Theme.border
                            }
                            contentItem: Item {
                                RowLayout {
                                    id: toolRow
                                    anchors.fill: parent
                                    anchors.leftMargin: Theme.spacingM
                                    anchors.rightMargin: Theme.spacingS
                                    spacing: Theme.spacingS
                                    Icon {
                                        name: toolButton.modelData.icon
                                        color: Theme.textSecondary
                                        Layout.preferredWidth: 12
                                        Layout.preferredHeight: 12
                                    }
                                    Label {
                                        Layout.fillWidth: true
                                        text: toolButton.text
                                        wrapMode: Text.Wrap
                                        font.pixelSize: Theme.fontCaption
                                        font.weight: Font.DemiBold
                                        color: Theme.textSecondary
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
