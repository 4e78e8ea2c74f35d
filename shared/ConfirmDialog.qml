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
    width: Math.min(384, (parent ? parent.width : 384) - 2 * Theme.spacing3xl)
    padding: Theme.spacing3xl
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle { color: Theme.scrim }

    function answer(yes) {
        request?.finish(yes)
        close()
    }

    background: Rectangle {
        radius: Theme.dialogRadius
        color: Theme.surface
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
                font.pixelSize: Theme.fontTitleLarge
                font.bold: true
                color: Theme.text
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "confirmBody"
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacingM
                visible: text.length > 0
                text: dialog.request?.body ?? ""
                font.pixelSize: Theme.fontBody
                color: Theme.textMuted
                wrapMode: Text.Wrap
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: Theme.spacingXxl
                spacing: Theme.spacingM

                Button {
                    id: cancelButton
                    objectName: "confirmCancel"
                    text: dialog.request?.cancelText ?? ""
                    flat: true
                    focus: true
                    font.pixelSize: Theme.fontBody
                    onClicked: dialog.answer(false)
                    contentItem: Label {
                        text: cancelButton.text
                        font: cancelButton.font
                        color: Theme.textSecondary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        implicitHeight: Theme.buttonMinHeight
                        implicitWidth: 72
                        radius: Theme.buttonRadius
                        color: cancelButton.down ? Theme.controlPressed
                                                 : cancelButton.hovered ? Theme.controlHover : Theme.transparent
                        border.width: cancelButton.visualFocus ? 2 : 0
                        border.color: Theme.focusRing
                    }
                }
                Button {
                    id: confirmButton
                    objectName: "confirmAccept"
                    text: dialog.request?.confirmText ?? ""
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.DemiBold
                    onClicked: dialog.answer(true)
                    contentItem: Label {
                        text: confirmButton.text
                        font: confirmButton.font
                        color: Theme.textOnAccent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        implicitHeight: Theme.buttonMinHeight
                        implicitWidth: 72
                        radius: Theme.buttonRadius
                        color: confirmButton.down ? Theme.dangerHover : Theme.danger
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
