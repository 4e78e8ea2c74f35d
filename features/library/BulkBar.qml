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
    implicitWidth: content.implicitWidth + 32
    implicitHeight: 56
    radius: 12
    color: "#0F172A"

    component BarButton: Button {
        id: button
        property color fill: "transparent"
        property color hoverFill: "#1E293B"
        property color borderColor: "transparent"
        hoverEnabled: true
        contentItem: Label {
            text: button.text
            color: "#FFFFFF"
            font.pixelSize: 13
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            implicitWidth: 88
            implicitHeight: 36
            radius: Theme.buttonRadius
            color: button.hovered ? button.hoverFill : button.fill
            border.color: button.borderColor
        }
    }

    RowLayout {
        id: content
        anchors.centerIn: parent
        spacing: 8

        Label {
            objectName: "bulkText"
            text: bar.controller.selectionText
            color: "#FFFFFF"
            font.pixelSize: 14
            font.weight: Font.DemiBold
            Layout.rightMargin: 8
        }
        BarButton {
            objectName: "bulkCombine"
            visible: bar.controller.selectedCount > 1
            text: qsTrId("combine")
            fill: Theme.brand
            hoverFill: "#1D4ED8"
            onClicked: bar.controller.startCombine()
        }
        BarButton {
            objectName: "bulkDelete"
            text: qsTrId("delete")
            fill: Theme.danger
            hoverFill: "#B91C1C"
            onClicked: bar.controller.startDeleteSelected()
        }
        BarButton {
            objectName: "bulkCancel"
            text: qsTrId("cancel")
            borderColor: "#475569"
            onClicked: bar.controller.clearSelection()
        }
    }
}
