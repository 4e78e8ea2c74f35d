import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The floating progress card of an upload: icon, phase title (with "2 of 5" while a queue of
// files runs), file name and Cancel; a bar; a status line. Preparing and sending: a determinate
// bar, "{sent} of {total}", the time left once it has settled and the percentage. Processing: a
// moving bar and a fixed status text. Cancel stops the upload and drops the rest of the queue.
Item {
    id: card
    objectName: "uploadCard"
    required property UploadDialogController controller
    readonly property bool processing: controller.isProcessing

    implicitWidth: 360
    implicitHeight: body.implicitHeight + 2 * body.y

    // Shadow: two soft layers under the card.
    Rectangle {
        anchors.fill: face
        anchors.topMargin: 4
        anchors.margins: -2
        radius: face.radius + 2
        color: Theme.shadowSoft
    }
    Rectangle {
        anchors.fill: face
        anchors.topMargin: 1
        radius: face.radius
        color: Theme.shadowNear
    }

    Rectangle {
        id: face
        anchors.fill: parent
        radius: Theme.cardRadius
        color: Theme.surface
        border.color: Theme.border

        // Clicks on the card stay on the card.
        MouseArea { anchors.fill: parent }

        ColumnLayout {
            id: body
            x: Theme.spacingXl
            y: Theme.spacingXl
            width: parent.width - 2 * x
            spacing: Theme.spacingMl

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingL
                Rectangle {
                    Layout.preferredWidth: 36
                    Layout.preferredHeight: 36
                    Layout.alignment: Qt.AlignTop
                    radius: Theme.radiusL
                    color: Theme.accentSurface
                    Icon {
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        name: "upload"
                        color: Theme.brand
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingXxs
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spacingM
                        Label {
                            objectName: "uploadTitle"
                            Layout.fillWidth: true
                            text: card.controller.titleText
                            color: Theme.text
                            font.pixelSize: Theme.fontBody
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: "uploadQueue"
                            visible: text !== ""
                            text: card.controller.queueText
                            color: Theme.accentText
                            font.pixelSize: Theme.fontCaption
                            font.weight: Font.Medium
                        }
                    }
                    Label {
                        objectName: "uploadFileName"
                        Layout.fillWidth: true
                        text: card.controller.fileName
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontCaption
                        elide: Text.ElideRight
                        property bool mayElide: true // the user's own data, of any length
                        maximumLineCount: 1
                    }
                }
                Button {
                    id: cancelButton
                    objectName: "uploadCancel"
                    Layout.alignment: Qt.AlignTop
                    flat: true
                    padding: Theme.spacingS
                    leftPadding: Theme.spacingMl
                    rightPadding: Theme.spacingMl
                    hoverEnabled: true
                    text: qsTrId("cancel")
                    onClicked: card.controller.cancel()
                    background: Rectangle {
                        radius: Theme.buttonRadius
                        color: cancelButton.hovered ? Theme.controlHover : Theme.transparent
                    }
                    contentItem: Label {
                        text: cancelButton.text
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontLabel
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
                radius: height / 2
                color: Theme.border
                clip: true

                Rectangle {
                    objectName: "uploadBarFill"
                    visible: !card.processing
                    width: track.width * card.controller.progress
                    height: track.height
                    radius: track.radius
                    color: Theme.brand
                }
                Rectangle {
                    id: runner
                    objectName: "uploadBarRunner"
                    visible: card.processing
                    width: track.width * 0.3
                    height: track.height
                    radius: track.radius
                    color: Theme.brand
                    NumberAnimation on x {
                        running: runner.visible
                        from: -runner.width
                        to: track.width
                        duration: Theme.indeterminatePeriod
                        loops: Animation.Infinite
                        easing.type: Easing.InOutQuad
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingM
                Label {
                    objectName: "uploadStatus"
                    Layout.fillWidth: true
                    text: card.controller.statusText
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontCaption
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "uploadRemaining"
                    visible: text !== ""
                    text: card.controller.remainingText
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontCaption
                }
                Label {
                    objectName: "uploadPercent"
                    visible: text !== ""
                    text: card.controller.percentText
                    color: Theme.text
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
