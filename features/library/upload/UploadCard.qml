import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The floating progress card of an upload: icon, phase title, file name and Cancel; a bar; a
// status line. Preparing: a determinate bar, "{sent} of {total}" and the percentage. Processing:
// a moving bar and a fixed status text. Cancel only hides the card; the upload goes on and its
// outcome notice still comes.
Item {
    id: card
    objectName: "uploadCard"
    property UploadDialogController controller: AppRoot.uploadDialog
    readonly property bool processing: controller.isProcessing

    implicitWidth: 360
    implicitHeight: body.implicitHeight + 32

    // Shadow: two soft layers under the card.
    Rectangle {
        anchors.fill: face
        anchors.topMargin: 4
        anchors.margins: -2
        radius: face.radius + 2
        color: "#120F172A"
    }
    Rectangle {
        anchors.fill: face
        anchors.topMargin: 1
        radius: face.radius
        color: "#1A0F172A"
    }

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 12
        color: "#FFFFFF"
        border.color: "#E2E8F0"

        // Clicks on the card stay on the card.
        MouseArea { anchors.fill: parent }

        ColumnLayout {
            id: body
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Rectangle {
                    Layout.preferredWidth: 36
                    Layout.preferredHeight: 36
                    Layout.alignment: Qt.AlignTop
                    radius: 10
                    color: "#EFF6FF"
                    MediaGlyph {
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        name: "upload"
                        color: "#2D6CF6"
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        objectName: "uploadTitle"
                        Layout.fillWidth: true
                        text: card.processing ? qsTrId("processingOnServer") : qsTrId("uploading")
                        color: "#0F172A"
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    Label {
                        objectName: "uploadFileName"
                        Layout.fillWidth: true
                        text: card.controller.fileName
                        color: "#64748B"
                        font.pixelSize: 12
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                Button {
                    id: cancelButton
                    objectName: "uploadCancel"
                    Layout.alignment: Qt.AlignTop
                    flat: true
                    padding: 6
                    leftPadding: 10
                    rightPadding: 10
                    hoverEnabled: true
                    text: qsTrId("cancel")
                    onClicked: card.controller.close()
                    background: Rectangle {
                        radius: 8
                        color: cancelButton.hovered ? "#F1F5F9" : "transparent"
                    }
                    contentItem: Label {
                        text: cancelButton.text
                        color: "#334155"
                        font.pixelSize: 13
                        font.weight: Font.Medium
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }

            // The bar: filled to the share sent while preparing, a moving segment while processing.
            Rectangle {
                id: track
                objectName: "uploadBar"
                Layout.fillWidth: true
                Layout.preferredHeight: 6
                radius: 3
                color: "#E2E8F0"
                clip: true

                Rectangle {
                    objectName: "uploadBarFill"
                    visible: !card.processing
                    width: track.width * card.controller.progress
                    height: track.height
                    radius: 3
                    color: "#2D6CF6"
                }
                Rectangle {
                    id: runner
                    objectName: "uploadBarRunner"
                    visible: card.processing
                    width: track.width * 0.3
                    height: track.height
                    radius: 3
                    color: "#2D6CF6"
                    NumberAnimation on x {
                        running: runner.visible
                        from: -runner.width
                        to: track.width
                        duration: 1200
                        loops: Animation.Infinite
                        easing.type: Easing.InOutQuad
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Label {
                    objectName: "uploadStatus"
                    Layout.fillWidth: true
                    text: card.controller.statusText
                    color: "#64748B"
                    font.pixelSize: 12
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "uploadPercent"
                    visible: text !== ""
                    text: card.controller.percentText
                    color: "#0F172A"
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
