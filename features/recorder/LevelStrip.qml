import QtQuick
import Parlonix.Core
import Parlonix.Components

// The recorder's waveform: grey placeholder bars while idle; otherwise one blue bar per level
// reading of the current recording, newest at the end, scrolling as they come.
Item {
    id: strip
    objectName: "levelStrip"
    property LevelStripModel model
    property bool idle: true

    clip: true

    Repeater {
        objectName: "placeholderBars"
        model: strip.idle && strip.model ? strip.model.placeholderCount(strip.width) : 0
        delegate: Rectangle {
            required property int index
            readonly property real slot: strip.width / Math.max(1, strip.model.placeholderCount(strip.width))
            x: index * slot + (slot - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 3.5
            height: 6
            radius: width / 2
            color: Theme.borderStrong
        }
    }

    ListView {
        id: bars
        objectName: "levelBars"
        anchors.fill: parent
        visible: !strip.idle
        orientation: ListView.Horizontal
        interactive: false
        model: strip.idle ? null : strip.model
        delegate: Item {
            required property real barHeight
            width: 3.5 + 4
            height: bars.height
            Rectangle {
                anchors.centerIn: parent
                width: 3.5
                height: parent.barHeight
                radius: width / 2
                color: Theme.brand
            }
        }
        onCountChanged: positionViewAtEnd()
    }
}
