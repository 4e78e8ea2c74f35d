import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// A toggle of the dashboard's options row: an icon and an optional text, highlighted when
// `selected`.
AbstractButton {
    id: button
    property string iconName
    property bool selected: false

    hoverEnabled: true
    implicitHeight: Theme.buttonMinHeight - Theme.spacingXs
    implicitWidth: content.implicitWidth + 2 * Theme.spacingM
    background: Rectangle {
        radius: Theme.buttonRadius
        color: button.selected ? Theme.accentSurface : button.hovered ? Theme.controlHover : Theme.surface
        border.color: button.selected ? Theme.accentBorder : Theme.border
    }
    contentItem: Item {
        RowLayout {
            id: content
            anchors.centerIn: parent
            spacing: Theme.spacingS
            Icon {
                name: button.iconName
                color: button.selected ? Theme.accentText : Theme.icon
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
            }
            Label {
                visible: button.text.length > 0
                text: button.text
                font.pixelSize: Theme.fontLabel
                font.weight: Font.DemiBold
                color: button.selected ? Theme.accentText : Theme.textSecondary
            }
        }
    }
}
