import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Parlonix.Core
import Parlonix.Components

// The body of the "Export transcript" dialog: one row per file format, each with its badge and
// label. Choosing a row closes the dialog with the format's code.
Item {
    id: picker
    objectName: "exportFormatPicker"
    // The rows to offer; {code, labelKey, icon, color} each.
    property var formats: []
    // The dialog the picker is shown in (set by the modal frame).
    property DialogRequest request: null
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.spacingXxs

        Repeater {
            model: picker.formats
            delegate: ItemDelegate {
                id: row
                required property var modelData
                required property int index
                objectName: "exportFormat_" + modelData.code
                Layout.fillWidth: true
                implicitHeight: 44
                focus: index === 0
                hoverEnabled: true
                leftPadding: Theme.spacingMl
                rightPadding: Theme.spacingMl
                onClicked: picker.request.finish(modelData.code)
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()

                background: Rectangle {
                    radius: Theme.buttonRadius
                    color: row.down ? Theme.controlPressed
                                    : (row.hovered || row.visualFocus) ? Theme.controlHover : Theme.transparent
                }
                contentItem: RowLayout {
                    spacing: Theme.spacingL
                    Rectangle {
                        // A file badge in the format's colour.
                        Layout.preferredWidth: 34
                        Layout.preferredHeight: 26
                        radius: Theme.radiusM
                        color: row.modelData.color
                        Label {
                            anchors.centerIn: parent
                            text: row.modelData.icon
                            color: Theme.textOnAccent
                            font.pixelSize: Theme.fontBadge
                            font.weight: Font.Bold
                        }
                    }
                    Label {
                        objectName: "exportFormatLabel"
                        Layout.fillWidth: true
                        text: qsTrId(row.modelData.labelKey)
                        font.pixelSize: Theme.fontBody
                        color: Theme.text
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
