import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// One figure of the usage card: its label and value, a bar filled to the used share, and the
// share in words under it.
ColumnLayout {
    id: row
    property string label
    property string value
    property real fraction: 0
    property string footnote
    spacing: Theme.spacingXs

    RowLayout {
        Layout.fillWidth: true
        Label {
            Layout.fillWidth: true
            text: row.label
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
            color: Theme.text
            elide: Text.ElideRight
        }
        Label {
            objectName: row.objectName + "Value"
            text: row.value
            font.pixelSize: Theme.fontLabel
            font.family: Theme.fontFamilyDigits
            color: Theme.textSecondary
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: Theme.spacingS
        radius: height / 2
        color: Theme.meterTrack
        Rectangle {
            objectName: row.objectName + "Bar"
            width: parent.width * Math.max(0, Math.min(1, row.fraction))
            height: parent.height
            radius: height / 2
            color: Theme.brand
        }
    }
    Label {
        objectName: row.objectName + "Footnote"
        Layout.fillWidth: true
        text: row.footnote
        font.pixelSize: Theme.fontSmall
        color: Theme.textMuted
        elide: Text.ElideRight
    }
}
