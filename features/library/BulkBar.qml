import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The bar over the bottom of the screen while recordings are selected.
Rectangle {
    id: bar
    required property LibraryScreenController controller

    objectName: "bulkBar"
    implicitWidth: content.implicitWidth + 2 * Theme.spacingXl
    implicitHeight: 56
    radius: Theme.cardRadius
    color: Theme.surfaceInverse

    component BarButton: Button {
        id: button
        property color fill: Theme.transparent
        property color hoverFill: Theme.surfaceInverseHover
        property color borderColor: Theme.transparent
        hoverEnabled: true
        contentItem: Label {
            text: button.text
            color: Theme.textOnAccent
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            implicitWidth: 88
            implicitHeight: Theme.buttonMinHeight
            radius: Theme.buttonRadius
            color: button.hovered ? button.hoverFill : button.fill
            border.color: button.borderColor
        }
    }

    RowLayout {
        id: content
        anchors.centerIn: parent
        spacing: Theme.spacingM

        Label {
            objectName: "bulkText"
            text: bar.controller.selectionText
            color: Theme.textOnAccent
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
            Layout.rightMargin: Theme.spacingM
        }
        BarButton {
            objectName: "bulkCombine"
            visible: bar.controller.selectedCount > 1
            text: qsTrId("combine")
            fill: Theme.brand
            hoverFill: Theme.brandHover
            onClicked: bar.controller.startCombine()
        }
        BarButton {
            objectName: "bulkDelete"
            text: qsTrId("delete")
            fill: Theme.danger
            hoverFill: Theme.dangerHover
            onClicked: bar.controller.startDeleteSelected()
        }
        BarButton {
            objectName: "bulkCancel"
            text: qsTrId("cancel")
            borderColor: Theme.borderInverse
            onClicked: bar.controller.clearSelection()
        }
    }
}
