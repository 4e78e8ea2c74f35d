import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The "Ask a question" prompt: one to three lines of question; Ask (or Enter) closes the dialog
// with the text, Cancel with nothing.
ColumnLayout {
    id: body
    objectName: "askPrompt"
    property DialogRequest request
    spacing: Theme.spacingL

    function submit() {
        body.request?.finish(field.text)
    }

    ScrollView {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(Math.max(field.implicitHeight, 40), 3 * field.font.pixelSize * 1.6 + 16)
        TextArea {
            id: field
            objectName: "questionField"
            focus: true
            wrapMode: TextArea.Wrap
            placeholderText: qsTrId("whatWouldYouLikeToKnow")
            font.pixelSize: Theme.fontBody
            Component.onCompleted: forceActiveFocus()
            Keys.onReturnPressed: event => {
                if (event.modifiers & Qt.ShiftModifier) {
                    event.accepted = false
                } else {
                    body.submit()
                }
            }
        }
    }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        spacing: Theme.spacingM
        TextButton {
            objectName: "askCancel"
            text: qsTrId("cancel")
            onClicked: body.request?.finish()
        }
        TextButton {
            objectName: "askSubmit"
            filled: true
            text: qsTrId("ask")
            onClicked: body.submit()
        }
    }
}
