import QtQuick
import QtQuick.Controls
import Parlonix.Core

// The frame of a modal dialog: white, radius 16, at most `request.maxWidth` wide and 640 high,
// at least 16 from the window's sides and 24 from its top and bottom. A header with the title and
// a close button, the child in a scrolling area with a margin of 16, and the footer when given.
// The barrier is black at 50 %; clicking it, Escape or the close button dismiss the dialog.
// A child that declares a `request` property receives the dialog's request; its
// `request.finish(result)` closes the dialog with a result.
Popup {
    id: modal
    required property DialogRequest request

    objectName: "appModal"
    readonly property real availableWidth_: (parent ? parent.width : 800) - 32
    readonly property real availableHeight_: (parent ? parent.height : 640) - 48
    width: Math.min(request?.maxWidth ?? 480, availableWidth_)
    height: Math.min(640, availableHeight_, header.height + bodyArea.contentHeight + footerArea.height)
    x: ((parent ? parent.width : width) - width) / 2
    y: ((parent ? parent.height : height) - height) / 2
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle { color: "#80000000" }

    background: Rectangle {
        radius: 16
        color: "#FFFFFF"
    }

    contentItem: FocusScope {
        Item {
            id: header
            width: parent.width
            height: 52
            Label {
                objectName: "modalTitle"
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: closeButton.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: modal.request?.title ?? ""
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: "#0F172A"
                elide: Text.ElideRight
            }
            AbstractButton {
                id: closeButton
                objectName: "modalClose"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
                hoverEnabled: true
                ToolTip.visible: hovered
                ToolTip.delay: 500
                ToolTip.text: qsTrId("close")
                onClicked: modal.request?.finish()
                contentItem: CrossIcon { size: 11; color: "#475569" }
                background: Rectangle { radius: 8; color: closeButton.hovered ? "#F1F5F9" : "transparent" }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: "#E2E8F0"
            }
        }

        Flickable {
            id: bodyArea
            anchors.top: header.bottom
            anchors.bottom: footerArea.top
            width: parent.width
            contentWidth: width
            contentHeight: childLoader.height + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            Loader {
                id: childLoader
                objectName: "modalChild"
                x: 16
                y: 16
                width: bodyArea.width - 32
                height: item ? item.implicitHeight : 0
                focus: true
                Component.onCompleted: modal.load(childLoader, modal.request.child, modal.request.properties)
            }
        }

        Item {
            id: footerArea
            anchors.bottom: parent.bottom
            width: parent.width
            height: footerLoader.item ? footerLoader.item.implicitHeight + 1 : 0
            visible: footerLoader.item !== null
            Rectangle {
                width: parent.width
                height: 1
                color: "#E2E8F0"
            }
            Loader {
                id: footerLoader
                y: 1
                width: parent.width
                Component.onCompleted: modal.load(footerLoader, modal.request.footer, {})
            }
        }
    }

    // A child is a Component or the URL of a QML file; `properties` become its initial values.
    function load(loader, source, properties) {
        if (!source) return
        if (typeof source.createObject === "function") {
            loader.sourceComponent = source
            for (const name in properties) loader.item[name] = properties[name]
        } else {
            loader.setSource(String(source), properties)
        }
        if (loader.item && "request" in loader.item) loader.item.request = modal.request
    }

    onClosed: request?.finish()

    Connections {
        target: modal.request
        function onFinished() { modal.close() }
    }
}
