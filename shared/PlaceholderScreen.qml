import QtQuick
import QtQuick.Controls

// Stands in for a screen whose family is not built yet.
Rectangle {
    id: root
    property string title
    objectName: "placeholderScreen"
    color: "#F8FAFC"

    Label {
        anchors.centerIn: parent
        text: root.title
        font.pixelSize: 28
        font.bold: true
        color: "#0F172A"
    }
}
