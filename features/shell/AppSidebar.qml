import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The sidebar of the shell: brand, user block with its menu, navigation, mobile app link and
// the plan pill.
Rectangle {
    id: sidebar
    objectName: "sidebar"
    color: Theme.sidebarBackground

    // The router's current matched location.
    property string location
    // The user block's menu; lost when the sidebar is built anew.
    property bool userMenuOpen: false

    required property ShellGroup frame
    required property SessionGroup session
    required property UploadFlow uploadFlow

    readonly property var user: session.auth.currentUser
    readonly property UsageController usage: session.usage

    SidebarNav { id: nav }

    function showLanguagePicker() {
        sidebar.frame.dialogs.show(languagePickerComponent, qsTrId("language"), 360)
    }

    Component {
        id: languagePickerComponent
        LanguagePicker {
            frame: sidebar.frame
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacingXl
        spacing: Theme.spacingL

        // 1. Brand row
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingM
            Image {
                source: "image://asset/images/logo.png"
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                sourceSize: Qt.size(56, 56)
                fillMode: Image.PreserveAspectFit
                smooth: true
            }
            Label {
                text: "Parlonix"
                color: Theme.sidebarText
                font.bold: true
                font.pixelSize: Theme.fontBrand
            }
            Rectangle {
                implicitWidth: betaText.implicitWidth + Theme.spacingMl
                implicitHeight: betaText.implicitHeight + Theme.spacingXs
                radius: Theme.radiusS
                color: Theme.sidebarBadge
                Label {
                    id: betaText
                    anchors.centerIn: parent
                    text: "BETA"
                    color: Theme.sidebarText
                    font.pixelSize: Theme.fontBadge
                    font.bold: true
                }
            }
            Item { Layout.fillWidth: true }
            ToolButton {
                id: collapseButton
                objectName: "collapseSidebarButton"
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                padding: 0
                hoverEnabled: true
                ToolTip.visible: hovered
                ToolTip.delay: Theme.toolTipDelay
                ToolTip.text: qsTrId("collapseSidebar")
                Accessible.name: qsTrId("collapseSidebar")
                onClicked: sidebar.frame.sidebarCollapsed = true
                background: Rectangle {
                    radius: Theme.radiusM
                    color: collapseButton.hovered ? Theme.sidebarHover : Theme.transparent
                }
                contentItem: Item {
                    Icon {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        name: "chevronLeft"
                        color: Theme.sidebarText
                    }
                }
            }
        }

        // 2. User block
        ItemDelegate {
            id: userBlock
            objectName: "userBlock"
            Layout.fillWidth: true
            padding: Theme.spacingM
            hoverEnabled: true
            onClicked: sidebar.userMenuOpen = !sidebar.userMenuOpen
            background: Rectangle {
                radius: Theme.radiusL
                color: userBlock.hovered || sidebar.userMenuOpen ? Theme.sidebarHover : Theme.transparent
            }
            contentItem: RowLayout {
                spacing: Theme.spacingMl
                Rectangle {
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    radius: width / 2
                    color: Theme.accent
                    border.color: Theme.avatarBorder
                    border.width: 1
                    Label {
                        objectName: "avatarInitials"
                        anchors.centerIn: parent
                        text: sidebar.user ? sidebar.user.initials : "P"
                        color: Theme.sidebarText
                        font.bold: true
                        font.pixelSize: Theme.fontTitle
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingXxs
                    Label {
                        objectName: "userName"
                        Layout.fillWidth: true
                        text: sidebar.user && sidebar.user.hasName ? sidebar.user.name : qsTrId("guest")
                        color: Theme.sidebarText
                        font.bold: true
                        font.pixelSize: Theme.fontBody
                        elide: Text.ElideRight
                        property bool mayElide: true // the user's own data, of any length
                    }
                    Label {
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: sidebar.user ? sidebar.user.email : ""
                        color: Theme.sidebarTextMuted
                        font.pixelSize: Theme.fontCaption
                        elide: Text.ElideRight
                        property bool mayElide: true // the user's own data, of any length
                    }
                }
                Icon {
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    name: "chevronDown"
                    color: Theme.sidebarText
                    rotation: sidebar.userMenuOpen ? 180 : 0
                }
            }
        }

        // The account menu while the user block is expanded.
        ColumnLayout {
            objectName: "userMenu"
            Layout.fillWidth: true
            visible: sidebar.userMenuOpen
            spacing: Theme.spacingXxs
            SidebarRow {
                objectName: "menuProfile"
                iconName: "profile"
                label: qsTrId("profile")
                onActivated: sidebar.frame.router.go("/profile")
            }
            SidebarRow {
                objectName: "menuLanguage"
                iconName: "language"
                label: qsTrId("language")
                onActivated: sidebar.showLanguagePicker()
            }
            SidebarRow {
                objectName: "menuLogout"
                iconName: "logout"
                label: qsTrId("logout")
                onActivated: sidebar.frame.askSignOut()
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacingXs
                height: 1
                color: Theme.sidebarDivider
            }
        }

        // 3. Navigation: every row always exists; the list scrolls when the window is short.
        Flickable {
            id: navArea
            objectName: "navList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: navColumn.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: navColumn
                width: navArea.width
                spacing: Theme.spacingXxs
                Repeater {
                    model: nav.items
                    delegate: SidebarRow {
                        required property var modelData
                        objectName: "nav_" + modelData.key
                        width: navColumn.width
                        iconName: modelData.key
                        label: qsTrId(modelData.labelKey)
                        selected: nav.selected(modelData.route, sidebar.location)
                        onActivated: {
                            if (modelData.route !== "") sidebar.frame.router.go(modelData.route)
                            else if (modelData.key === "upload") sidebar.uploadFlow.pickAndUploadAudio()
                        }
                    }
                }
            }
        }

        // 4. Mobile app link
        ItemDelegate {
            id: mobileLink
            objectName: "mobileAppLink"
            Layout.fillWidth: true
            padding: Theme.spacingMl
            hoverEnabled: true
            onClicked: sidebar.frame.openMobileAppPage()
            background: Rectangle {
                radius: Theme.radiusL
                color: mobileLink.hovered ? Theme.sidebarCardHover : Theme.sidebarCard
                border.color: Theme.sidebarCardBorder
            }
            contentItem: RowLayout {
                spacing: Theme.spacingMl
                Icon {
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    name: "phone"
                    color: Theme.sidebarText
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        Layout.fillWidth: true
                        text: qsTrId("mobileApp")
                        color: Theme.sidebarText
                        font.bold: true
                        font.pixelSize: Theme.fontLabel
                        elide: Text.ElideRight
                    }
                    Label {
                        text: "iOS & Android"
                        color: Theme.sidebarTextMuted
                        font.pixelSize: Theme.fontSmall
                    }
                }
                Icon {
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    name: "arrowDown"
                    color: Theme.sidebarText
                }
            }
        }

        // 5. Plan pill
        Button {
            id: planPill
            objectName: "planPill"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            hoverEnabled: true
            text: sidebar.usage.planLabel
            onClicked: sidebar.frame.router.go("/billing")
            background: Rectangle {
                radius: height / 2
                color: planPill.hovered ? Theme.controlHover : Theme.surface
            }
            contentItem: Label {
                text: planPill.text
                color: Theme.brandDeep
                font.bold: true
                font.pixelSize: Theme.fontLabel
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }
}
