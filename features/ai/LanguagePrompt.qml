import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The "Translate to" prompt: picking a language closes the dialog with its code.
ColumnLayout {
    id: body
    objectName: "languagePrompt"
    property DialogRequest request
    property var options: []
    spacing: Theme.spacingL

    SearchableSelect {
        objectName: "languageSelect"
        Layout.fillWidth: true
        options: body.options
        placeholder: qsTrId("chooseALanguage")
        onChanged: code => body.request?.finish(code)
    }
    TextButton {
        objectName: "languageCancel"
        Layout.alignment: Qt.AlignRight
        text: qsTrId("cancel")
        onClicked: body.request?.finish()
    }
}
