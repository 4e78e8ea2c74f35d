import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core

// A button with an optional line icon and a text: outlined by default, brand-filled when
// `filled`, red text when `danger`. `busy` shows a small spinner in place of the icon.
Button {
    id: button
    property string iconName
    property bool filled: false
    property bool danger: false
    property bool busy: false
    property bool compact: false

    font.pixelSize: compact ? Theme.fontCaption : Theme.fontLabel
    font.weight: Font.DemiBold
    hoverEnabled: true
    leftPadding: compact ? Theme.spacingM : Theme.spacingL
    rightPadding: leftPadding
    topPadding: Theme.spacingXs
    bottomPadding: Theme.spacingXs

    readonly property color textColor: !enabled ? Theme.textFaint
                                     : filled ? Theme.textOnAccent
                                     : danger ? Theme.danger : Theme.textSecondary

    contentItem: RowLayout {
        spacing: Theme.spacingS
        RingSpinner {
            visible: button.busy
            Layout.preferredWidth: button.compact ? 12 : 14
            Layout.preferredHeight: Layout.preferredWidth
            color: button.textColor
        }
        Icon {
            visible: !button.busy && button.iconName.length > 0
            name: button.iconName
            color: button.textColor
            Layout.preferredWidth: button.compact ? 12 : 14
            Layout.preferredHeight: Layout.preferredWidth
        }
        Label {
            visible: button.text.length > 0
            text: button.text
            font: button.font
            color: button.textColor
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }
    background: Rectangle {
        implicitHeight: button.compact ? 28 : Theme.buttonMinHeight
        radius: Theme.buttonRadius
        color: button.filled ? (button.down ? Theme.brandPressed : button.hovered ? Theme.brandHover : Theme.brand)
                             : (button.down ? Theme.controlPressed : button.hovered ? Theme.surfaceHover : Theme.surface)
        border.width: button.filled ? 0 : 1
        border.color: Theme.borderStrong
        opacity: button.enabled ? 1 : 0.6
    }
}
