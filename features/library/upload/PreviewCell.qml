import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The play control of a library row: a 32-point button (a spinner while the row's audio loads,
// pause while it plays, play otherwise) and the time read-out, live for the row the shared
// player is bound to and "–:–" for every other row.
RowLayout {
    id: cell
    objectName: "previewCell"
    required property string recordId
    // The row's audio URL, "" when the row has none (the service is asked then).
    property string audioUrl: ""
    required property PreviewController preview

    readonly property bool active: preview.id !== "" && preview.id === recordId
    readonly property bool loading: active && preview.loading
    readonly property bool playing: active && preview.playing

    spacing: Theme.spacingM

    Item {
        Layout.preferredWidth: 32
        Layout.preferredHeight: 32

        RingSpinner {
            objectName: "previewSpinner"
            anchors.centerIn: parent
            visible: cell.loading
            width: 16
            height: 16
        }
        AbstractButton {
            id: button
            objectName: "previewButton"
            anchors.fill: parent
            visible: !cell.loading
            hoverEnabled: true
            Accessible.name: cell.playing ? qsTrId("pause") : qsTrId("playback")
            onClicked: cell.preview.toggleRecord(cell.recordId, cell.audioUrl)
            background: Rectangle {
                radius: height / 2
                color: button.hovered || cell.active ? Theme.accentSurface : Theme.surfaceMuted
                border.color: cell.active ? Theme.accentBorder : Theme.transparent
            }
            contentItem: Item {
                Icon {
                    objectName: "previewGlyph"
                    anchors.centerIn: parent
                    width: 14
                    height: 14
                    name: cell.playing ? "pause" : "play"
                    color: Theme.brand
                }
            }
        }
    }

    // Wide enough for "00:00 / 00:00", so the row does not shift while the position runs.
    TextMetrics {
        id: widest
        font.pixelSize: Theme.fontCaption
        text: "00:00 / 00:00"
    }
    Label {
        objectName: "previewReadout"
        Layout.preferredWidth: Math.ceil(widest.advanceWidth) + 2
        text: cell.active ? cell.preview.readout : "–:–"
        color: cell.active ? Theme.text : Theme.textFaint
        font.pixelSize: Theme.fontCaption
    }
}
