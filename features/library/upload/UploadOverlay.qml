import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// Draws the upload card 16 from the bottom-left corner of the window whenever an upload is
// shown, over whatever it wraps (or, placed beside the content, over its siblings). The rest of
// the area lets the pointer through.
//
// With an upload flow that takes drops (someone is signed in), files dragged over the window
// veil it with an outline and a line saying what dropping does; dropped files upload as if
// picked.
Item {
    id: root
    default property alias content: contentArea.data
    required property UploadDialogController controller
    // Who takes dropped files; without one, or while nobody is signed in, drops are refused.
    property UploadFlow flow: null
    readonly property alias card: card
    // Files are being dragged over the window and would be taken.
    readonly property bool dropping: dropArea.containsDrag

    Item {
        id: contentArea
        anchors.fill: parent
    }

    DropArea {
        id: dropArea
        objectName: "uploadDropArea"
        anchors.fill: parent
        enabled: root.flow !== null && root.flow.acceptsDrops
        keys: ["text/uri-list"]
        onEntered: drag => drag.accept(Qt.CopyAction)
        onDropped: drop => {
            drop.accept(Qt.CopyAction)
            root.flow.dropFiles(drop.urls)
        }
    }

    Rectangle {
        id: highlight
        objectName: "dropHighlight"
        anchors.fill: parent
        z: 950
        visible: root.dropping
        color: Theme.dropVeil
        border.color: Theme.brand
        border.width: Theme.dropOutlineWidth

        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.spacing4xl, prompt.implicitWidth + 2 * Theme.spacing3xl)
            height: prompt.implicitHeight + 2 * Theme.spacingXxl
            radius: Theme.cardRadius
            color: Theme.surface
            border.color: Theme.accentBorder

            RowLayout {
                id: prompt
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 2 * Theme.spacing3xl)
                spacing: Theme.spacingL
                Icon {
                    Layout.preferredWidth: 22
                    Layout.preferredHeight: 22
                    name: "upload"
                    color: Theme.brand
                }
                Label {
                    objectName: "dropPrompt"
                    Layout.fillWidth: true
                    text: qsTrId("dropFilesToUpload")
                    color: Theme.text
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                }
            }
        }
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
