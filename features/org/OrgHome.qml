import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The organisation's home: its square and name with my role, the four tabs, the tab's content.
Flickable {
    id: home
    objectName: "orgHome"
    required property OrgScreenController controller

    contentWidth: width
    contentHeight: column.implicitHeight + 2 * Theme.spacing4xl
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column
        width: Math.min(960, home.width - 2 * Theme.spacing3xl)
        x: (home.width - width) / 2
        y: Theme.spacing4xl
        spacing: Theme.spacingXl

        // ---- Header ----
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingL
            Rectangle {
                objectName: "orgAvatar"
                Layout.preferredWidth: 48
                Layout.preferredHeight: 48
                radius: Theme.radiusL
                color: home.controller.avatarColor
                Label {
                    anchors.centerIn: parent
                    text: home.controller.orgInitials
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                    color: Theme.textOnAccent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingXxs
                Label {
                    text: qsTrId("navOrganization")
                    font.pixelSize: Theme.fontCaption
                    color: Theme.textMuted
                }
                Label {
                    objectName: "orgName"
                    Layout.fillWidth: true
                    property bool mayElide: true
                    text: home.controller.orgName
                    font.pixelSize: Theme.fontHeading
                    font.weight: Font.Bold
                    color: Theme.text
                    elide: Text.ElideRight
                }
            }
            RoleBadge {
                objectName: "myRoleBadge"
                large: true
                label: home.controller.roleLabel
                founder: home.controller.isFounder
            }
        }

        // ---- Tabs ----
        RowLayout {
            objectName: "orgTabs"
            Layout.fillWidth: true
            spacing: Theme.spacingS
            Repeater {
                model: [
                    { icon: "dashboard", key: "overview", label: qsTrId("overview") },
                    { icon: "group", key: "members", label: qsTrId("members") },
                    { icon: "card", key: "billing", label: qsTrId("billing") },
                    { icon: "settings", key: "settings", label: qsTrId("settings") }
                ]
                delegate: AbstractButton {
                    id: tabButton
                    required property var modelData
                    required property int index
                    objectName: "orgTab_" + modelData.key
                    readonly property bool selected: home.controller.tab === index
                    hoverEnabled: true
                    padding: Theme.spacingM
                    leftPadding: Theme.spacingL
                    rightPadding: Theme.spacingL
                    background: Rectangle {
                        radius: Theme.buttonRadius
                        color: tabButton.selected ? Theme.accentSurface
                             : tabButton.hovered ? Theme.surfaceHover : Theme.transparent
                        border.color: tabButton.selected ? Theme.accentBorder : Theme.transparent
                    }
                    contentItem: RowLayout {
                        spacing: Theme.spacingS
                        Icon {
                            name: tabButton.modelData.icon
                            color: tabButton.selected ? Theme.accentText : Theme.icon
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 16
                        }
                        Label {
                            text: tabButton.modelData.label
                            font.pixelSize: Theme.fontLabel
                            font.weight: tabButton.selected ? Font.DemiBold : Font.Normal
                            color: tabButton.selected ? Theme.accentText : Theme.textSecondary
                        }
                    }
                    onClicked: home.controller.tab = index
                }
            }
            Item { Layout.fillWidth: true }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.border
        }

        // ---- The selected tab ----
        Loader {
            Layout.fillWidth: true
            sourceComponent: [overviewTab, membersTab, billingTab, settingsTab][home.controller.tab]
        }
    }

    Component {
        id: overviewTab
        OverviewTab { controller: home.controller }
    }
    Component {
        id: membersTab
        MembersTab { controller: home.controller }
    }
    Component {
        id: billingTab
        BillingTab { controller: home.controller }
    }
    Component {
        id: settingsTab
        SettingsTab { controller: home.controller }
    }
}
