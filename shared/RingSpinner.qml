import QtQuick
import QtQuick.Shapes

// A small busy ring: three quarters of a circle, turning. 16 across with a 2-wide line by
// default; callers on a coloured fill set the colour (and size) they need.
Item {
    id: root
    property color color: Theme.brand
    property real lineWidth: 2
    property bool running: visible

    implicitWidth: 16
    implicitHeight: 16

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: root.color
            strokeWidth: root.lineWidth
            fillColor: Theme.transparent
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
            duration: Theme.spinnerPeriod
            loops: Animation.Infinite
            running: root.running
        }
    }
}
