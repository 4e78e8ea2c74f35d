import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The members: the invitation form and each member's menu for those who manage members, the
// member rows with their roles, the pending invitations, and leaving for all but the owner.
ColumnLayout {
    id: tab
    objectName: "orgMembersTab"
    required property OrgScreenController controller
    spacing: Theme.spacingL

    component Heading: Label {
        Layout.fillWidth: true
        font.pixelSize: Theme.fontLead
        font.weight: Font.DemiBold
        color: Theme.text
    }

    // ---- Invitations ----
    ColumnLayout {
        objectName: "inviteForm"
        Layout.fillWidth: true
        visible: tab.controller.canManageMembers
        spacing: Theme.spacingS
        Heading { text: qsTrId("inviteMembers") }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingS
            TextField {
                id: inviteField
                objectName: "inviteField"
                Layout.fillWidth: true
                placeholderText: qsTrId("emailsCommaOrSpaceSeparated")
                text: tab.controller.inviteText
                onTextEdited: tab.controller.inviteText = text
                onAccepted: tab.controller.pressSendInvites()
                // Typing ends the binding above; the field still empties when the invitations go.
                Connections {
                    target: tab.controller
                    function onInviteTextChanged() {
                        if (inviteField.text !== tab.controller.inviteText)
                            inviteField.text = tab.controller.inviteText
                    }
                }
            }
            TextButton {
                objectName: "sendInvitesButton"
                filled: true
                iconName: "mail"
                text: qsTrId("sendInvites")
                onClicked: tab.controller.pressSendInvites()
            }
        }
    }

    // ---- Members ----
    Heading {
        Layout.topMargin: Theme.spacingS
        text: qsTrId("members")
    }
    Repeater {
        model: tab.controller.members
        delegate: Rectangle {
            id: memberRow
            required property var modelData
            required property int index
            objectName: "memberRow_" + index
            Layout.fillWidth: true
            implicitHeight: rowLayout.implicitHeight + 2 * Theme.spacingM
            radius: Theme.radiusM
            color: Theme.surface
            border.color: Theme.border

            RowLayout {
                id: rowLayout
                anchors.fill: parent
                anchors.leftMargin: Theme.spacingL
                anchors.rightMargin: Theme.spacingM
                spacing: Theme.spacingM
                Rectangle {
                    Layout.preferredWidth: 36
                    Layout.preferredHeight: 36
                    radius: width / 2
                    color: Theme.accentSurface
                    Label {
                        anchors.centerIn: parent
                        text: memberRow.modelData.initials
                        font.pixelSize: Theme.fontLabel
                        font.weight: Font.Bold
                        color: Theme.accentText
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        Layout.fillWidth: true
                        property bool mayElide: true
                        text: memberRow.modelData.name
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.DemiBold
                        color: Theme.text
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        property bool mayElide: true
                        visible: text.length > 0
                        text: memberRow.modelData.email
                        font.pixelSize: Theme.fontSmall
                        color: Theme.textMuted
                        elide: Text.ElideRight
                    }
                }
                RoleBadge {
                    objectName: "memberRole_" + memberRow.index
                    label: memberRow.modelData.roleLabel
                    founder: memberRow.modelData.founder
                }
                ToolButton {
                    id: menuButton
                    objectName: "memberMenuButton_" + memberRow.index
                    visible: memberRow.modelData.showMenu
                    property alias menu: memberMenu
                    flat: true
                    icon.source: "qrc:/assets/icons/more.svg"
                    icon.color: Theme.icon
                    onClicked: memberMenu.open()
                    Menu {
                        id: memberMenu
                        objectName: "memberMenu_" + memberRow.index
                        y: menuButton.height
                        MenuItem {
                            objectName: "promoteItem"
                            text: qsTrId("promoteToAdmin")
                            visible: memberRow.modelData.canPromote
                            height: visible ? implicitHeight : 0
                            onTriggered: tab.controller.pressPromote(memberRow.modelData.userId)
                        }
                        MenuItem {
                            objectName: "demoteItem"
                            text: qsTrId("demoteToMember")
                            visible: memberRow.modelData.canDemote
                            height: visible ? implicitHeight : 0
                            onTriggered: tab.controller.pressDemote(memberRow.modelData.userId)
                        }
                        MenuItem {
                            objectName: "removeItem"
                            text: qsTrId("removeFromOrganization")
                            onTriggered: tab.controller.pressRemove(memberRow.modelData.userId)
                        }
                    }
                }
            }
        }
    }

    // ---- Pending invitations ----
    Heading {
        Layout.topMargin: Theme.spacingS
        visible: tab.controller.invites.length > 0
        text: qsTrId("pendingInvites")
    }
    Repeater {
        model: tab.controller.invites
        delegate: Rectangle {
            id: inviteRow
            required property var modelData
            required property int index
            objectName: "inviteRow_" + index
            Layout.fillWidth: true
            implicitHeight: inviteLayout.implicitHeight + 2 * Theme.spacingS
            radius: Theme.radiusM
            color: Theme.surface
            border.color: Theme.border
            RowLayout {
                id: inviteLayout
                anchors.fill: parent
                anchors.leftMargin: Theme.spacingL
                anchors.rightMargin: Theme.spacingM
                spacing: Theme.spacingM
                Icon {
                    name: "mail"
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                }
                Label {
                    Layout.fillWidth: true
                    property bool mayElide: true
                    text: inviteRow.modelData.email
                    font.pixelSize: Theme.fontBody
                    color: Theme.text
                    elide: Text.ElideRight
                }
                TextButton {
                    objectName: "inviteResend_" + inviteRow.index
                    visible: tab.controller.canManageMembers
                    compact: true
                    text: qsTrId("resend")
                    onClicked: tab.controller.pressResend(inviteRow.modelData.id)
                }
                TextButton {
                    objectName: "inviteCancel_" + inviteRow.index
                    visible: tab.controller.canManageMembers
                    compact: true
                    danger: true
                    text: qsTrId("cancel")
                    onClicked: tab.controller.pressCancel(inviteRow.modelData.id)
                }
            }
        }
    }

    TextButton {
        objectName: "leaveOrgButton"
        Layout.topMargin: Theme.spacingL
        visible: tab.controller.canLeave
        danger: true
        iconName: "logout"
        text: qsTrId("leaveOrganization")
        onClicked: tab.controller.pressLeave()
    }
}
