import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// This month's usage of the organisation's shared pool: audio time and GPT tokens.
Rectangle {
    id: card
    objectName: "orgUsageCard"
    required property OrgScreenController controller

    implicitHeight: column.implicitHeight + 2 * Theme.spacingXl
    radius: Theme.cardRadius
    color: Theme.surface
    border.color: Theme.border

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.spacingXl
        spacing: Theme.spacingL

        RowLayout {
            Layout.fillWidth: true
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingXxs
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("usageThisMonth")
                    font.pixelSize: Theme.fontLead
                    font.weight: Font.DemiBold
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "usageMemberCount"
                    text: card.controller.memberCountText
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textMuted
                }
            }
            Label {
                objectName: "currentPlanLink"
                Layout.alignment: Qt.AlignTop
                text: qsTrId("currentPlan")
                font.pixelSize: Theme.fontSmall
                font.weight: Font.DemiBold
                color: Theme.brand
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: card.controller.tab = OrgScreenController.Billing
                }
            }
        }

        UsageRow {
            objectName: "audioUsage"
            Layout.fillWidth: true
            label: qsTrId("audio")
            value: card.controller.audioValue
            fraction: card.controller.audioFraction
            footnote: card.controller.audioFootnote
        }
        UsageRow {
            objectName: "gptUsage"
            Layout.fillWidth: true
            label: qsTrId("gptTokens")
            value: card.controller.gptValue
            fraction: card.controller.gptFraction
            footnote: card.controller.gptFootnote
        }
    }
}
