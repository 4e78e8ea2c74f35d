import QtQuick
import Parlonix.Components

// Grey chips in the place of a list that is still loading, breathing gently so the strip reads
// as busy rather than empty.
Row {
    id: placeholders
    property int count: 3
    spacing: Theme.spacingM

    Repeater {
        model: placeholders.count
        Rectangle {
            required property int index
            width: [96, 120, 80][index % 3]
            height: 32
            radius: height / 2
            color: Theme.surfaceMuted
        }
    }

    SequentialAnimation on opacity {
        running: placeholders.visible
        loops: Animation.Infinite
        NumberAnimation { from: 1; to: 0.45; duration: Theme.indeterminatePeriod / 2; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 0.45; to: 1; duration: Theme.indeterminatePeriod / 2; easing.type: Easing.InOutQuad }
    }
}
