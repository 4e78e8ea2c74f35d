import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// A card of the dashboard's right column that acts on a click: an icon and a text.
AbstractButton {
    id: card
    property string iconName

    hoverEnabled: true
    implicitHeight: content.implicitHeight + 2 * Theme.spacingL
    background: Rectangle {
        radius: Theme.cardRadius
        color: card.hovered ? Theme.surfaceHover : Theme.surface
        border.color: card.hovered ? Theme.borderHover : Theme.border
    }
    contentItem: Item {
        RowLayout {
            id: content
            anchors.fill: parent
            anchors.margins: Theme.spacingL
            spacing: Theme.spacingM
            Rectangle {
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                radius: Theme.radiusL
                color: Theme.accentSurface
                Icon {
                    anchors.centerIn: parent
                    name: card.iconName
                    color: Theme.accent
                }
            }
            Label {
                Layout.fillWidth: true
                text: card.text
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
                color: Theme.text
            }
        }
    }
}
