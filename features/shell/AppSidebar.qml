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
    color: "#02487F"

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

    // Sign-out asks first; cancelling leaves everything as it was.
    function askSignOut() {
        sidebar.frame.dialogs.ask(qsTrId("logout"), qsTrId("logOutOfParlonix"), qsTrId("logout"), function (yes) {
            if (!yes) return
            sidebar.frame.toasts.info(qsTrId("signedOut"))
            sidebar.session.auth.signOut()
        })
    }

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
        anchors.margins: 16
        spacing: 12

        // 1. Brand row
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Image {
                source: "qrc:/assets/images/logo.png"
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                sourceSize: Qt.size(56, 56)
                fillMode: Image.PreserveAspectFit
                smooth: true
            }
            Label {
                text: "Parlonix"
                color: "#FFFFFF"
                font.bold: true
                font.pixelSize: 18
            }
            Rectangle {
                implicitWidth: betaText.implicitWidth + 10
                implicitHeight: betaText.implicitHeight + 4
                radius: 4
                color: "#33FFFFFF"
                Label {
                    id: betaText
                    anchors.centerIn: parent
                    text: "BETA"
                    color: "#FFFFFF"
                    font.pixelSize: 10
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
                    radius: 6
                    color: collapseButton.hovered ? "#22FFFFFF" : "transparent"
                }
                contentItem: Item {
                    SidebarIcon {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        name: "chevronLeft"
                        lineWidth: 2
                    }
                }
            }
        }

        // 2. User block
        ItemDelegate {
            id: userBlock
            objectName: "userBlock"
            Layout.fillWidth: true
            padding: 8
            hoverEnabled: true
            onClicked: sidebar.userMenuOpen = !sidebar.userMenuOpen
            background: Rectangle {
                radius: 10
                color: userBlock.hovered || sidebar.userMenuOpen ? "#1AFFFFFF" : "transparent"
            }
            contentItem: RowLayout {
                spacing: 10
                Rectangle {
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    radius: 22
                    color: "#2563EB"
                    border.color: "#66FFFFFF"
                    border.width: 1
                    Label {
                        objectName: "avatarInitials"
                        anchors.centerIn: parent
                        text: sidebar.user ? sidebar.user.initials : "P"
                        color: "#FFFFFF"
                        font.bold: true
                        font.pixelSize: 16
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        objectName: "userName"
                        Layout.fillWidth: true
                        text: sidebar.user && sidebar.user.hasName ? sidebar.user.name : "Guest"
                        color: "#FFFFFF"
                        font.bold: true
                        font.pixelSize: 14
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: sidebar.user ? sidebar.user.email : ""
                        color: "#BFDBFE"
                        font.pixelSize: 12
                        elide: Text.ElideRight
                    }
                }
                SidebarIcon {
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    name: "chevronDown"
                    rotation: sidebar.userMenuOpen ? 180 : 0
                }
            }
        }

        // The account menu while the user block is expanded.
        ColumnLayout {
            objectName: "userMenu"
            Layout.fillWidth: true
            visible: sidebar.userMenuOpen
            spacing: 2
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
                onActivated: sidebar.askSignOut()
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 4
                height: 1
                color: "#33FFFFFF"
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
                spacing: 2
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
            padding: 10
            hoverEnabled: true
            onClicked: sidebar.frame.openMobileAppPage()
            background: Rectangle {
                radius: 10
                color: mobileLink.hovered ? "#26FFFFFF" : "#14FFFFFF"
                border.color: "#26FFFFFF"
            }
            contentItem: RowLayout {
                spacing: 10
                SidebarIcon {
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    name: "phone"
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        Layout.fillWidth: true
                        text: qsTrId("mobileApp")
                        color: "#FFFFFF"
                        font.bold: true
                        font.pixelSize: 13
                        elide: Text.ElideRight
                    }
                    Label {
                        text: "iOS & Android"
                        color: "#BFDBFE"
                        font.pixelSize: 11
                    }
                }
                SidebarIcon {
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    name: "arrowDown"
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
            text: sidebar.usage.planName !== "" ? sidebar.usage.planName : qsTrId("choosePlan")
            onClicked: sidebar.frame.router.go("/billing")
            background: Rectangle {
                radius: 20
                color: planPill.hovered ? "#F1F5F9" : "#FFFFFF"
            }
            contentItem: Label {
                text: planPill.text
                color: "#02487F"
                font.bold: true
                font.pixelSize: 13
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }
}
