import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The busy dialog of a meeting tool: a spinner, the message and Cancel.
ColumnLayout {
    id: body
    objectName: "meetingBusy"
    property MeetingBusy busy
    // Read by the modal frame: a click outside does not close this dialog.
    property bool persistent: true
    spacing: Theme.spacingL

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingL
        RingSpinner {
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
        }
        Label {
            objectName: "busyMessage"
            Layout.fillWidth: true
            text: body.busy?.message ?? ""
            font.pixelSize: Theme.fontBody
            color: Theme.text
            wrapMode: Text.Wrap
        }
    }
    TextButton {
        objectName: "busyCancel"
        Layout.alignment: Qt.AlignRight
        text: qsTrId("cancel")
        onClicked: body.busy?.cancel()
    }
}
