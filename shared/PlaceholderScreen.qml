import QtQuick
import QtQuick.Controls

// Stands in for a screen whose family is not built yet.
Rectangle {
    id: root
    property string title
    objectName: "placeholderScreen"
    color: Theme.background

    Label {
        anchors.centerIn: parent
        text: root.title
        font.pixelSize: Theme.fontDisplay
        font.bold: true
        color: Theme.text
    }
}
