import QtQuick
import QtQuick.Controls
import Parlonix.Components

// A small square button with a line icon and a tool tip.
ToolButton {
    id: button
    property string iconName
    property string tip
    property color iconColor: Theme.icon

    implicitWidth: 28
    implicitHeight: 28
    padding: 0
    hoverEnabled: true
    Accessible.name: tip
    ToolTip.visible: hovered && tip.length > 0
    ToolTip.text: tip
    ToolTip.delay: Theme.toolTipDelay

    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            width: 16
            height: 16
            name: button.iconName
            color: button.iconColor
        }
    }
    background: Rectangle {
        radius: Theme.radiusM
        color: button.pressed ? Theme.controlPressed : button.hovered ? Theme.controlHover : Theme.transparent
    }
}
