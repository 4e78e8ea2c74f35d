import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The organisation's details; only the owner edits and saves them.
ColumnLayout {
    id: tab
    objectName: "orgSettingsTab"
    required property OrgScreenController controller
    readonly property bool editable: controller.canEditSettings
    spacing: Theme.spacingL

    Label {
        objectName: "ownerOnlyNote"
        Layout.fillWidth: true
        visible: !tab.editable
        text: qsTrId("onlyTheOwnerCanEditOrganizationSettings")
        font.pixelSize: Theme.fontBody
        color: Theme.warningText
        wrapMode: Text.Wrap
    }
    SettingsField {
        objectName: "settingsName"
        Layout.fillWidth: true
        label: qsTrId("organizationName")
        editable: tab.editable
        text: tab.controller.settingsName
        onEdited: text => tab.controller.settingsName = text
    }
    SettingsField {
        objectName: "settingsBillingEmail"
        Layout.fillWidth: true
        label: qsTrId("billingEmail")
        editable: tab.editable
        text: tab.controller.settingsBillingEmail
        onEdited: text => tab.controller.settingsBillingEmail = text
    }
    SettingsField {
        objectName: "settingsAddress"
        Layout.fillWidth: true
        label: qsTrId("address")
        editable: tab.editable
        text: tab.controller.settingsAddress
        onEdited: text => tab.controller.settingsAddress = text
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingL
        SettingsField {
            objectName: "settingsCity"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: qsTrId("city")
            editable: tab.editable
            text: tab.controller.settingsCity
            onEdited: text => tab.controller.settingsCity = text
        }
        SettingsField {
            objectName: "settingsPostalCode"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: qsTrId("postalCode")
            editable: tab.editable
            text: tab.controller.settingsPostalCode
            onEdited: text => tab.controller.settingsPostalCode = text
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingL
        SettingsField {
            objectName: "settingsTaxId"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: qsTrId("vatTaxId")
            editable: tab.editable
            text: tab.controller.settingsTaxId
            onEdited: text => tab.controller.settingsTaxId = text
        }
        SettingsField {
            objectName: "settingsRegistration"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: qsTrId("registrationNumber")
            editable: tab.editable
            text: tab.controller.settingsIdentificationNumber
            onEdited: text => tab.controller.settingsIdentificationNumber = text
        }
    }
    TextButton {
        objectName: "saveSettingsButton"
        Layout.topMargin: Theme.spacingS
        filled: true
        iconName: "save"
        enabled: tab.editable
        text: qsTrId("saveSettings")
        onClicked: tab.controller.pressSaveSettings()
    }
}
