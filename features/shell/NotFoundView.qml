import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The routing layer's standard answer to a location that matches no route.
Rectangle {
    id: root
    objectName: "notFoundView"
    property string location
    required property Router router
    color: Theme.background

    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.spacingL

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("pageNotFound")
            font.pixelSize: Theme.fontHeading
            font.bold: true
            color: Theme.text
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            // A function, so nothing in the location is read as a replacement pattern.
            text: qsTrId("noRouteFor").replace("{route}", () => root.location)
            color: Theme.textMuted
        }
        Button {
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("home")
            onClicked: root.router.go("/")
        }
    }
}
