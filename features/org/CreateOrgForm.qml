import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The form of a user without an organisation: a name and an optional billing address.
Item {
    id: form
    objectName: "createOrgForm"
    required property OrgScreenController controller

    ColumnLayout {
        width: Math.min(460, form.width - 2 * Theme.spacing3xl)
        anchors.centerIn: parent
        spacing: Theme.spacingM

        Label {
            Layout.fillWidth: true
            text: qsTrId("createAnOrganization")
            font.pixelSize: Theme.fontHeading
            font.weight: Font.Bold
            color: Theme.text
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spacingL
            text: qsTrId("poolMinutesAndShareFoldersWithYour")
            font.pixelSize: Theme.fontBody
            color: Theme.textMuted
            wrapMode: Text.Wrap
        }
        Label {
            text: qsTrId("organizationName")
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
            color: Theme.text
        }
        TextField {
            id: nameField
            objectName: "createOrgName"
            Layout.fillWidth: true
            onAccepted: form.controller.pressCreate(nameField.text, emailField.text)
        }
        Label {
            Layout.topMargin: Theme.spacingS
            text: qsTrId("billingEmailOptional")
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
            color: Theme.text
        }
        TextField {
            id: emailField
            objectName: "createOrgEmail"
            Layout.fillWidth: true
            onAccepted: form.controller.pressCreate(nameField.text, emailField.text)
        }
        TextButton {
            objectName: "createOrgButton"
            Layout.topMargin: Theme.spacingL
            Layout.fillWidth: true
            filled: true
            text: qsTrId("createOrganization")
            busy: form.controller.busy
            enabled: !form.controller.busy
            onClicked: form.controller.pressCreate(nameField.text, emailField.text)
        }
    }
}
