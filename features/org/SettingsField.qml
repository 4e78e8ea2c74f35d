import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// A label above a text field of the organisation's settings.
ColumnLayout {
    id: field
    property string label
    property alias text: input.text
    property alias editable: input.enabled
    signal edited(string text)
    spacing: Theme.spacingXs

    Label {
        Layout.fillWidth: true
        text: field.label
        font.pixelSize: Theme.fontLabel
        font.weight: Font.DemiBold
        color: Theme.text
        elide: Text.ElideRight
    }
    TextField {
        id: input
        objectName: field.objectName + "Input"
        Layout.fillWidth: true
        onTextEdited: field.edited(text)
    }
}
