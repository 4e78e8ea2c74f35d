import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core

// The yes/no question before a destructive action. Cancel has the keyboard focus when it opens;
// Enter (either key) confirms from anywhere in the dialog; Cancel, Escape or a click outside
// answer no.
Popup {
    id: dialog
    required property DialogRequest request
    property bool answered: false

    objectName: "confirmDialog"
    anchors.centerIn: parent
    width: Math.min(384, (parent ? parent.width : 384) - 48)
    padding: 24
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle { color: "#80000000" }

    function answer(yes) {
        request?.finish(yes)
        close()
    }

    background: Rectangle {
        radius: 16
        color: "#FFFFFF"
    }

    contentItem: FocusScope {
        implicitHeight: column.implicitHeight
        implicitWidth: column.implicitWidth
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                event.accepted = true
                dialog.answer(true)
            }
        }

        ColumnLayout {
            id: column
            anchors.fill: parent
            spacing: 0

            Label {
                objectName: "confirmTitle"
                Layout.fillWidth: true
                text: dialog.request?.title ?? ""
                font.pixelSize: 17
                font.bold: true
                color: "#0F172A"
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "confirmBody"
                Layout.fillWidth: true
                Layout.topMargin: 8
                visible: text.length > 0
                text: dialog.request?.body ?? ""
                font.pixelSize: 14
                color: "#64748B"
                wrapMode: Text.Wrap
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: 20
                spacing: 8

                Button {
                    id: cancelButton
                    objectName: "confirmCancel"
                    text: dialog.request?.cancelText ?? ""
                    flat: true
                    focus: true
                    font.pixelSize: 14
                    onClicked: dialog.answer(false)
                    contentItem: Label {
                        text: cancelButton.text
                        font: cancelButton.font
                        color: "#334155"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        implicitHeight: 36
                        implicitWidth: 72
                        radius: 8
                        color: cancelButton.down ? "#E2E8F0" : cancelButton.hovered ? "#F1F5F9" : "transparent"
                        border.width: cancelButton.visualFocus ? 2 : 0
                        border.color: "#93C5FD"
                    }
                }
                Button {
                    id: confirmButton
                    objectName: "confirmAccept"
                    text: dialog.request?.confirmText ?? ""
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    onClicked: dialog.answer(true)
                    contentItem: Label {
                        text: confirmButton.text
                        font: confirmButton.font
                        color: "#FFFFFF"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        implicitHeight: 36
                        implicitWidth: 72
                        radius: 8
                        color: confirmButton.down ? "#B91C1C" : "#DC2626"
                    }
                }
            }
        }
    }

    onOpened: cancelButton.forceActiveFocus()
    // Every other way of closing answers no (a finished request ignores it).
    onClosed: request?.finish(false)

    Connections {
        target: dialog.request
        function onFinished() { dialog.close() }
    }
}
