import QtQuick
import Parlonix.Core
import Parlonix.Components

// Draws the upload card 16 from the bottom-left corner of the window whenever an upload is
// shown, over whatever it wraps (or, placed beside the content, over its siblings). The rest of
// the area lets the pointer through.
Item {
    id: root
    default property alias content: contentArea.data
    required property UploadDialogController controller
    readonly property alias card: card

    Item {
        id: contentArea
        anchors.fill: parent
    }

    UploadCard {
        id: card
        z: 900
        controller: root.controller
        visible: root.controller.visible
        width: 360
        height: implicitHeight
        x: Theme.spacingXl
        y: root.height - height - Theme.spacingXl
    }
}
