import QtQuick
import QtQuick.Controls
import Parlonix.Core

// The frame of a modal dialog: white, radius 16, at most `request.maxWidth` wide and 640 high,
// at least 16 from the window's sides and 24 from its top and bottom. A header with the title and
// a close button (none without a title), the child in a scrolling area with a margin of 16, and
// the footer when given.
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
    // A dialog whose properties say "persistent" (the meeting tools' busy dialog) closes only
    // through its own buttons.
    closePolicy: request?.properties?.persistent ? Popup.NoAutoClose : Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle { color: Theme.scrim }

    background: Rectangle {
        radius: Theme.dialogRadius
        color: Theme.surface
    }

    contentItem: FocusScope {
        // A dialog without a title (the meeting tools' busy dialog) has no header at all: an empty
        // bar with only a close button would read as a broken dialog, and such a dialog closes
        // through its own buttons.
        Item {
            id: header
            objectName: "modalHeader"
            width: parent.width
            visible: (modal.request?.title ?? "") !== ""
            height: visible ? 52 : 0
            Label {
                objectName: "modalTitle"
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacingXl
                anchors.right: closeButton.left
                anchors.rightMargin: Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                text: modal.request?.title ?? ""
                font.pixelSize: Theme.fontTitle
                font.weight: Font.DemiBold
                color: Theme.text
                elide: Text.ElideRight
            }
            AbstractButton {
                id: closeButton
                objectName: "modalClose"
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingMl
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
                hoverEnabled: true
                ToolTip.visible: hovered
                ToolTip.delay: Theme.toolTipDelay
                ToolTip.text: qsTrId("close")
                onClicked: modal.request?.finish()
                contentItem: Item {
                    Icon {
                        anchors.centerIn: parent
                        width: 11
                        height: 11
                        name: "close"
                        color: Theme.icon
                    }
                }
                background: Rectangle {
                    radius: Theme.buttonRadius
                    color: closeButton.hovered ? Theme.controlHover : Theme.transparent
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.border
            }
        }

        Flickable {
            id: bodyArea
            anchors.top: header.bottom
            anchors.bottom: footerArea.top
            width: parent.width
            contentWidth: width
            contentHeight: childLoader.height + 2 * Theme.spacingXl
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            Loader {
                id: childLoader
                objectName: "modalChild"
                x: Theme.spacingXl
                y: Theme.spacingXl
                width: bodyArea.width - 2 * Theme.spacingXl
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
                color: Theme.border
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
