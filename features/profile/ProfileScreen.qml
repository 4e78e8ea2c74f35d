import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The profile at /profile: who is signed in, the plan's minutes used, and the way to the
// organisation.
Rectangle {
    id: screen
    objectName: "profileScreen"
    color: Theme.surface

    required property ProfileScreenController controller

    ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth
        clip: true

        ColumnLayout {
            x: Theme.spacing4xl
            y: Theme.spacing4xl
            width: Math.min(640, scroller.availableWidth - 2 * Theme.spacing4xl)
            spacing: Theme.spacingXl

            Label {
                objectName: "profileTitle"
                text: qsTrId("profile")
                font.pixelSize: Theme.fontHeading
                font.weight: Font.Bold
                color: Theme.text
            }

            Rectangle {
                objectName: "profileUserCard"
                Layout.fillWidth: true
                implicitHeight: userRow.implicitHeight + 2 * Theme.spacingXl
                radius: Theme.cardRadius
                color: Theme.surface
                border.color: Theme.border
                RowLayout {
                    id: userRow
                    anchors.fill: parent
                    anchors.margins: Theme.spacingXl
                    spacing: Theme.spacingXl
                    Rectangle {
                        Layout.preferredWidth: 56
                        Layout.preferredHeight: 56
                        radius: 28
                        color: Theme.accentSurface
                        Label {
                            objectName: "profileInitials"
                            anchors.centerIn: parent
                            text: screen.controller.initials
                            font.pixelSize: Theme.fontBrand
                            font.weight: Font.Bold
                            color: Theme.brand
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spacingXs
                        Label {
                            objectName: "profileName"
                            Layout.fillWidth: true
                            text: screen.controller.displayName
                            font.pixelSize: Theme.fontTitle
                            font.weight: Font.DemiBold
                            color: Theme.text
                            elide: Text.ElideRight
                            property bool mayElide: true // a name or plan of any length
                        }
                        Label {
                            objectName: "profileEmail"
                            Layout.fillWidth: true
                            visible: text.length > 0
                            text: screen.controller.email
                            font.pixelSize: Theme.fontLabel
                            color: Theme.textMuted
                            elide: Text.ElideRight
                            property bool mayElide: true // a name or plan of any length
                        }
                    }
                }
            }

            Label {
                Layout.topMargin: Theme.spacingM
                text: qsTrId("usage")
                font.pixelSize: Theme.fontTitle
                font.weight: Font.DemiBold
                color: Theme.text
            }
            BusyIndicator {
                objectName: "profileUsageSpinner"
                visible: screen.controller.usageView === ProfileScreenController.Loading
                running: visible
            }
            Label {
                objectName: "profileUsageMissing"
                visible: screen.controller.usageView === ProfileScreenController.Missing
                text: "—"
                font.pixelSize: Theme.fontBody
                color: Theme.textMuted
            }
            Rectangle {
                objectName: "profileUsageCard"
                Layout.fillWidth: true
                visible: screen.controller.usageView === ProfileScreenController.Ready
                implicitHeight: usageColumn.implicitHeight + 2 * Theme.spacingXl
                radius: Theme.cardRadius
                color: Theme.surface
                border.color: Theme.border
                ColumnLayout {
                    id: usageColumn
                    anchors.fill: parent
                    anchors.margins: Theme.spacingXl
                    spacing: Theme.spacingM
                    RowLayout {
                        Layout.fillWidth: true
                        Label {
                            objectName: "profilePlan"
                            Layout.fillWidth: true
                            text: screen.controller.planText
                            font.pixelSize: Theme.fontBody
                            font.weight: Font.DemiBold
                            color: Theme.text
                            elide: Text.ElideRight
                            property bool mayElide: true // a name or plan of any length
                        }
                        Label {
                            objectName: "profileMinutes"
                            text: screen.controller.minutesText
                            font.pixelSize: Theme.fontBody
                            color: Theme.textSubtle
                        }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 8
                        radius: 4
                        color: Theme.surfaceMuted
                        Rectangle {
                            anchors.left: parent.left
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            width: parent.width * Math.max(0, Math.min(1, screen.controller.minutesFraction))
                            radius: 4
                            color: Theme.brand
                        }
                    }
                }
            }

            TextButton {
                objectName: "profileOrganizationButton"
                Layout.topMargin: Theme.spacingM
                iconName: "organization"
                text: qsTrId("navOrganization")
                onClicked: screen.controller.openOrganization()
            }
        }
    }
}
