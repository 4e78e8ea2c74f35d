import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The transcribe pane's toolbar: start/stop, the font stepper, copy, share, e-mail, clear and the
// AI e-mail. The four icon tooltips are the same English words in every language.
RowLayout {
    id: bar
    required property TranscribePane pane
    spacing: Theme.spacingS

    Button {
        id: toggleButton
        objectName: "toggleButton"
        hoverEnabled: true
        // While the recorder holds the microphone the button looks taken; a press says why.
        opacity: bar.pane.micBusy || bar.pane.stopping ? Theme.unavailableOpacity : 1.0
        ToolTip.visible: hovered && bar.pane.micBusy
        ToolTip.text: bar.pane.micBusyText
        leftPadding: Theme.spacingL
        rightPadding: Theme.spacingL
        implicitHeight: Theme.buttonMinHeight
        background: Rectangle {
            radius: Theme.buttonRadius
            color: bar.pane.running ? (toggleButton.hovered ? Theme.dangerHover : Theme.danger)
                                    : (toggleButton.hovered ? Theme.brandHover : Theme.brand)
        }
        contentItem: RowLayout {
            spacing: Theme.spacingS
            Icon {
                name: bar.pane.running ? "stop" : "recorder"
                color: Theme.textOnAccent
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
            }
            Label {
                objectName: "toggleText"
                text: bar.pane.running ? qsTrId("stop") : qsTrId("transcribe")
                color: Theme.textOnAccent
                font.pixelSize: Theme.fontLabel
                font.weight: Font.Bold
            }
        }
        onClicked: bar.pane.toggle()
    }

    // Font stepper.
    RowLayout {
        spacing: Theme.spacingXxs
        ToolButton {
            objectName: "fontMinus"
            text: "\u2212"
            font.pixelSize: Theme.fontTitle
            onClicked: bar.pane.stepFont(-1)
        }
        Label {
            objectName: "fontSizeText"
            text: bar.pane.fontSizeText
            font.pixelSize: Theme.fontLabel
            color: Theme.textSecondary
        }
        ToolButton {
            objectName: "fontPlus"
            text: "+"
            font.pixelSize: Theme.fontTitle
            onClicked: bar.pane.stepFont(1)
        }
    }

    Item { Layout.fillWidth: true }

    Repeater {
        model: [
            { name: "copyButton", icon: "copy", tip: "Copy" },
            { name: "shareButton", icon: "share", tip: "Share" },
            { name: "emailButton", icon: "mail", tip: "Email" },
            { name: "clearButton", icon: "trash", tip: "Clear" },
        ]
        delegate: ToolButton {
            required property var modelData
            objectName: modelData.name
            hoverEnabled: true
            icon.source: "qrc:/assets/icons/" + modelData.icon + ".svg"
            icon.color: Theme.icon
            icon.width: 16
            icon.height: 16
            ToolTip.visible: hovered
            ToolTip.text: modelData.tip
            ToolTip.delay: Theme.toolTipDelay
            onClicked: {
                switch (modelData.name) {
                case "copyButton": bar.pane.copy(); break
                case "shareButton": bar.pane.share(); break
                case "emailButton": bar.pane.email(); break
                case "clearButton": bar.pane.clear(); break
                }
            }
        }
    }

    TextButton {
        objectName: "aiEmailButton"
        iconName: "sparkle"
        text: qsTrId("aiEmail")
        onClicked: bar.pane.aiEmail()
    }
}
