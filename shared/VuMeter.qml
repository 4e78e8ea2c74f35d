import QtQuick

// A segmented level meter: a pill of 16 segments, lit from the left by `level` (0 to 1).
// Segments 1 to 9 are green, 10 to 13 amber, 14 to 16 red.
Rectangle {
    id: meter
    property real level: 0
    property bool dark: false

    readonly property int segmentCount: 16
    readonly property real clampedLevel: Math.max(0, Math.min(1, isNaN(level) ? 0 : level))
    readonly property int litCount: Math.round(clampedLevel * segmentCount)
    readonly property int percent: Math.round(clampedLevel * 100)

    function segmentColor(i) { // i counts from 1
        const share = i / segmentCount
        return share > 0.85 ? Theme.meterHigh : share > 0.6 ? Theme.meterMid : Theme.meterLow
    }

    objectName: "vuMeter"
    implicitWidth: 160
    implicitHeight: 14 // callers set the height they need (14 light, 18 dark)
    radius: height / 2
    color: dark ? Theme.meterTrackDark : Theme.meterTrack

    Accessible.role: Accessible.ProgressBar
    // What the platform's assistive technology reads, in the window's language.
    Accessible.name: qsTrId("microphoneInputLevel")
    Accessible.description: qsTrId("percentLevel", Math.round(percent))

    Row {
        id: segments
        anchors.fill: parent
        anchors.leftMargin: 3
        anchors.rightMargin: 3
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        spacing: Theme.spacingXxs

        Repeater {
            model: meter.segmentCount
            Rectangle {
                required property int index
                readonly property bool lit: index < meter.litCount
                readonly property color own: meter.segmentColor(index + 1)
                objectName: "vuSegment" + index
                width: (segments.width - (meter.segmentCount - 1) * segments.spacing) / meter.segmentCount
                height: segments.height
                radius: Theme.radiusXs
                color: lit ? own : meter.dark ? Theme.meterUnlitDark : Theme.meterUnlit(own)
            }
        }
    }
}
