import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The overview: shortcuts to the other tabs, the plan, members and owner cards, and the usage
// of the shared pool this month.
ColumnLayout {
    id: tab
    objectName: "orgOverviewTab"
    required property OrgScreenController controller
    spacing: Theme.spacingXl

    component Card: Rectangle {
        id: card
        property string label
        property string value
        default property alias extra: extraColumn.data
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        implicitHeight: cardColumn.implicitHeight + 2 * Theme.spacingXl
        radius: Theme.cardRadius
        color: Theme.surface
        border.color: Theme.border
        ColumnLayout {
            id: cardColumn
            anchors.fill: parent
            anchors.margins: Theme.spacingXl
            spacing: Theme.spacingXs
            Label {
                Layout.fillWidth: true
                text: card.label
                font.pixelSize: Theme.fontCaption
                font.weight: Font.DemiBold
                color: Theme.textMuted
                elide: Text.ElideRight
            }
            Label {
                objectName: card.objectName + "Value"
                Layout.fillWidth: true
                property bool mayElide: true
                text: card.value
                font.pixelSize: Theme.fontTitleLarge
                font.weight: Font.Bold
                color: Theme.text
                elide: Text.ElideRight
            }
            ColumnLayout {
                id: extraColumn
                Layout.fillWidth: true
                spacing: Theme.spacingXs
            }
            Item { Layout.fillHeight: true }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingS
        TextButton {
            objectName: "overviewInvite"
            iconName: "group"
            text: qsTrId("inviteMember")
            onClicked: tab.controller.tab = OrgScreenController.Members
        }
        TextButton {
            objectName: "overviewManageMembers"
            text: qsTrId("manageMembers")
            onClicked: tab.controller.tab = OrgScreenController.Members
        }
        TextButton {
            objectName: "overviewManageBilling"
            iconName: "card"
            text: qsTrId("manageBilling")
            onClicked: tab.controller.tab = OrgScreenController.Billing
        }
        Item { Layout.fillWidth: true }
        TextButton {
            objectName: "overviewSettings"
            iconName: "settings"
            text: qsTrId("settings")
            onClicked: tab.controller.tab = OrgScreenController.Settings
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingL

        Card {
            objectName: "planCard"
            label: qsTrId("plan")
            value: tab.controller.planValue
            Label {
                Layout.fillWidth: true
                text: qsTrId("noActiveSubscription")
                font.pixelSize: Theme.fontSmall
                color: Theme.textMuted
                wrapMode: Text.Wrap
            }
        }
        Card {
            objectName: "membersCard"
            label: qsTrId("members")
            value: String(tab.controller.memberCount)
            Label {
                objectName: "manageMembersLink"
                text: qsTrId("manageMembersLink")
                font.pixelSize: Theme.fontSmall
                font.weight: Font.DemiBold
                color: Theme.brand
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: tab.controller.tab = OrgScreenController.Members
                }
            }
        }
        Card {
            objectName: "ownerCard"
            label: qsTrId("roleOwner")
            value: tab.controller.ownerValue
            Label {
                objectName: "ownerNote"
                Layout.fillWidth: true
                visible: tab.controller.showOwnerNote
                text: qsTrId("youManageBillingAndMembers")
                font.pixelSize: Theme.fontSmall
                color: Theme.textMuted
                wrapMode: Text.Wrap
            }
        }
    }

    UsageCard {
        Layout.fillWidth: true
        controller: tab.controller
    }
}
