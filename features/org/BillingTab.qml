import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// Billing happens on the service's secure page, opened in the browser.
ColumnLayout {
    id: tab
    objectName: "orgBillingTab"
    required property OrgScreenController controller
    spacing: Theme.spacingL

    Label {
        Layout.fillWidth: true
        text: qsTrId("manageYourOrganizationBillingOnTheSecure")
        font.pixelSize: Theme.fontBody
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
    TextButton {
        objectName: "openBillingButton"
        filled: true
        iconName: "card"
        text: qsTrId("manageBilling")
        onClicked: tab.controller.openBilling()
    }
}
