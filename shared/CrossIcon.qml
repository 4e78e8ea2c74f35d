import QtQuick

// A thin "×" drawn with two bars, for close buttons.
Item {
    id: root
    property color color: "#64748B"
    property real size: 12
    property real thickness: 1.6
    implicitWidth: size
    implicitHeight: size

    Repeater {
        model: [45, -45]
        Rectangle {
            required property int modelData
            anchors.centerIn: parent
            width: root.size * 1.3
            height: root.thickness
            radius: height / 2
            color: root.color
            rotation: modelData
            antialiasing: true
        }
    }
}
