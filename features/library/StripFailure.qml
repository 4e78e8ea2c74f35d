import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Components

// A strip's list did not load: "Couldn't load folders · Retry" on one line, small and in place.
RowLayout {
    id: failure
    property string text
    signal retry()
    spacing: Theme.spacingS
    height: 32

    Label {
        objectName: "stripFailureText"
        text: failure.text + " ·"
        color: Theme.textMuted
        font.pixelSize: Theme.fontLabel
        Layout.alignment: Qt.AlignVCenter
    }
    Button {
        objectName: "stripRetryButton"
        Layout.alignment: Qt.AlignVCenter
        topInset: 0
        bottomInset: 0
        padding: Theme.spacingXs
        flat: true
        text: qsTrId("retry")
        font.pixelSize: Theme.fontLabel
        font.bold: true
        palette.windowText: Theme.brand
        onClicked: failure.retry()
    }
}
