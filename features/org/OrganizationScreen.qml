import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The organisation at /organization: a spinner while the status loads, why it did not load with
// Retry, the create form without an organisation, otherwise the organisation's home.
Rectangle {
    id: screen
    objectName: "organizationScreen"
    color: Theme.background

    // The organisation status, the usage, notices, dialogs and the UI language.
    required property OrgFamily family

    OrgScreenController {
        id: screenController
        objectName: "orgScreenController"
        family: screen.family
    }
    property alias controller: screenController

    RingSpinner {
        objectName: "orgSpinner"
        anchors.centerIn: parent
        width: Theme.spacing3xl
        height: width
        visible: screenController.view === OrgScreenController.Loading
    }

    LoadFailure {
        objectName: "orgError"
        anchors.centerIn: parent
        width: Math.min(480, parent.width - 2 * Theme.spacing3xl)
        visible: screenController.view === OrgScreenController.Failed
        //% "Couldn't load your organization"
        title: qsTrId("couldntLoadOrganization")
        reason: screenController.errorText
        onRetry: screenController.retry()
    }

    Loader {
        anchors.fill: parent
        active: screenController.view === OrgScreenController.Create
        sourceComponent: CreateOrgForm {
            controller: screenController
        }
    }

    Loader {
        anchors.fill: parent
        active: screenController.view === OrgScreenController.Home
        sourceComponent: OrgHome {
            controller: screenController
        }
    }
}
