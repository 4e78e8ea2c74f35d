import QtQuick
import QtQuick.Controls.impl

// A line icon of assets/icons/ by name ("folder", "upload", ...), tinted with `color` the way Qt
// Quick Controls tint a button's icon.color: the drawings are black on transparent, the tint
// takes the place of every colour and keeps the edges' coverage. Each drawing keeps its line
// weight at the size its screens draw it (see assets/icons/README.md).
Item {
    id: root
    property string name
    property color color: Theme.icon

    implicitWidth: 16
    implicitHeight: 16

    IconImage {
        anchors.fill: parent
        // A fully transparent tint would show the untinted drawing.
        visible: root.color.a > 0
        source: root.name.length > 0 ? "qrc:/assets/icons/" + root.name + ".svg" : ""
        sourceSize: Qt.size(width, height)
        color: root.color
    }
}
