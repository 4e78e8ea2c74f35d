import QtQuick
import QtQuick.Shapes

// A small progress spinner: three quarters of a ring, turning.
Item {
    id: root
    property color color: "white"
    property real lineWidth: 2.5
    property bool running: visible

    implicitWidth: 20
    implicitHeight: 20

    Shape {
        id: ring
        anchors.fill: parent

        ShapePath {
            strokeColor: root.color
            strokeWidth: root.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: (root.width - root.lineWidth) / 2
                radiusY: (root.height - root.lineWidth) / 2
                startAngle: -90
                sweepAngle: 270
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: root.running
        }
    }
}
