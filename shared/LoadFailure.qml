import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core

// Something a screen needs did not load: what did not load (`title`), why (`reason`, already in
// the user's language) and Retry. Screens place it where the content would be.
ColumnLayout {
    id: failure
    property string title
    property string reason
    // A smaller icon, for a dialog.
    property bool compact: false
    signal retry()

    spacing: Theme.spacingM

    Icon {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: failure.compact ? 24 : 36
        Layout.preferredHeight: Layout.preferredWidth
        name: "error"
        color: Theme.danger
    }
    Label {
        objectName: "loadFailureTitle"
        Layout.fillWidth: true
        text: failure.title
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.text
        font.pixelSize: failure.compact ? Theme.fontBody : Theme.fontTitle
        font.weight: Font.DemiBold
    }
    Label {
        objectName: "loadFailureReason"
        Layout.fillWidth: true
        visible: failure.reason.length > 0
        text: failure.reason
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.dangerText
        font.pixelSize: failure.compact ? Theme.fontLabel : Theme.fontBody
    }
    TextButton {
        objectName: "loadFailureRetry"
        Layout.alignment: Qt.AlignHCenter
        iconName: "refresh"
        text: qsTrId("retry")
        onClicked: failure.retry()
    }
}
