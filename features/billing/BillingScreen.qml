import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// Billing at /billing: the plan and this month's minutes; plans are bought and managed on the web
// app's billing page, opened in the browser.
Rectangle {
    id: screen
    objectName: "billingScreen"
    color: Theme.surface

    required property BillingScreenController controller

    ColumnLayout {
        x: Theme.spacing4xl
        y: Theme.spacing4xl
        width: Math.min(640, screen.width - 2 * Theme.spacing4xl)
        spacing: Theme.spacingXl

        Label {
            objectName: "billingTitle"
            text: qsTrId("billing")
            font.pixelSize: Theme.fontHeading
            font.weight: Font.Bold
            color: Theme.text
        }
        Rectangle {
            objectName: "billingCard"
            Layout.fillWidth: true
            implicitHeight: cardColumn.implicitHeight + 2 * Theme.spacingXl
            radius: Theme.cardRadius
            color: Theme.surface
            border.color: Theme.border
            ColumnLayout {
                id: cardColumn
                anchors.fill: parent
                anchors.margins: Theme.spacingXl
                spacing: Theme.spacingM
                Label {
                    objectName: "billingPlan"
                    Layout.fillWidth: true
                    text: screen.controller.planText
                    font.pixelSize: Theme.fontTitleLarge
                    font.weight: Font.Bold
                    color: Theme.text
                    elide: Text.ElideRight
                    property bool mayElide: true // the plan's name, of any length
                }
                Label {
                    objectName: "billingMinutes"
                    Layout.fillWidth: true
                    text: screen.controller.minutesText
                    font.pixelSize: Theme.fontBody
                    color: Theme.textSubtle
                    wrapMode: Text.Wrap
                }
                TextButton {
                    objectName: "manageBillingButton"
                    Layout.topMargin: Theme.spacingS
                    filled: true
                    iconName: "link"
                    text: qsTrId("manageBilling")
                    onClicked: screen.controller.manageBilling()
                }
            }
        }
        Label {
            Layout.fillWidth: true
            text: qsTrId("manageBillingOpensTheSecureStripePage")
            font.pixelSize: Theme.fontCaption
            color: Theme.textMuted
            wrapMode: Text.Wrap
        }
    }
}
