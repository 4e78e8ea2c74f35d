import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The dock at the bottom of the translation screen: the session's status pill on the left, the
// record button in the centre (its action is the controller's toggle), the microphone level on
// the right.
Rectangle {
    id: dock
    required property LiveTranslationController controller

    objectName: "translationDock"
    implicitHeight: 76
    color: Theme.liveBar

    readonly property color statusColor: {
        switch (controller.status) {
        case LiveTranslationController.Connecting:
            return Theme.liveConnecting
        case LiveTranslationController.Streaming:
            return Theme.liveStreaming
        }
        return Theme.liveIdle
    }
    readonly property bool streaming: controller.status === LiveTranslationController.Streaming

    Rectangle {
        objectName: "statusPill"
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacing3xl
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: pillRow.implicitWidth + 2 * Theme.spacingL
        implicitHeight: 28
        radius: height / 2
        color: Theme.tint(dock.statusColor)
        border.width: 1
        border.color: dock.statusColor

        Row {
            id: pillRow
            anchors.centerIn: parent
            spacing: Theme.spacingS
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 8
                height: 8
                radius: 4
                color: dock.statusColor
            }
            Label {
                objectName: "statusText"
                anchors.verticalCenter: parent.verticalCenter
                text: dock.controller.statusText
                color: Theme.liveText
                font.pixelSize: Theme.fontCaption
                font.weight: Font.DemiBold
            }
        }
    }

    AbstractButton {
        id: recordButton
        objectName: "recordButton"
        anchors.centerIn: parent
        implicitWidth: Math.max(150, buttonRow.implicitWidth + 2 * Theme.spacing3xl)
        implicitHeight: 46
        hoverEnabled: true
        Accessible.name: dock.controller.buttonText
        // While the recorder holds the microphone START looks taken; a press says why.
        readonly property bool micBusy: !dock.streaming && dock.controller.family
                                        && dock.controller.family.live.microphoneBusy
        opacity: micBusy ? Theme.unavailableOpacity : 1.0
        ToolTip.visible: hovered && micBusy
        ToolTip.text: micBusy ? dock.controller.family.live.microphoneBusyText : ""
        background: Rectangle {
            radius: height / 2
            color: dock.streaming ? Theme.liveStop : Theme.liveStart
            opacity: recordButton.pressed ? 0.8 : recordButton.hovered ? 0.9 : 1
        }
        contentItem: Item {
            Row {
                id: buttonRow
                anchors.centerIn: parent
                spacing: Theme.spacingM
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    name: dock.streaming ? "stop" : "recorder"
                    color: Theme.textOnAccent
                }
                Label {
                    objectName: "recordButtonText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: dock.controller.buttonText
                    color: Theme.textOnAccent
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.Bold
                }
            }
        }
        onClicked: dock.controller.pressToggle()
    }

    VuMeter {
        objectName: "translationMeter"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing3xl
        anchors.verticalCenter: parent.verticalCenter
        width: 140
        height: 18
        dark: true
        level: dock.controller.level
    }
}
