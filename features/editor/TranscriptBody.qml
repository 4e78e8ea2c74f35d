import QtQuick
import QtQuick.Controls
import Parlonix.Core
import Parlonix.Components

// The transcript as a virtualised list of speaker segments: only the rows on screen exist. It
// brings a find hit into view when the user moves to it (never while the user types), and, while
// following playback, the word being played (unless the user scrolled in the last few seconds).
ListView {
    id: list
    property bool follow: false
    // When the user last scrolled by hand; following waits a while after it.
    property double lastUserScroll: 0
    readonly property int followPause: Theme.followPause

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {
        objectName: "bodyScrollBar"
        onPressedChanged: if (pressed) list.lastUserScroll = Date.now()
    }
    onMovementStarted: lastUserScroll = Date.now()
    function reveal(row) {
        if (row >= 0) positionViewAtIndex(row, ListView.Contain)
    }

    // The rich text's colours come from the Theme like everything else.
    Binding { target: list.model ?? null; property: "textColor"; value: Theme.text; when: !!list.model }
    Binding { target: list.model ?? null; property: "fillerColor"; value: Theme.fillerText; when: !!list.model }
    Binding { target: list.model ?? null; property: "matchColor"; value: Theme.findHitMatch; when: !!list.model }
    Binding { target: list.model ?? null; property: "currentHitColor"; value: Theme.findHitCurrent; when: !!list.model }
    Binding { target: list.model ?? null; property: "hoverColor"; value: Theme.wordHover; when: !!list.model }
    Binding { target: list.model ?? null; property: "playingColor"; value: Theme.wordPlaying; when: !!list.model }

    Connections {
        target: list.model ?? null
        function onPlayingChanged() {
            if (!list || !list.model) return
            const row = list.model.playingRow
            if (list.follow && row >= 0 && Date.now() - list.lastUserScroll > list.followPause)
                list.positionViewAtIndex(row, ListView.Contain)
        }
    }

    delegate: SegmentRow {
        width: list.width
        body: list.model
    }
}
