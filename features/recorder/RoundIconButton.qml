import QtQuick
import QtQuick.Controls
import Parlonix.Components

// A round button with a line icon and a tool tip: the recorder's discard, pause and resume
// buttons and the play button of a recordings row.
AbstractButton {
    id: button
    property string iconName
    property string tip
    property int diameter: 48
    property int iconSize: 20
    property color fill: Theme.surface
    property color fillHover: Theme.controlHover
    property color outline: Theme.border
    property color iconColor: Theme.icon

    implicitWidth: diameter
    implicitHeight: diameter
    hoverEnabled: true
    Accessible.name: tip
    ToolTip.visible: hovered && tip.length > 0
    ToolTip.text: tip
    ToolTip.delay: Theme.toolTipDelay

    background: Rectangle {
        radius: width / 2
        color: button.pressed || button.hovered ? button.fillHover : button.fill
        border.color: button.outline
    }
    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            width: button.iconSize
            height: button.iconSize
            name: button.iconName
            color: button.iconColor
        }
    }
}
