import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// Asked before a meeting tool runs while the transcript has unsaved corrections: the tools read
// the service's copy, so save first, run on the saved version anyway, or cancel.
ColumnLayout {
    id: body
    objectName: "saveFirstPrompt"
    property DialogRequest request
    spacing: Theme.spacingL

    Label {
        objectName: "saveFirstMessage"
        Layout.fillWidth: true
        text: qsTrId("saveChangesFirstMessage")
        wrapMode: Text.Wrap
        font.pixelSize: Theme.fontBody
        color: Theme.textSecondary
    }
    // Three answers side by side need more room than some languages give in one row: they wrap.
    Flow {
        Layout.fillWidth: true
        layoutDirection: Qt.RightToLeft
        spacing: Theme.spacingM
        TextButton {
            objectName: "saveFirstSave"
            filled: true
            focus: true
            text: qsTrId("saveAndRun")
            onClicked: body.request?.finish("save")
        }
        TextButton {
            objectName: "saveFirstRun"
            text: qsTrId("runOnSavedVersion")
            onClicked: body.request?.finish("run")
        }
        TextButton {
            objectName: "saveFirstCancel"
            text: qsTrId("cancel")
            onClicked: body.request?.finish()
        }
    }
}
