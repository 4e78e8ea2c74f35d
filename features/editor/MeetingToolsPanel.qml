import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// "Meeting tools": one entry per tool; pressing one runs it for the shown transcription.
Rectangle {
    id: panel
    objectName: "meetingToolsPanel"
    property var rows: []
    signal run(string key)
    radius: Theme.cardRadius
    color: Theme.surface
    border.color: Theme.border

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacingL
        spacing: Theme.spacingXs
        Label {
            text: qsTrId("meetingToolsTitle")
            font.pixelSize: Theme.fontTitle
            font.weight: Font.DemiBold
            color: Theme.text
        }
        Label {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spacingM
            text: qsTrId("generateStructuredMeetingOutputs")
            font.pixelSize: Theme.fontCaption
            color: Theme.textMuted
            wrapMode: Text.Wrap
        }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Theme.spacingXxs
            model: panel.rows
            boundsBehavior: Flickable.StopAtBounds
            delegate: ItemDelegate {
                id: entry
                required property var modelData
                objectName: "tool_" + modelData.key
                width: ListView.view.width
                hoverEnabled: true
                padding: Theme.spacingS
                onClicked: panel.run(modelData.key)
                contentItem: RowLayout {
                    spacing: Theme.spacingM
                    Icon {
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        name: entry.modelData.icon
                        color: Theme.accent
                    }
                    Label {
                        Layout.fillWidth: true
                        text: entry.modelData.label
                        elide: Text.ElideRight
                        font.pixelSize: Theme.fontLabel
                        color: Theme.textSecondary
                    }
                }
                background: Rectangle {
                    radius: Theme.buttonRadius
                    color: entry.down ? Theme.controlPressed : entry.hovered ? Theme.controlHover : Theme.transparent
                }
            }
        }
    }
}
