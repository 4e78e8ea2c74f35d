import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The result dialog's actions: Copy, and Download .docx when the service keeps a document.
Item {
    id: footer
    property DialogRequest request
    readonly property MeetingResult result: request ? request.properties.result : null
    implicitHeight: row.implicitHeight + 2 * Theme.spacingL

    RowLayout {
        id: row
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingXl
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingM
        TextButton {
            objectName: "resultCopy"
            iconName: "copy"
            text: qsTrId("copy")
            onClicked: footer.result?.copy()
        }
        TextButton {
            objectName: "resultDownload"
            visible: footer.result !== null && footer.result.canDownload
            enabled: footer.result !== null && !footer.result.downloading
            busy: footer.result !== null && footer.result.downloading
            filled: true
            iconName: "download"
            text: qsTrId("downloadDocx")
            onClicked: footer.result?.download()
        }
    }
}
