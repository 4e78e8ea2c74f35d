import QtQuick
import QtQuick.Controls
import Parlonix.Core

// Wraps the routed content and shows the notices over it: a right-aligned column 16 from the
// window's right and bottom edges, oldest at the top, newest at the bottom, 8 apart. The column
// lives in the window's overlay layer, so notices stay visible above open dialogs.
Item {
    id: root
    default property alias content: contentArea.data
    required property ToastController controller
    readonly property alias column: cards

    Item {
        id: contentArea
        anchors.fill: parent
    }

    ListView {
        id: cards
        objectName: "toastColumn"
        parent: root.Overlay.overlay ? root.Overlay.overlay : root
        z: 1000
        width: 400
        height: contentHeight
        x: parent.width - width - Theme.spacingXl
        y: parent.height - height - Theme.spacingXl
        interactive: false
        spacing: Theme.spacingM
        // The model is newest first; bottom-to-top puts the newest at the bottom.
        verticalLayoutDirection: ListView.BottomToTop
        model: root.controller
        delegate: Item {
            id: slot
            required property int toastId
            required property string message
            required property string title
            required property int type
            required property int duration
            width: cards.width
            height: card.implicitHeight
            ToastCard {
                id: card
                anchors.right: parent.right
                width: implicitWidth
                height: implicitHeight
                controller: root.controller
                toastId: slot.toastId
                message: slot.message
                title: slot.title
                type: slot.type
                duration: slot.duration
            }
        }
    }
}
